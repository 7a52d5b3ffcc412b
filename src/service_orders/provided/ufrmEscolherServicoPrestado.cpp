#include "service_orders/provided/ufrmEscolherServicoPrestado.h"

#include "service_orders/ordem.h"
#include "service_orders/provided/comissao.h"
#include "service_orders/provided/rota.h"
#include "service_orders/provided/ufrmEscolherServicoDiaria.h"

namespace {

/// Its executor is typed by name when a row of it is changed.
constexpr int idServicoExecutadoPorTerceiro = 25;
constexpr int larguraComUmVeiculo = 479, larguraComDoisVeiculos = 940;

template <class W>
W* chamado(const QString& nome, W* widget)
{
    widget->setObjectName(nome);
    return widget;
}

const char mensagemDatas[] = "O Campo 'Dt. Início e Dt. Fim' são obrigatórios!\rVerifique se as datas são válidas.";
const char mensagemHoras[] = "O Campo 'Hr. Início e Hr. Fim' são obrigatórios!\rVerifique se as horas são válidas.";
const char mensagemFimAntesDoInicio[] = "A Data Final Não pode Ser Menor que a data Inicial!";
const char mensagemFimDistante[] = "A Data Final Não pode Ser Menor que 3 dias futuros!";

} // namespace

/// A hidden list still holds its choice: a row of the service typed by name keeps its executor when changed.
int TfrmEscolherServicoPrestado::Perna::idExecutante() const
{
    return std::max(cmbExecutante->key(), 0);
}

TfrmEscolherServicoPrestado::Perna TfrmEscolherServicoPrestado::criaPerna(const QString& sufixo)
{
    const auto nome = [&](const char* base) { return QString(base) + sufixo; };
    return {.cmbPrestadora = chamado(nome("cmbPrestadora"), choice("Filial Prestadora")),
            .cmbExecutante = chamado(nome("cmbExecutante"), choice("Executante")),
            .edtExecutante = chamado(nome("edtExecutante"), text("Executante", {}, 100)),
            .cmbAjudante = chamado(nome("cmbAjudante"), choice("Ajudante")),
            .edtTrasladoDe = chamado(nome("edtTrasladoDe"), text("De", {}, 50)),
            .edtTrasladoPara = chamado(nome("edtTrasladoPara"), text("Para", {}, 50)),
            .edtKmTraslado = chamado(nome("edtKmTraslado"), integer("Km")),
            .chkIdaVinda = chamado(nome("chkIdaVinda"), flag("Serviço com Retorno")),
            .cmbVeiculo = chamado(nome("cmbVeiculo"), choice("Veículo")),
            .EdtDtInicioVeiculo = chamado(nome("EdtDtInicioVeiculo"), date("Dt. Início")),
            .EdtHrInicioVeiculo = chamado(nome("EdtHrInicioVeiculo"), hour("Hr. Início")),
            .EdtDtFimVeiculo = chamado(nome("EdtDtFimVeiculo"), date("Dt. Fim")),
            .EdtHrFimVeiculo = chamado(nome("EdtHrFimVeiculo"), hour("Hr. Fim"))};
}

Item TfrmEscolherServicoPrestado::layoutDa(const Perna& perna, bool primeiraPerna)
{
    perna.EdtDtInicioVeiculo->withHour(perna.EdtHrInicioVeiculo);
    perna.EdtDtFimVeiculo->withHour(perna.EdtHrFimVeiculo);
    perna.edtExecutante->hide();
    const auto sai = [perna] {
        MontaDadosOrigemDestinoGoogle(perna.edtTrasladoDe, perna.edtTrasladoPara, perna.edtKmTraslado,
                                      perna.chkIdaVinda);
    };
    onExit(perna.edtTrasladoDe, sai);
    onExit(perna.edtTrasladoPara, sai);
    if (primeiraPerna)
        perna.cmbExecutante->onChosen([this] { cmbExecutanteClick(); });
    return Column{perna.cmbPrestadora,
                  Row{share(1, perna.cmbExecutante), share(1, perna.edtExecutante)},
                  perna.cmbAjudante,
                  Group{"Traslado", perna.edtTrasladoDe, perna.edtTrasladoPara,
                        note("Digite: rua e número, bairro, cidade e estado;\nou: rua, número e estado."),
                        Row{perna.edtKmTraslado, perna.chkIdaVinda, stretch()}, perna.cmbVeiculo},
                  Group{"Período", Row{perna.EdtDtInicioVeiculo, perna.EdtHrInicioVeiculo, stretch()},
                        Row{perna.EdtDtFimVeiculo, perna.EdtHrFimVeiculo, stretch()}},
                  stretch()};
}

TfrmEscolherServicoPrestado::TfrmEscolherServicoPrestado(int idOS, int idStatusOS, const Record& linha)
    : TfrmSimples(linha ? "Alterar Serviço Prestado " : "Incluir Serviço Prestado"),
      idOS(idOS),
      idStatusOS(idStatusOS),
      linha(linha),
      idServicoPrestadoOS(linha.integer("idServicoPrestadoOS"))
{
    pnlLateral = group("DADOS DO SEGUNDO VEICULO", layoutDa(segunda, false));
    pnlLateral->setObjectName("pnlLateral");
    pnlLateral->hide();
    cmbServico->onChosen([this] { cmbServicoChange(); });
    chkSegundoVeiculo->onClicked([this] { chkSegundoVeiculoClick(); });
    setContents(
        Column{Row{share(1, Column{cmbServico, layoutDa(primeira, true), chkSegundoVeiculo}), share(1, pnlLateral)},
               okCancel([this] { btnSalvarClick(); }, "Gravar")});
    preferredSize = {larguraComUmVeiculo, 0};
    // The route, the vehicle and the period wait for the service.
    for (const Perna* perna : {&primeira, &segunda})
        for (QWidget* campo :
             std::initializer_list<QWidget*>{perna->edtTrasladoDe, perna->edtTrasladoPara, perna->edtKmTraslado,
                                             perna->chkIdaVinda, perna->cmbVeiculo, perna->EdtDtInicioVeiculo,
                                             perna->EdtHrInicioVeiculo, perna->EdtDtFimVeiculo, perna->EdtHrFimVeiculo})
            campo->setEnabled(false);
    chkSegundoVeiculo->setEnabled(false);
}

void TfrmEscolherServicoPrestado::FormShow()
{
    flServicoDiaria = false;
    MontaFilialPrestadora();
    MontaServico();
    MontaVeiculo();
    VerificaValoresOS();
    MontaPessoa();
    if (!linha)
        return;
    chkSegundoVeiculo->setChecked(false);
    chkSegundoVeiculo->hide();
    primeira.edtTrasladoDe->setText(linha.text("dsDe"));
    primeira.edtTrasladoPara->setText(linha.text("dsPara"));
    primeira.edtKmTraslado->setValor(linha.integer("qtServicoPrestado"));
    primeira.EdtDtInicioVeiculo->setValue(linha["dtHrInicioVeiculo"]);
    primeira.EdtHrInicioVeiculo->setValue(linha["dtHrInicioVeiculo"]);
    primeira.EdtDtFimVeiculo->setValue(linha["dtHrFimVeiculo"]);
    primeira.EdtHrFimVeiculo->setValue(linha["dtHrFimVeiculo"]);
    // As at the counter: the origin of a transfer and a typed executor are typed again.
    cmbServicoChange();
    primeira.cmbPrestadora->selectKey(linha.integer("idFilialPrestadora"));
    primeira.cmbExecutante->selectKey(linha.integer("idCarreiraExecutante"));
    primeira.cmbAjudante->selectKey(linha.integer("idCarreiraAjudante"));
    // Whatever the service says of its executor, this one's is typed, after the service has been applied.
    if (linha.integer("idServicoPrestado") == idServicoExecutadoPorTerceiro) {
        primeira.cmbExecutante->hide();
        primeira.edtExecutante->show();
        primeira.cmbAjudante->setEnabled(false);
    }
}

void TfrmEscolherServicoPrestado::MontaFilialPrestadora()
{
    const Rows filiais = db.query(R"(
        select idFilial, btrim(nmFilial) as nmFilial
        from tbgFilial
        where not flDesativada and flFilialPrestadoraServico
        order by 2, 1)");
    primeira.cmbPrestadora->fill(filiais, "-- ESCOLHA UMA FILIAL");
    segunda.cmbPrestadora->fill(filiais, "-- ESCOLHA UMA FILIAL");
    primeira.cmbPrestadora->selectKey(linha.integer("idFilialPrestadora"));
}

/// A unique service may be on the order once; `Existe` says whether it already is.
void TfrmEscolherServicoPrestado::MontaServico()
{
    qryServicos = db.query(R"(
        select S.idServicoPrestado, S.nmServicoPrestado, S.*,
               case when S.flUnico then (select count(*) from funServicoPrestadoOS
                                         where idOS = ? and idServicoPrestado = S.idServicoPrestado)
                    else 0 end as Existe
        from funServicoPrestado S
        order by S.nmServicoPrestado, S.idServicoPrestado)",
                           idOS);
    cmbServico->fill(qryServicos, "-- ESCOLHA UM SERVIÇO --");
    const int idServicoPrestado = linha.integer("idServicoPrestado");
    if (idServicoPrestado > 0)
        cmbServico->selectKey(idServicoPrestado);
}

void TfrmEscolherServicoPrestado::MontaVeiculo()
{
    const Rows veiculos = db.query(R"(
        select V.idVeiculo,
               btrim(F.nmFilial) || ' - ' || btrim(V.nnVeiculo) || ' - ' || btrim(V.dsPlaca) || ' - '
                   || btrim(M.nmModelo) as dsVeiculo
        from frtVeiculo V
        join tbgFilial F on F.idFilial = V.idFilial
        join frtModelo M on M.idModelo = V.idModelo
        where not V.flInativo
        order by F.nmFilial, V.nnVeiculo, V.idVeiculo)");
    primeira.cmbVeiculo->fill(veiculos, "-- ESCOLHA UM VEICULO");
    segunda.cmbVeiculo->fill(veiculos, "-- ESCOLHA UM VEICULO");
    primeira.cmbVeiculo->selectKey(linha.integer("idVeiculo"));
}

void TfrmEscolherServicoPrestado::VerificaValoresOS()
{
    valoresOS = LeValoresDaOS(LeOS(idOS));
}

/// idFuncionario is above 0 for whoever already works on this order, in any of his careers.
void TfrmEscolherServicoPrestado::MontaPessoa()
{
    qryFuncionario = db.query(R"(
        select C.idCarreira, btrim(C.nmFuncionario) as nmFuncionario,
               case when exists (select from funServicoPrestadoOS SPO
                                 join dbFolha.folCarreira K
                                   on K.idCarreira in (SPO.idCarreiraExecutante, SPO.idCarreiraAjudante)
                                 where SPO.idOS = ? and K.idFuncionario = C.idFuncionario)
                    then C.idFuncionario else 0 end as idFuncionario
        from dbFolha.vwCarreiraAtiva C
        order by C.nmFuncionario, C.idCarreira)",
                              idOS);
    MontaFuncionarios(primeira);
    MontaFuncionarios(segunda);
    primeira.cmbExecutante->selectKey(linha.integer("idCarreiraExecutante"));
    primeira.cmbAjudante->selectKey(linha.integer("idCarreiraAjudante"));
}

/// While a daily rate is chosen, only those who already work on the order.
void TfrmEscolherServicoPrestado::MontaFuncionarios(const Perna& perna)
{
    Rows funcionarios(qryFuncionario.columns());
    for (const Record& funcionario : qryFuncionario)
        if (!flServicoDiaria || funcionario.integer("idFuncionario") > 0)
            funcionarios.append(
                {funcionario["idCarreira"], funcionario["nmFuncionario"], funcionario["idFuncionario"]});
    perna.cmbExecutante->fill(funcionarios, "--ESCOLHA O EXECUTANTE");
    perna.cmbAjudante->fill(funcionarios, "--ESCOLHA O AJUDANTE");
}

Record TfrmEscolherServicoPrestado::servico() const
{
    return cmbServico->key() > 0 ? cmbServico->record() : Record();
}

void TfrmEscolherServicoPrestado::cmbServicoChange()
{
    const Record escolhido = servico();
    if (!escolhido)
        return;
    const bool traslado = escolhido.flag("flTraslado");
    const bool comPeriodo = traslado || escolhido.flag("flExigeDataHora");
    const bool comExecutante = escolhido.flag("flExecutante");
    for (const Perna* perna : {&primeira, &segunda}) {
        for (QWidget* campo :
             std::initializer_list<QWidget*>{perna->edtTrasladoDe, perna->edtTrasladoPara, perna->edtKmTraslado,
                                             perna->chkIdaVinda, perna->cmbVeiculo})
            campo->setEnabled(traslado);
        for (QWidget* campo : std::initializer_list<QWidget*>{perna->EdtDtInicioVeiculo, perna->EdtHrInicioVeiculo,
                                                              perna->EdtDtFimVeiculo, perna->EdtHrFimVeiculo})
            campo->setEnabled(comPeriodo);
        perna->cmbExecutante->setVisible(comExecutante);
        perna->edtExecutante->setVisible(!comExecutante);
        perna->edtExecutante->clear();
        perna->cmbAjudante->setEnabled(comExecutante);
    }
    // The second vehicle may come from another branch even when the service needs none.
    primeira.cmbPrestadora->setEnabled(escolhido.flag("flExigeFilial"));
    primeira.cmbPrestadora->setCurrentIndex(0);
    if (traslado)
        primeira.edtTrasladoDe->clear();
    else if (!linha)
        primeira.edtTrasladoDe->setText(Geral.nmFilial.toUpper());
    chkSegundoVeiculo->setEnabled(traslado);

    const bool diaria = escolhido.flag("flDiaria");
    if (diaria != flServicoDiaria) {
        flServicoDiaria = diaria;
        MontaFuncionarios(primeira);
        MontaFuncionarios(segunda);
    }
}

void TfrmEscolherServicoPrestado::cmbExecutanteClick()
{
    if (servico().flag("flDiaria"))
        idPessoaDiaria = primeira.cmbExecutante->key();
}

void TfrmEscolherServicoPrestado::chkSegundoVeiculoClick()
{
    const bool dois = chkSegundoVeiculo->isChecked();
    pnlLateral->setVisible(dois);
    if (dois)
        MontaFuncionarios(segunda);
    adjustSize();
    resize(dois ? std::max(width(), larguraComDoisVeiculos) : larguraComUmVeiculo, height());
}

/// Periods that only touch do not overlap, and the row being changed does not count against itself.
bool TfrmEscolherServicoPrestado::VerificaVeiculoOS() const
{
    return db.exists(Sql(R"(
        select from funServicoPrestadoOS
        where idVeiculo = ? and ? < dtHrFimVeiculo and ? > dtHrInicioVeiculo)",
                         primeira.cmbVeiculo->key(), primeira.inicio(), primeira.fim())
                         .addIf(idServicoPrestadoOS > 0, "and idServicoPrestadoOS <> ?", idServicoPrestadoOS));
}

void TfrmEscolherServicoPrestado::exigeExecutante(const Perna& perna) const
{
    const bool digitado = !perna.edtExecutante->isHidden();
    require(perna.idExecutante() > 0 || !perna.edtExecutante->isBlank(), "Informa o Executante do Serviço!",
            digitado ? static_cast<QWidget*>(perna.edtExecutante) : perna.cmbExecutante);
}

void TfrmEscolherServicoPrestado::exigeTraslado(const Perna& perna) const
{
    require(!perna.edtTrasladoDe->isBlank(), "o Campo 'DE' Não Pode estar Vazio", perna.edtTrasladoDe);
    require(!perna.edtTrasladoPara->isBlank(), "o Campo 'PARA' Não Pode estar Vazio", perna.edtTrasladoPara);
    require(perna.edtKmTraslado->Valor() != 0, "O Campo 'KM' não pode ser Zero!", perna.edtKmTraslado);
    require(perna.cmbVeiculo->key() > 0, "Informe o veículo do Traslado!", perna.cmbVeiculo);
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
    exigePeriodoValido(perna);
    require(perna.inicio() <= perna.fim(), mensagemFimAntesDoInicio, perna.EdtDtFimVeiculo);
    require(perna.fim() <= agora.addSecs(72 * 3600), mensagemFimDistante, perna.EdtDtFimVeiculo);
}

void TfrmEscolherServicoPrestado::exigeSegundoVeiculo(const Record& servico, const QDateTime& agora) const
{
    require(!servico.flag("flExigeFilial") || segunda.cmbPrestadora->key() > 0,
            "Informa a Filial Prestadora do Serviço!", segunda.cmbPrestadora);
    exigeExecutante(segunda);
    if (servico.flag("flTraslado")) {
        exigeTraslado(segunda);
        exigePeriodoValido(segunda);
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

/// The daily rate takes the place of the marked services of the executor picked here.
QList<int> TfrmEscolherServicoPrestado::substituidos(const Record& servico) const
{
    if (!servico.flag("flDiaria"))
        return {};
    TfrmEscolherServicoDiaria escolha;
    escolha.MontaServicos(idOS, 0);
    require(escolha.ShowModal(), "Nenhum serviço foi marcado para substituição.", Refusal::information);
    QList<int> chaves;
    for (const Record& marcado : escolha.marcados())
        if (idPessoaDiaria > 0 && marcado.integer("idCarreiraExecutante") == idPessoaDiaria)
            chaves << marcado.integer("idRegistro");
    return chaves;
}

PernaEscolhida TfrmEscolherServicoPrestado::escolhidaDa(const Perna& perna, const Record& servico,
                                                        int idFilialPrestadora) const
{
    PernaEscolhida escolhida{.idFilialPrestadora = idFilialPrestadora,
                             .idCarreiraExecutante = perna.idExecutante(),
                             .idCarreiraAjudante = std::max(perna.cmbAjudante->key(), 0),
                             .idVeiculo = std::max(perna.cmbVeiculo->key(), 0),
                             .nmExecutante = perna.edtExecutante->text(),
                             .dsDe = perna.edtTrasladoDe->text(),
                             .dsPara = perna.edtTrasladoPara->text(),
                             .km = perna.edtKmTraslado->Valor(),
                             .inicio = perna.inicio(),
                             .fim = perna.fim()};
    PernaDoServico doServico{.km = escolhida.km, .inicio = escolhida.inicio, .fim = escolhida.fim};
    if (escolhida.idCarreiraExecutante > 0)
        doServico.tipoExecutante = LeTipoDeCarreira(escolhida.idCarreiraExecutante);
    if (escolhida.idCarreiraAjudante > 0)
        doServico.tipoAjudante = LeTipoDeCarreira(escolhida.idCarreiraAjudante);
    const ComissoesDaPerna comissoes = ComissaoDaPerna(servico, doServico);
    escolhida.vlComissaoExecutante = comissoes.executante;
    escolhida.vlComissaoAjudante = comissoes.ajudante;
    return escolhida;
}

void TfrmEscolherServicoPrestado::btnSalvarClick()
{
    require(cmbServico->key() > 0, "Informa o Serviço Prestado!", cmbServico);
    const Record escolhido = servico();
    ExigeServicoLiberado(escolhido, idStatusOS, cmbServico);
    const bool exigeFilial = escolhido.flag("flExigeFilial");
    require(!exigeFilial || primeira.cmbPrestadora->key() > 0, "Informa a Filial Prestadora do Serviço!",
            primeira.cmbPrestadora);
    ExigeServicoUnico(escolhido, escolhido.integer("Existe"), linha.integer("idServicoPrestado"), DonoDoServico::OS,
                      cmbServico);
    exigeExecutante(primeira);
    const QDateTime agora = Geral.DataServidor();
    if (escolhido.flag("flTraslado")) {
        exigeTraslado(primeira);
        verificaPeriodo(primeira, agora);
    }
    if (escolhido.flag("flExigeDataHora"))
        verificaPeriodo(primeira, agora);
    ExigeParcelasLancadas(escolhido, valoresOS);
    const bool doisVeiculos = chkSegundoVeiculo->isChecked() && !linha;
    if (doisVeiculos)
        exigeSegundoVeiculo(escolhido, agora);
    if (primeira.cmbVeiculo->isEnabled() && primeira.cmbVeiculo->key() > 0 && VerificaVeiculoOS())
        confirm("Esse veículo já está associado a outra O.S. Deseja continuar?");

    ServicoPrestadoEscolhido resposta{
        .servico = escolhido, .substituidos = substituidos(escolhido), .idPessoaDiaria = idPessoaDiaria};
    resposta.primeira =
        escolhidaDa(primeira, escolhido, exigeFilial ? primeira.cmbPrestadora->key() : Geral.idFilialUsuario);
    // Without a branch to choose, the second vehicle's row is the user's branch's too.
    if (doisVeiculos)
        resposta.segunda =
            escolhidaDa(segunda, escolhido,
                        segunda.cmbPrestadora->key() > 0 ? segunda.cmbPrestadora->key() : Geral.idFilialUsuario);
    if (aoSalvar)
        aoSalvar(resposta);
    resultado = resposta;
    accept();
}
