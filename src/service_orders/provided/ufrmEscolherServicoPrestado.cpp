/*
 * Adds the rules of an order to the shared dialog: its texts, the limits of a period and the
 * checks of a second vehicle. FormShow reads the order's values before the fields are filled, and
 * verifica, which the base class calls on saving, stops at the first rule that fails. The status
 * and the values are those known when the dialog opened, while the time is asked of the server on
 * each save.
 */
#include "service_orders/provided/ufrmEscolherServicoPrestado.h"

#include "service_orders/ordem.h"

namespace {

const char mensagemDatas[] = "O Campo 'Dt. Início e Dt. Fim' são obrigatórios!\rVerifique se as datas são válidas.";
const char mensagemHoras[] = "O Campo 'Hr. Início e Hr. Fim' são obrigatórios!\rVerifique se as horas são válidas.";
const char mensagemFimAntesDoInicio[] = "A Data Final Não pode Ser Menor que a data Inicial!";
const char mensagemFimDistante[] = "A Data Final Não pode Ser Menor que 3 dias futuros!";
const char mensagemSemVeiculo[] = "Informe o veículo do Traslado!";

} // namespace

TfrmEscolherServicoPrestado::TfrmEscolherServicoPrestado(int idOS, int idStatusOS, const Record& linha)
    : TfrmEscolherServicoPrestadoPai(DonoDoServico::OS, idOS, linha,
                                     {.km = "Km",
                                      .dicaDoEndereco = true,
                                      .escolhaOcultaVale = true,
                                      .semFilial = "Informa a Filial Prestadora do Serviço!",
                                      .semExecutante = "Informa o Executante do Serviço!",
                                      .semDe = "o Campo 'DE' Não Pode estar Vazio",
                                      .semPara = "o Campo 'PARA' Não Pode estar Vazio",
                                      .semKm = "O Campo 'KM' não pode ser Zero!",
                                      .veiculoOcupado = "Esse veículo já está associado a outra O.S. Deseja continuar?",
                                      .semSubstituicao = "Nenhum serviço foi marcado para substituição."}),
      idStatusOS(idStatusOS)
{
}

void TfrmEscolherServicoPrestado::FormShow()
{
    VerificaValoresOS();
    TfrmEscolherServicoPrestadoPai::FormShow();
}

void TfrmEscolherServicoPrestado::VerificaValoresOS()
{
    valoresOS = LeValoresDaOS(LeOS(id));
}

/// Bookings of sales do not count, and the row being changed does not count against itself.
bool TfrmEscolherServicoPrestado::VerificaVeiculoOS() const
{
    // A new row has no key to leave out; reservasDoVeiculo excludes a row only for a key above 0.
    return db.value(reservasDoVeiculo(DonoDoServico::OS, linha.integer("idServicoPrestadoOS"))).integer() > 0;
}

void TfrmEscolherServicoPrestado::exigePeriodoValido(const Perna& perna) const
{
    require(perna.EdtDtInicioVeiculo->date().isValid() && perna.EdtDtFimVeiculo->date().isValid(), mensagemDatas,
            perna.EdtDtInicioVeiculo);
    require(perna.EdtHrInicioVeiculo->time().isValid() && perna.EdtHrFimVeiculo->time().isValid(), mensagemHoras,
            perna.EdtHrInicioVeiculo, Refusal::information);
}

/// The end may lie at most three days ahead, to the minute.
void TfrmEscolherServicoPrestado::verificaPeriodo(const Perna& perna, const QDateTime& agora) const
{
    // Dates and hours must be valid before inicio() and fim() can be compared.
    exigePeriodoValido(perna);
    require(perna.inicio() <= perna.fim(), mensagemFimAntesDoInicio, perna.EdtDtFimVeiculo);
    // With the server at 14:20 on the 10th, an end at 14:20 on the 13th passes and one at 14:21 is
    // refused.
    require(perna.fim() <= agora.addSecs(72 * 3600), mensagemFimDistante, perna.EdtDtFimVeiculo);
}

void TfrmEscolherServicoPrestado::exigeSegundoVeiculo(const Record& servico, const QDateTime& agora) const
{
    exigeFilial(segunda, servico);
    exigeExecutante(segunda);
    if (servico.flag("flTraslado")) {
        exigeTraslado(segunda, mensagemSemVeiculo);
        exigePeriodoValido(segunda);
        // Equal times are refused here and in the next rule. With the first vehicle out from 08:00
        // to 10:00, a second starting at 08:00 stops here, one at 10:00 stops at the next rule,
        // and one at 10:01 passes both.
        require(primeira.inicio() < segunda.inicio(),
                "A Data Inicio do segundo Veiculo Não pode ser Menor que a data/hora Inicio do primeiro veiculo!",
                segunda.EdtDtInicioVeiculo);
        require(primeira.fim() < segunda.inicio(),
                "A Data Inicio do segundo Veiculo Não pode ser Menor que a data/hora fim do primeiro veiculo!",
                segunda.EdtDtInicioVeiculo);
        require(segunda.inicio() <= segunda.fim(), mensagemFimAntesDoInicio, segunda.EdtDtFimVeiculo);
        require(primeira.cmbVeiculo->key() != segunda.cmbVeiculo->key(),
                "Foi definido que haverá um segundo Veíclo, Porém foi marcado o mesmo Veiculo!", segunda.cmbVeiculo);
        require(segunda.fim() <= agora.addSecs(72 * 3600), mensagemFimDistante, segunda.EdtDtFimVeiculo);
    }
    if (servico.flag("flExigeDataHora"))
        verificaPeriodo(segunda, agora);
}

void TfrmEscolherServicoPrestado::verifica() const
{
    require(cmbServico->key() > 0, "Informa o Serviço Prestado!", cmbServico);
    const Record escolhido = servico();
    ExigeServicoLiberado(escolhido, idStatusOS, cmbServico);
    exigeFilial(primeira, escolhido);
    // Existe was counted when the list of services was loaded; the write counts again under the
    // order's lock.
    ExigeServicoUnico(escolhido, escolhido.integer("Existe"), linha.integer("idServicoPrestado"), DonoDoServico::OS,
                      cmbServico);
    exigeExecutante(primeira);
    // One reading of the server's clock serves both vehicles, so their three-day limits are the
    // same instant.
    const QDateTime agora = Geral.DataServidor();
    if (escolhido.flag("flTraslado")) {
        exigeTraslado(primeira, mensagemSemVeiculo);
        verificaPeriodo(primeira, agora);
    }
    if (escolhido.flag("flExigeDataHora"))
        verificaPeriodo(primeira, agora);
    ExigeParcelasLancadas(escolhido, valoresOS);
    // Comes last because exigeSegundoVeiculo compares against the first vehicle's period, which
    // verificaPeriodo has already tested for a transfer.
    if (doisVeiculos())
        exigeSegundoVeiculo(escolhido, agora);
}
