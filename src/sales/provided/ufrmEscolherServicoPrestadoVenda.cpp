#include "sales/provided/ufrmEscolherServicoPrestadoVenda.h"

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

/// A field that is typed or is not, and what it says when it is wrong.
void exigeData(MaskedEdit* campo, bool valido, const QString& nome, const char* tipo)
{
    require(!campo->isBlank(), QString("O campo \"%1\" é obrigatório").arg(nome), campo);
    require(valido, QString("A %1 digitada no campo \"%2\" é inválida!").arg(tipo, nome), campo);
}

} // namespace

int TfrmEscolherServicoPrestadoVenda::Perna::idExecutante() const
{
    return cmbExecutante->isHidden() ? 0 : std::max(cmbExecutante->key(), 0);
}

TfrmEscolherServicoPrestadoVenda::Perna TfrmEscolherServicoPrestadoVenda::criaPerna(const QString& sufixo)
{
    const auto nome = [&](const char* base) { return QString(base) + sufixo; };
    return {.cmbPrestadora = chamado(nome("cmbPrestadora"), choice("Filial Prestadora")),
            .cmbExecutante = chamado(nome("cmbExecutante"), choice("Executante")),
            .edtExecutante = chamado(nome("edtExecutante"), text("Executante", {}, 100)),
            .cmbAjudante = chamado(nome("cmbAjudante"), choice("Ajudante")),
            .edtTrasladoDe = chamado(nome("edtTrasladoDe"), text("De", {}, 50)),
            .edtTrasladoPara = chamado(nome("edtTrasladoPara"), text("Para", {}, 50)),
            .edtKmTraslado = chamado(nome("edtKmTraslado"), integer("Km Traslado")),
            .chkIdaVinda = chamado(nome("chkIdaVinda"), flag("Serviço com Retorno")),
            .cmbVeiculo = chamado(nome("cmbVeiculo"), choice("Veículo")),
            .EdtDtInicioVeiculo = chamado(nome("EdtDtInicioVeiculo"), date("Dt. Início")),
            .EdtHrInicioVeiculo = chamado(nome("EdtHrInicioVeiculo"), hour("Hr. Início")),
            .EdtDtFimVeiculo = chamado(nome("EdtDtFimVeiculo"), date("Dt. Fim")),
            .EdtHrFimVeiculo = chamado(nome("EdtHrFimVeiculo"), hour("Hr. Fim"))};
}

Item TfrmEscolherServicoPrestadoVenda::layoutDa(const Perna& perna, bool primeiraPerna)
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
                        Row{perna.edtKmTraslado, perna.chkIdaVinda, stretch()}, perna.cmbVeiculo},
                  Group{"Período", Row{perna.EdtDtInicioVeiculo, perna.EdtHrInicioVeiculo, stretch()},
                        Row{perna.EdtDtFimVeiculo, perna.EdtHrFimVeiculo, stretch()}},
                  stretch()};
}

TfrmEscolherServicoPrestadoVenda::TfrmEscolherServicoPrestadoVenda(int idVenda, const Record& linha)
    : TfrmSimples(linha ? "Alterar Serviço Prestado " : "Incluir Serviço Prestado"),
      idVenda(idVenda),
      linha(linha),
      idServicoPrestadoVenda(linha.integer("idServicoPrestadoVenda"))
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

void TfrmEscolherServicoPrestadoVenda::FormShow()
{
    flServicoDiaria = false;
    MontaFilialPrestadora();
    MontaServico();
    MontaVeiculo();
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

void TfrmEscolherServicoPrestadoVenda::MontaFilialPrestadora()
{
    const Rows filiais = db.query(R"(
        select idFilial, btrim(nmFilial) as nmFilial
        from tbgFilial
        where not flDesativada and flFilialPrestadoraServico
        order by 2, 1)");
    primeira.cmbPrestadora->fill(filiais, "-- ESCOLHA UMA FILIAL");
    if (!linha)
        segunda.cmbPrestadora->fill(filiais, "-- ESCOLHA UMA FILIAL");
    primeira.cmbPrestadora->selectKey(linha.integer("idFilialPrestadora"));
}

/// A unique service may be on the sale once; `Existe` says whether it already is.
void TfrmEscolherServicoPrestadoVenda::MontaServico()
{
    qryServicos = db.query(R"(
        select S.idServicoPrestado, S.nmServicoPrestado, S.*,
               case when S.flUnico then (select count(*) from funServicoPrestadoVenda
                                         where idVenda = ? and idServicoPrestado = S.idServicoPrestado)
                    else 0 end as Existe
        from funServicoPrestado S
        order by S.nmServicoPrestado, S.idServicoPrestado)",
                           idVenda);
    cmbServico->fill(qryServicos, "-- ESCOLHA UM SERVIÇO --");
    const int idServicoPrestado = linha.integer("idServicoPrestado");
    if (idServicoPrestado > 0)
        cmbServico->selectKey(idServicoPrestado);
}

void TfrmEscolherServicoPrestadoVenda::MontaVeiculo()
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
    if (!linha)
        segunda.cmbVeiculo->fill(veiculos, "-- ESCOLHA UM VEICULO");
    primeira.cmbVeiculo->selectKey(linha.integer("idVeiculo"));
}

/// idFuncionario is above 0 for whoever already works on this sale, in any of his careers.
void TfrmEscolherServicoPrestadoVenda::MontaPessoa()
{
    qryFuncionario = db.query(R"(
        select C.idCarreira, btrim(C.nmFuncionario) as nmFuncionario,
               case when exists (select from funServicoPrestadoVenda SPV
                                 join dbFolha.folCarreira K
                                   on K.idCarreira in (SPV.idCarreiraExecutante, SPV.idCarreiraAjudante)
                                 where SPV.idVenda = ? and K.idFuncionario = C.idFuncionario)
                    then C.idFuncionario else 0 end as idFuncionario
        from dbFolha.vwCarreiraAtiva C
        order by C.nmFuncionario, C.idCarreira)",
                              idVenda);
    MontaFuncionarios(primeira);
    MontaFuncionarios(segunda);
    primeira.cmbExecutante->selectKey(linha.integer("idCarreiraExecutante"));
    primeira.cmbAjudante->selectKey(linha.integer("idCarreiraAjudante"));
}

/// While a daily rate is chosen, only those who already work on the sale.
void TfrmEscolherServicoPrestadoVenda::MontaFuncionarios(const Perna& perna)
{
    Rows funcionarios(qryFuncionario.columns());
    for (const Record& funcionario : qryFuncionario)
        if (!flServicoDiaria || funcionario.integer("idFuncionario") > 0)
            funcionarios.append(
                {funcionario["idCarreira"], funcionario["nmFuncionario"], funcionario["idFuncionario"]});
    perna.cmbExecutante->fill(funcionarios, "--ESCOLHA O EXECUTANTE");
    perna.cmbAjudante->fill(funcionarios, "--ESCOLHA O AJUDANTE");
}

Record TfrmEscolherServicoPrestadoVenda::servico() const
{
    return cmbServico->key() > 0 ? cmbServico->record() : Record();
}

void TfrmEscolherServicoPrestadoVenda::cmbServicoChange()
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

void TfrmEscolherServicoPrestadoVenda::cmbExecutanteClick()
{
    if (servico().flag("flDiaria"))
        idPessoaDiaria = primeira.cmbExecutante->key();
}

void TfrmEscolherServicoPrestadoVenda::chkSegundoVeiculoClick()
{
    const bool dois = chkSegundoVeiculo->isChecked();
    pnlLateral->setVisible(dois);
    if (dois)
        MontaFuncionarios(segunda);
    adjustSize();
    resize(dois ? std::max(width(), larguraComDoisVeiculos) : larguraComUmVeiculo, height());
}

/// Sales and orders share the fleet. Periods that only touch do not clash, and the row being changed does not
/// count against itself.
bool TfrmEscolherServicoPrestadoVenda::VerificaVeiculoOcupado() const
{
    const int idVeiculo = primeira.cmbVeiculo->key();
    const QDateTime inicio = primeira.inicio(), fim = primeira.fim();
    const Sql venda = Sql(R"(
        select count(*) from funServicoPrestadoVenda
        where idVeiculo = ? and dtHrFimVeiculo > ? and dtHrInicioVeiculo < ?)",
                          idVeiculo, inicio, fim)
                          .addIf(idServicoPrestadoVenda > 0, "and idServicoPrestadoVenda <> ?", idServicoPrestadoVenda);
    const Sql os(R"(
        select count(*) from funServicoPrestadoOS
        where idVeiculo = ? and dtHrFimVeiculo > ? and dtHrInicioVeiculo < ?)",
                 idVeiculo, inicio, fim);
    return db.value(Sql("select (?) + (?)", venda, os)).integer() > 0;
}

void TfrmEscolherServicoPrestadoVenda::exigeFilialEExecutante(const Perna& perna, const Record& servico) const
{
    require(!servico.flag("flExigeFilial") || perna.cmbPrestadora->key() > 0, "Informe a filial prestadora do serviço!",
            perna.cmbPrestadora);
    const bool digitado = !perna.edtExecutante->isHidden();
    require(perna.idExecutante() > 0 || !perna.edtExecutante->isBlank(), "Informe o executante do serviço!",
            digitado ? static_cast<QWidget*>(perna.edtExecutante) : perna.cmbExecutante);
}

void TfrmEscolherServicoPrestadoVenda::exigeTraslado(const Perna& perna, const QString& semVeiculo) const
{
    require(!perna.edtTrasladoDe->isBlank(), "O campo 'DE' é obrigatório", perna.edtTrasladoDe);
    require(!perna.edtTrasladoPara->isBlank(), "O campo 'PARA' é obrigatório", perna.edtTrasladoPara);
    require(perna.edtKmTraslado->Valor() != 0, "O campo 'KM' é obrigatório!", perna.edtKmTraslado);
    require(perna.cmbVeiculo->key() > 0, semVeiculo, perna.cmbVeiculo);
}

/// The end may be the start itself.
void TfrmEscolherServicoPrestadoVenda::exigePeriodo(const Perna& perna) const
{
    exigeData(perna.EdtDtInicioVeiculo, perna.EdtDtInicioVeiculo->date().isValid(), "Dt. Início", "data");
    exigeData(perna.EdtHrInicioVeiculo, perna.EdtHrInicioVeiculo->time().isValid(), "Hr. Início", "hora");
    exigeData(perna.EdtDtFimVeiculo, perna.EdtDtFimVeiculo->date().isValid(), "Dt. Fim", "data");
    exigeData(perna.EdtHrFimVeiculo, perna.EdtHrFimVeiculo->time().isValid(), "Hr. Fim", "hora");
    require(perna.inicio() <= perna.fim(), "A data final não pode ser menor que a data inicial!",
            perna.EdtDtFimVeiculo);
}

/// The second vehicle sets out only after the first has ended, and is another one.
void TfrmEscolherServicoPrestadoVenda::exigeSegundoVeiculo(const Record& servico) const
{
    exigeFilialEExecutante(segunda, servico);
    if (servico.flag("flTraslado")) {
        exigeTraslado(segunda, "Informe o veículo do Traslado!");
        exigePeriodo(segunda);
        require(primeira.fim() < segunda.inicio(),
                "A Data Inicio do segundo Veiculo Não pode ser Menor que a data/hora fim do primeiro veiculo!",
                segunda.EdtDtInicioVeiculo);
        require(primeira.cmbVeiculo->key() != segunda.cmbVeiculo->key(),
                "Foi definido que haverá um segundo Veíclo, Porém foi marcado o mesmo Veiculo!", segunda.cmbVeiculo);
    } else if (servico.flag("flExigeDataHora")) {
        exigePeriodo(segunda);
    }
}

/// The daily rate takes the place of the marked services of the executor picked here. Without a choice, of none.
QList<int> TfrmEscolherServicoPrestadoVenda::substituidos(const Record& servico) const
{
    if (!servico.flag("flDiaria"))
        return {};
    TfrmEscolherServicoDiaria escolha;
    escolha.MontaServicos(0, idVenda);
    if (!escolha.ShowModal())
        return {};
    QList<int> chaves;
    for (const Record& marcado : escolha.marcados())
        if (idPessoaDiaria > 0 && marcado.integer("idCarreiraExecutante") == idPessoaDiaria)
            chaves << marcado.integer("idRegistro");
    return chaves;
}

PernaEscolhida TfrmEscolherServicoPrestadoVenda::escolhidaDa(const Perna& perna, const Record& servico,
                                                             int idFilialPrestadora) const
{
    PernaEscolhida escolhida{.idFilialPrestadora = idFilialPrestadora,
                             .idCarreiraExecutante = perna.idExecutante(),
                             .idCarreiraAjudante =
                                 perna.cmbAjudante->isEnabled() ? std::max(perna.cmbAjudante->key(), 0) : 0,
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
    const ComissoesDaPerna comissoes = ComissaoDaPerna(servico, doServico, DonoDoServico::Venda);
    escolhida.vlComissaoExecutante = comissoes.executante;
    escolhida.vlComissaoAjudante = comissoes.ajudante;
    return escolhida;
}

void TfrmEscolherServicoPrestadoVenda::btnSalvarClick()
{
    require(cmbServico->key() > 0, "Informe o serviço prestado!", cmbServico);
    const Record escolhido = servico();
    const bool exigeFilial = escolhido.flag("flExigeFilial");
    require(!exigeFilial || primeira.cmbPrestadora->key() > 0, "Informe a filial prestadora do serviço!",
            primeira.cmbPrestadora);
    ExigeServicoUnico(escolhido, escolhido.integer("Existe"), linha.integer("idServicoPrestado"), DonoDoServico::Venda,
                      cmbServico);
    exigeFilialEExecutante(primeira, escolhido);
    if (escolhido.flag("flTraslado"))
        exigeTraslado(primeira, "Informe o veículo do traslado!");
    if (escolhido.flag("flTraslado") || escolhido.flag("flExigeDataHora"))
        exigePeriodo(primeira);
    const bool doisVeiculos = chkSegundoVeiculo->isChecked() && !linha;
    if (doisVeiculos)
        exigeSegundoVeiculo(escolhido);
    if (primeira.cmbVeiculo->isEnabled() && primeira.cmbVeiculo->key() > 0 && VerificaVeiculoOcupado())
        confirm("Esse veículo já está associado a outra Venda ou OS. Deseja continuar?");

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
