/*
 * Builds and runs the dialog that adds or changes a service provided, for orders and sales alike,
 * with one set of fields per vehicle in `primeira` and `segunda`. FormShow fills the lists and,
 * for a stored row, its values; cmbServicoChange shapes the fields to the flags of the chosen
 * service. On saving, btnSalvarClick runs verifica, asks about a booked vehicle, gathers the rows
 * a daily rate replaces and the legs with their bonuses, then passes the answer to aoSalvar, if
 * set, and keeps it in `resultado`.
 */
#include "service_orders/provided/ufrmEscolherServicoPrestadoPai.h"

#include "service_orders/provided/comissao.h"
#include "service_orders/provided/rota.h"
#include "service_orders/provided/ufrmEscolherServicoDiaria.h"

namespace {

/// Its executor is typed by name when a row of it is changed.
constexpr int idServicoExecutadoPorTerceiro = 25;
constexpr int larguraComUmVeiculo = 479, larguraComDoisVeiculos = 940;

// Sets the object name and returns the same widget, so that criaPerna can name each field while it
// fills the struct.
template <class W>
W* chamado(const QString& nome, W* widget)
{
    widget->setObjectName(nome);
    return widget;
}

Sql tabelaDo(DonoDoServico dono)
{
    return Sql::name(TabelaDo(dono).nome);
}

Sql donoNa(DonoDoServico dono)
{
    return Sql::name(TabelaDo(dono).dono);
}

Sql chaveDaLinhaNa(DonoDoServico dono)
{
    return Sql::name(TabelaDo(dono).chave);
}

} // namespace

// Both legs have the same fields, told apart by `sufixo` in their object names. textos.km is read
// here, so `textos` must be set before a leg is made.
TfrmEscolherServicoPrestadoPai::Perna TfrmEscolherServicoPrestadoPai::criaPerna(const QString& sufixo) const
{
    const auto nome = [&](const char* base) { return QString(base) + sufixo; };
    return {.cmbPrestadora = chamado(nome("cmbPrestadora"), choice("Filial Prestadora")),
            .cmbExecutante = chamado(nome("cmbExecutante"), choice("Executante")),
            .edtExecutante = chamado(nome("edtExecutante"), text("Executante", {}, 100)),
            .cmbAjudante = chamado(nome("cmbAjudante"), choice("Ajudante")),
            .edtTrasladoDe = chamado(nome("edtTrasladoDe"), text("De", {}, 50)),
            .edtTrasladoPara = chamado(nome("edtTrasladoPara"), text("Para", {}, 50)),
            .edtKmTraslado = chamado(nome("edtKmTraslado"), integer(textos.km)),
            .chkIdaVinda = chamado(nome("chkIdaVinda"), flag("Serviço com Retorno")),
            .cmbVeiculo = chamado(nome("cmbVeiculo"), choice("Veículo")),
            .EdtDtInicioVeiculo = chamado(nome("EdtDtInicioVeiculo"), date("Dt. Início")),
            .EdtHrInicioVeiculo = chamado(nome("EdtHrInicioVeiculo"), hour("Hr. Início")),
            .EdtDtFimVeiculo = chamado(nome("EdtDtFimVeiculo"), date("Dt. Fim")),
            .EdtHrFimVeiculo = chamado(nome("EdtHrFimVeiculo"), hour("Hr. Fim"))};
}

Item TfrmEscolherServicoPrestadoPai::layoutDa(const Perna& perna, bool primeiraPerna)
{
    perna.EdtDtInicioVeiculo->withHour(perna.EdtHrInicioVeiculo);
    perna.EdtDtFimVeiculo->withHour(perna.EdtHrFimVeiculo);
    // Starts hidden because later code reads isHidden() to tell whether the executor is picked or
    // typed; cmbServicoChange shows one of the two.
    perna.edtExecutante->hide();
    // Captures a copy of the leg, that is of its widget pointers, so the handler does not depend
    // on the reference passed in.
    const auto sai = [perna] {
        MontaDadosOrigemDestinoGoogle(perna.edtTrasladoDe, perna.edtTrasladoPara, perna.edtKmTraslado,
                                      perna.chkIdaVinda);
    };
    onExit(perna.edtTrasladoDe, sai);
    onExit(perna.edtTrasladoPara, sai);
    // Only the first leg's executor counts as the daily rate's person, kept in idPessoaDiaria.
    if (primeiraPerna)
        perna.cmbExecutante->onChosen([this] { cmbExecutanteClick(); });
    std::vector<Item> traslado{perna.edtTrasladoDe, perna.edtTrasladoPara};
    if (textos.dicaDoEndereco)
        traslado.push_back(note("Digite: rua e número, bairro, cidade e estado;\nou: rua, número e estado."));
    traslado.push_back(Row{perna.edtKmTraslado, perna.chkIdaVinda, stretch()});
    traslado.push_back(perna.cmbVeiculo);
    return Column{perna.cmbPrestadora,
                  Row{share(1, perna.cmbExecutante), share(1, perna.edtExecutante)},
                  perna.cmbAjudante,
                  group("Traslado", Column(traslado)),
                  Group{"Período", Row{perna.EdtDtInicioVeiculo, perna.EdtHrInicioVeiculo, stretch()},
                        Row{perna.EdtDtFimVeiculo, perna.EdtHrFimVeiculo, stretch()}},
                  stretch()};
}

TfrmEscolherServicoPrestadoPai::TfrmEscolherServicoPrestadoPai(DonoDoServico dono, int id, const Record& linha,
                                                               const Textos& textos)
    : TfrmSimples(linha ? "Alterar Serviço Prestado " : "Incluir Serviço Prestado"),
      dono(dono),
      id(id),
      linha(linha),
      textos(textos)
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

void TfrmEscolherServicoPrestadoPai::FormShow()
{
    // MontaPessoa therefore fills the lists with every active career first. cmbServicoChange
    // compares this flag with the service, and narrows the lists when the stored row is a daily
    // rate.
    flServicoDiaria = false;
    MontaFilialPrestadora();
    MontaServico();
    MontaVeiculo();
    MontaPessoa();
    if (!linha)
        return;
    // A stored row is one vehicle's leg, so a second vehicle cannot be added while changing it.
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
    // Must follow cmbServicoChange, which puts the branch back on its first item and may refill
    // the people's lists for a daily rate; selected only earlier, the row's choices could be lost.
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

/// The second leg's list is filled only when adding, for a row is changed with one vehicle. The first selects the
/// row's `coluna`.
void TfrmEscolherServicoPrestadoPai::preencheAsDuas(KeyedCombo* Perna::*lista, const Rows& linhas,
                                                    const QString& primeiroItem, const char* coluna)
{
    (primeira.*lista)->fill(linhas, primeiroItem);
    if (!linha)
        (segunda.*lista)->fill(linhas, primeiroItem);
    (primeira.*lista)->selectKey(linha.integer(coluna));
}

void TfrmEscolherServicoPrestadoPai::MontaFilialPrestadora()
{
    const Rows filiais = db.query(R"(
        select idFilial, btrim(nmFilial) as nmFilial
        from tbgFilial
        where not flDesativada and flFilialPrestadoraServico
        order by 2, 1)");
    preencheAsDuas(&Perna::cmbPrestadora, filiais, "-- ESCOLHA UMA FILIAL", "idFilialPrestadora");
}

/// A unique service may be on the order or the sale once; `Existe` says whether it already is.
void TfrmEscolherServicoPrestadoPai::MontaServico()
{
    // S.* brings the service's flags along, so servico() can answer for them without another
    // query. Existe is counted for unique services only and is 0 for the others.
    qryServicos = db.query(Sql(R"(
        select S.idServicoPrestado, S.nmServicoPrestado, S.*,
               case when S.flUnico then (select count(*) from ?
                                         where ? = ? and idServicoPrestado = S.idServicoPrestado)
                    else 0 end as Existe
        from funServicoPrestado S
        order by S.nmServicoPrestado, S.idServicoPrestado)",
                               tabelaDo(dono), donoNa(dono), id));
    cmbServico->fill(qryServicos, "-- ESCOLHA UM SERVIÇO --");
    const int idServicoPrestado = linha.integer("idServicoPrestado");
    if (idServicoPrestado > 0)
        cmbServico->selectKey(idServicoPrestado);
}

void TfrmEscolherServicoPrestadoPai::MontaVeiculo()
{
    // The inner joins leave out a vehicle without a matching branch or model, and inactive
    // vehicles are not offered.
    const Rows veiculos = db.query(R"(
        select V.idVeiculo,
               btrim(F.nmFilial) || ' - ' || btrim(V.nnVeiculo) || ' - ' || btrim(V.dsPlaca) || ' - '
                   || btrim(M.nmModelo) as dsVeiculo
        from frtVeiculo V
        join tbgFilial F on F.idFilial = V.idFilial
        join frtModelo M on M.idModelo = V.idModelo
        where not V.flInativo
        order by F.nmFilial, V.nnVeiculo, V.idVeiculo)");
    preencheAsDuas(&Perna::cmbVeiculo, veiculos, "-- ESCOLHA UM VEICULO", "idVeiculo");
}

/// idFuncionario is above 0 for whoever already works on this order or sale, in any of his careers.
void TfrmEscolherServicoPrestadoPai::MontaPessoa()
{
    // The test is on the person, not the career: if someone works on the order as career 40 and
    // also holds active career 52, both come with idFuncionario above 0 and stay listed under a
    // daily rate.
    qryFuncionario = db.query(Sql(R"(
        select C.idCarreira, btrim(C.nmFuncionario) as nmFuncionario,
               case when exists (select from ? SP
                                 join dbFolha.folCarreira K
                                   on K.idCarreira in (SP.idCarreiraExecutante, SP.idCarreiraAjudante)
                                 where SP.? = ? and K.idFuncionario = C.idFuncionario)
                    then C.idFuncionario else 0 end as idFuncionario
        from dbFolha.vwCarreiraAtiva C
        order by C.nmFuncionario, C.idCarreira)",
                                  tabelaDo(dono), donoNa(dono), id));
    MontaFuncionarios(primeira);
    MontaFuncionarios(segunda);
    primeira.cmbExecutante->selectKey(linha.integer("idCarreiraExecutante"));
    primeira.cmbAjudante->selectKey(linha.integer("idCarreiraAjudante"));
}

/// While a daily rate is chosen, only those who already work on the order or the sale.
void TfrmEscolherServicoPrestadoPai::MontaFuncionarios(const Perna& perna)
{
    // The copy keeps the query's columns, so append has to give the values in the same order as
    // its select.
    Rows funcionarios(qryFuncionario.columns());
    for (const Record& funcionario : qryFuncionario)
        if (!flServicoDiaria || funcionario.integer("idFuncionario") > 0)
            funcionarios.append(
                {funcionario["idCarreira"], funcionario["nmFuncionario"], funcionario["idFuncionario"]});
    perna.cmbExecutante->fill(funcionarios, "--ESCOLHA O EXECUTANTE");
    perna.cmbAjudante->fill(funcionarios, "--ESCOLHA O AJUDANTE");
}

Record TfrmEscolherServicoPrestadoPai::servico() const
{
    return cmbServico->key() > 0 ? cmbServico->record() : Record();
}

void TfrmEscolherServicoPrestadoPai::cmbServicoChange()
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
        // One executor field is visible at a time: the list with flExecutante, the typed name
        // without it.
        perna->cmbExecutante->setVisible(comExecutante);
        perna->edtExecutante->setVisible(!comExecutante);
        // A name typed for an earlier service would otherwise satisfy exigeExecutante and could be
        // saved, for escolhidaDa reads this field even when it is hidden.
        perna->edtExecutante->clear();
        perna->cmbAjudante->setEnabled(comExecutante);
    }
    // The second vehicle may come from another branch even when the service needs none.
    primeira.cmbPrestadora->setEnabled(escolhido.flag("flExigeFilial"));
    // Any earlier choice of branch is dropped, so one made for a service that needs a branch does
    // not linger in a disabled list.
    primeira.cmbPrestadora->setCurrentIndex(0);
    // A transfer's origin is to be typed. For other services a new row shows Geral.nmFilial in the
    // disabled field, and ParametrosDaPerna stores null for it.
    if (traslado)
        primeira.edtTrasladoDe->clear();
    else if (!linha)
        primeira.edtTrasladoDe->setText(Geral.nmFilial.toUpper());
    chkSegundoVeiculo->setEnabled(traslado);

    const bool diaria = escolhido.flag("flDiaria");
    // The lists are refilled only when the choice moves between a daily rate and another kind of
    // service, so the people picked are left alone otherwise. The flag is set first because
    // MontaFuncionarios reads it.
    if (diaria != flServicoDiaria) {
        flServicoDiaria = diaria;
        MontaFuncionarios(primeira);
        MontaFuncionarios(segunda);
    }
}

void TfrmEscolherServicoPrestadoPai::cmbExecutanteClick()
{
    // The key is kept apart for substituidos, which matches it against the executors of the ticked
    // rows.
    if (servico().flag("flDiaria"))
        idPessoaDiaria = primeira.cmbExecutante->key();
}

void TfrmEscolherServicoPrestadoPai::chkSegundoVeiculoClick()
{
    const bool dois = chkSegundoVeiculo->isChecked();
    pnlLateral->setVisible(dois);
    if (dois)
        MontaFuncionarios(segunda);
    // adjustSize comes first so that height() below is the one the layout wants.
    adjustSize();
    // With two vehicles a window 1000 wide stays at 1000 and one of 479 grows to 940; with one
    // vehicle it returns to 479.
    resize(dois ? std::max(width(), larguraComDoisVeiculos) : larguraComUmVeiculo, height());
}

int TfrmEscolherServicoPrestadoPai::idExecutanteDa(const Perna& perna) const
{
    // With escolhaOcultaVale a key in the hidden list still counts; without it a hidden list gives
    // 0. A key below 0 becomes 0 as well.
    return !textos.escolhaOcultaVale && perna.cmbExecutante->isHidden() ? 0 : std::max(perna.cmbExecutante->key(), 0);
}

Sql TfrmEscolherServicoPrestadoPai::reservasDoVeiculo(DonoDoServico tabela, int excluida) const
{
    // Counts the bookings that overlap the first vehicle's period. The bounds are strict: for a
    // period from 08:00 to 10:00, a booking that starts at 10:00 does not count and one that
    // starts at 09:59 does.
    return Sql(R"(
        select count(*) from ?
        where idVeiculo = ? and dtHrFimVeiculo > ? and dtHrInicioVeiculo < ?)",
               tabelaDo(tabela), primeira.cmbVeiculo->key(), primeira.inicio(), primeira.fim())
        .addIf(excluida > 0, "and ? <> ?", chaveDaLinhaNa(tabela), excluida);
}

void TfrmEscolherServicoPrestadoPai::exigeFilial(const Perna& perna, const Record& servico) const
{
    require(!servico.flag("flExigeFilial") || perna.cmbPrestadora->key() > 0, textos.semFilial, perna.cmbPrestadora);
}

void TfrmEscolherServicoPrestadoPai::exigeExecutante(const Perna& perna) const
{
    // Decides only where the focus goes; either a picked executor or a typed name satisfies the
    // rule.
    const bool digitado = !perna.edtExecutante->isHidden();
    require(idExecutanteDa(perna) > 0 || !perna.edtExecutante->isBlank(), textos.semExecutante,
            digitado ? static_cast<QWidget*>(perna.edtExecutante) : perna.cmbExecutante);
}

void TfrmEscolherServicoPrestadoPai::exigeTraslado(const Perna& perna, const QString& semVeiculo) const
{
    require(!perna.edtTrasladoDe->isBlank(), textos.semDe, perna.edtTrasladoDe);
    require(!perna.edtTrasladoPara->isBlank(), textos.semPara, perna.edtTrasladoPara);
    // MontaDadosOrigemDestinoGoogle leaves the kilometres as they were when the route service
    // fails, so they may still be 0 here.
    require(perna.edtKmTraslado->Valor() != 0, textos.semKm, perna.edtKmTraslado);
    require(perna.cmbVeiculo->key() > 0, semVeiculo, perna.cmbVeiculo);
}

/// The daily rate takes the place of the marked services of the executor picked here.
QList<int> TfrmEscolherServicoPrestadoPai::substituidos(const Record& servico) const
{
    if (!servico.flag("flDiaria"))
        return {};
    TfrmEscolherServicoDiaria escolha;
    escolha.MontaServicos(dono == DonoDoServico::OS ? id : 0, dono == DonoDoServico::Venda ? id : 0);
    // Cancelling refuses the save when semSubstituicao has a text. Without one the save goes on,
    // and no bonus is replaced.
    if (!escolha.ShowModal()) {
        require(textos.semSubstituicao.isEmpty(), textos.semSubstituicao, Refusal::information);
        return {};
    }
    QList<int> chaves;
    // Ticked rows of other executors are dropped without a message: with idPessoaDiaria 40,
    // ticking a row of 40 and a row of 52 yields the first alone.
    for (const Record& marcado : escolha.marcados())
        if (idPessoaDiaria > 0 && marcado.integer("idCarreiraExecutante") == idPessoaDiaria)
            chaves << marcado.integer("idRegistro");
    return chaves;
}

PernaEscolhida TfrmEscolherServicoPrestadoPai::escolhidaDa(const Perna& perna, const Record& servico,
                                                           int idFilialPrestadora) const
{
    // Without escolhaOcultaVale a disabled helper list counts as no helper, even if someone is
    // still selected in it.
    const bool comAjudante = textos.escolhaOcultaVale || perna.cmbAjudante->isEnabled();
    PernaEscolhida escolhida{.idFilialPrestadora = idFilialPrestadora,
                             .idCarreiraExecutante = idExecutanteDa(perna),
                             .idCarreiraAjudante = comAjudante ? std::max(perna.cmbAjudante->key(), 0) : 0,
                             .idVeiculo = std::max(perna.cmbVeiculo->key(), 0),
                             .nmExecutante = perna.edtExecutante->text(),
                             .dsDe = perna.edtTrasladoDe->text(),
                             .dsPara = perna.edtTrasladoPara->text(),
                             .km = perna.edtKmTraslado->Valor(),
                             .inicio = perna.inicio(),
                             .fim = perna.fim()};
    PernaDoServico doServico{.km = escolhida.km, .inicio = escolhida.inicio, .fim = escolhida.fim};
    // A career is looked up only when one was chosen; an executor typed by name has none to look
    // up.
    if (escolhida.idCarreiraExecutante > 0)
        doServico.tipoExecutante = LeTipoDeCarreira(escolhida.idCarreiraExecutante);
    if (escolhida.idCarreiraAjudante > 0)
        doServico.tipoAjudante = LeTipoDeCarreira(escolhida.idCarreiraAjudante);
    const ComissoesDaPerna comissoes = ComissaoDaPerna(servico, doServico, dono);
    escolhida.vlComissaoExecutante = comissoes.executante;
    escolhida.vlComissaoAjudante = comissoes.ajudante;
    return escolhida;
}

void TfrmEscolherServicoPrestadoPai::btnSalvarClick()
{
    // Raises on the first rule broken, so nothing below runs on an entry that was refused.
    verifica();
    const Record escolhido = servico();
    // The question is asked only while the service lets a vehicle be chosen: a disabled list may
    // still hold an earlier choice.
    if (primeira.cmbVeiculo->isEnabled() && primeira.cmbVeiculo->key() > 0 && veiculoOcupado())
        confirm(textos.veiculoOcupado);

    // substituidos may open the daily rate's dialog, and cancelling there can end the save, so it
    // is asked before aoSalvar runs.
    ServicoPrestadoEscolhido resposta{
        .servico = escolhido, .substituidos = substituidos(escolhido), .idPessoaDiaria = idPessoaDiaria};
    // The list counts only for a service that asks for a branch; for the others the row belongs to
    // Geral.idFilialUsuario.
    resposta.primeira = escolhidaDa(
        primeira, escolhido, escolhido.flag("flExigeFilial") ? primeira.cmbPrestadora->key() : Geral.idFilialUsuario);
    // Without a branch to choose, the second vehicle's row is the user's branch's too.
    if (doisVeiculos())
        resposta.segunda =
            escolhidaDa(segunda, escolhido,
                        segunda.cmbPrestadora->key() > 0 ? segunda.cmbPrestadora->key() : Geral.idFilialUsuario);
    // Runs before accept(), so an error raised by the callback leaves the dialog open with what
    // was typed.
    if (aoSalvar)
        aoSalvar(resposta);
    resultado = resposta;
    accept();
}
