/*
 * Fits the shared service chooser to a sale by handing the base form its captions and messages and
 * supplying the checks that run before a choice is accepted. verifica goes from the chosen service
 * to the first leg and then, with two vehicles, to the second, and the first check that fails ends
 * the run. The flags flTraslado and flExigeDataHora of the chosen service decide which checks a
 * leg gets, and `primeira` and `segunda` go through the same helpers.
 */
#include "sales/provided/ufrmEscolherServicoPrestadoVenda.h"

namespace {

/// A field that is typed or is not, and what it says when it is wrong.
void exigeData(MaskedEdit* campo, bool valido, const QString& nome, const char* tipo)
{
    // Blank is tested before invalid, so an empty field is reported as mandatory and not as a
    // wrong date or hour.
    require(!campo->isBlank(), QString("O campo \"%1\" é obrigatório").arg(nome), campo);
    require(valido, QString("A %1 digitada no campo \"%2\" é inválida!").arg(tipo, nome), campo);
}

} // namespace

TfrmEscolherServicoPrestadoVenda::TfrmEscolherServicoPrestadoVenda(int idVenda, const Record& linha)
    : TfrmEscolherServicoPrestadoPai(
          DonoDoServico::Venda, idVenda, linha,
          {.km = "Km Traslado",
           .dicaDoEndereco = false,
           .escolhaOcultaVale = false,
           .semFilial = "Informe a filial prestadora do serviço!",
           .semExecutante = "Informe o executante do serviço!",
           .semDe = "O campo 'DE' é obrigatório",
           .semPara = "O campo 'PARA' é obrigatório",
           .semKm = "O campo 'KM' é obrigatório!",
           .veiculoOcupado = "Esse veículo já está associado a outra Venda ou OS. Deseja continuar?",
           .semSubstituicao = {}})
{
}

/// Sales and orders share the fleet. The row being changed does not count against itself.
bool TfrmEscolherServicoPrestadoVenda::VerificaVeiculoOcupado() const
{
    // The stored row is left out by its own id, while orders get 0 because the row being edited is
    // never one of theirs. One booking among the orders and none among the sales gives 0 + 1 = 1,
    // which counts as occupied.
    return db.value(Sql("select (?) + (?)",
                        reservasDoVeiculo(DonoDoServico::Venda, linha.integer("idServicoPrestadoVenda")),
                        reservasDoVeiculo(DonoDoServico::OS, 0)))
               .integer() > 0;
}

/// The end may be the start itself.
void TfrmEscolherServicoPrestadoVenda::exigePeriodo(const Perna& perna) const
{
    exigeData(perna.EdtDtInicioVeiculo, perna.EdtDtInicioVeiculo->date().isValid(), "Dt. Início", "data");
    exigeData(perna.EdtHrInicioVeiculo, perna.EdtHrInicioVeiculo->time().isValid(), "Hr. Início", "hora");
    exigeData(perna.EdtDtFimVeiculo, perna.EdtDtFimVeiculo->date().isValid(), "Dt. Fim", "data");
    exigeData(perna.EdtHrFimVeiculo, perna.EdtHrFimVeiculo->time().isValid(), "Hr. Fim", "hora");
    // Compared last, once the four fields that make up the two moments are known to be filled and
    // valid.
    require(perna.inicio() <= perna.fim(), "A data final não pode ser menor que a data inicial!",
            perna.EdtDtFimVeiculo);
}

/// The second vehicle sets out only after the first has ended, and is another one.
void TfrmEscolherServicoPrestadoVenda::exigeSegundoVeiculo(const Record& servico) const
{
    exigeFilial(segunda, servico);
    exigeExecutante(segunda);
    if (servico.flag("flTraslado")) {
        exigeTraslado(segunda, "Informe o veículo do Traslado!");
        exigePeriodo(segunda);
        // The comparison is strict: with a first leg ending at 14:00, a second one starting at
        // 14:00 is refused and one at 14:01 passes.
        require(primeira.fim() < segunda.inicio(),
                "A Data Inicio do segundo Veiculo Não pode ser Menor que a data/hora fim do primeiro veiculo!",
                segunda.EdtDtInicioVeiculo);
        require(primeira.cmbVeiculo->key() != segunda.cmbVeiculo->key(),
                "Foi definido que haverá um segundo Veíclo, Porém foi marcado o mesmo Veiculo!", segunda.cmbVeiculo);
    } else if (servico.flag("flExigeDataHora")) {
        // With no transfer there are no vehicles to compare, so the second period is checked by
        // itself and may overlap the first.
        exigePeriodo(segunda);
    }
}

void TfrmEscolherServicoPrestadoVenda::verifica() const
{
    // Must come first, since the checks below take their flags from the chosen service.
    require(cmbServico->key() > 0, "Informe o serviço prestado!", cmbServico);
    const Record escolhido = servico();
    exigeFilial(primeira, escolhido);
    ExigeServicoUnico(escolhido, escolhido.integer("Existe"), linha.integer("idServicoPrestado"), DonoDoServico::Venda,
                      cmbServico);
    exigeExecutante(primeira);
    if (escolhido.flag("flTraslado"))
        exigeTraslado(primeira, "Informe o veículo do traslado!");
    if (escolhido.flag("flTraslado") || escolhido.flag("flExigeDataHora"))
        exigePeriodo(primeira);
    // Runs after the first leg's checks, because the second leg is compared with the first one's
    // end and vehicle.
    if (doisVeiculos())
        exigeSegundoVeiculo(escolhido);
}
