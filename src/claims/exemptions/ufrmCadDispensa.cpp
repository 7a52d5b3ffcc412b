/*
 * Drives a request from the list through its pages to its decision. Showing a record fills
 * contexto, which the pages share, and the pages give back the ticked invoices and the evaluated
 * checks. A save runs tbtGravaClick, then SetInsert or SetUpdate, then DepoisDeGravar, which also
 * decides a new request. The buttons of the audit and the automatic decision meet in efetua and
 * nega, which pass on the versions read with the record.
 */
#include "claims/exemptions/ufrmCadDispensa.h"

#include "billing/invoices/faturas.h"
#include "claims/exemptions/PaginaAnexosDispensa.h"
#include "claims/exemptions/PaginaDadosDispensa.h"
#include "claims/exemptions/PaginaFaturasDispensa.h"
#include "claims/exemptions/PaginaVariaveisDispensa.h"
#include "claims/exemptions/cobertura.h"
#include "claims/exemptions/decisao.h"
#include "claims/exemptions/ufrmEscolherStatusDispensa.h"

TfrmCadDispensa::TfrmCadDispensa() : TfrmCad_SPMestreDetalhe("Cadastro de Dispensa", "idDispensa")
{
    setRights(0, DireitoDispensa::Alterar, 0);
    preferredSize = {1180, 560};
    montaLista();
    montaPaginas();

    auto* opcoes = new QMenu;
    QAction* alterarStatus = ::addAction(opcoes, "Alterar o Status da Dispensa", [this] { mniAlterarStatusClick(); });
    // Set each time the menu opens, because the list and the editing state change after the
    // constructor has run.
    on(opcoes, &QMenu::aboutToShow, [=, this] { alterarStatus->setEnabled(dbg->count() > 0 && !editando()); });
    addToolButton("Opções", "configure", opcoes);
}

// The list

void TfrmCadDispensa::montaLista()
{
    addSearch(contem("Contrato", "C.cdContrato::text"));
    addSearch(contem("Motivo", "M.nmMotivo"));
    addSearch(contem("Filial", "F.nmFilial"));
    addSearch(contem("Regional", "R.nmRegional"));
    addSearch(contem("Login", "U.nmLogin"));
    addSearch(contem("Usuário", "U.nmUsuario"));
    searchBar->insertWidget(0, sized(24, cmbStatusPesquisa)->captioned());
    dbg->setColumns({{"dtDispensa", "Data", 65, Format::date},
                     {"cdContrato", "Contrato", 50},
                     {"nmMotivo", "Motivo", 195},
                     {"nmLogin", "Usuário", 100},
                     {"nmStatusDispensa", "Status", 65},
                     {"nmCidade", "Cidade", 110},
                     {"nmFilial", "Filial", 110},
                     {"sgEstado", "Estado", 40},
                     {"dsObservacao", "Observação", 220}});
}

Sql TfrmCadDispensa::MontaQry(bool PreencherCampos) const
{
    // The other people who may have acted on the request come from subselects, not joins, so that
    // a request nobody has decided or authorised yet still shows, with those names null.
    Sql query(R"(
        select D.*, C.cdContrato, C.cdContrato || ' - ' || trim(C.nmPessoa) as dsContrato, M.nmMotivo,
               S.nmStatusDispensa, U.nmLogin, U.nmUsuario, F.nmFilial, E.nmCidade, E.sgEstado, E.nmCidadeUF,
               (select nmPessoa from vwPessoa where idPessoa = D.idUsuarioComissao) as nmUsuarioComissao,
               (select nmUsuario from vwUsuario where idUsuario = D.idUsuarioAprovouNegou) as nmUsuarioAprovouNegou,
               (select left(nmUsuario, 30) from vwUsuario where idUsuario = D.idUsuarioAutorizacaoEspecial)
                   as nmUsuarioAutorizacaoEspecial
        from audDispensa D
        join vwContrato C on C.idContrato = D.idContrato
        join audStatusDispensa S on S.idStatusDispensa = D.idStatusDispensa
        join audMotivo M on M.idMotivo = D.idMotivo
        join vwUsuario U on U.idUsuario = D.idUsuario
        join tbgFilial F on F.idFilial = C.idFilial
        join tbgRegional R on R.idRegional = F.idRegional
        join vwEndereco E on E.idLogradouro = C.idLogradouroReside
        where true)");
    // The status filter narrows only the list. Loading one record ignores it, so a request that
    // has just left the chosen status can still be opened.
    query.addIf(!PreencherCampos && cmbStatusPesquisa->key() > 0, "and D.idStatusDispensa = ?",
                cmbStatusPesquisa->key());
    // Within a status, concluded requests sort by the date they were concluded and the others by
    // the date of the request, newest first.
    return lista(query, PreencherCampos, "D.idDispensa",
                 "D.idStatusDispensa, coalesce(D.dtConcluida, D.dtDispensa) desc", 30);
}

void TfrmCadDispensa::RetornaDados()
{
    cmbStatusPesquisa->fill(StatusDeDispensa(), "-- TODOS OS STATUS --");
}

/// With no text it lists all the requests of the chosen status.
void TfrmCadDispensa::btnLocalizaClick()
{
    // The operation is put back when the search ends, even if the query raises.
    const QScopedValueRollback localizando(Op, TOperacao::l);
    abreLista(false);
}

void TfrmCadDispensa::voltaALista()
{
    // Leaves the editing state before the list is read again. The request just handled is
    // selected, or the first row when the status filter no longer lists it.
    Operacao(TOperacao::b);
    PGC->setCurrentWidget(tbsLista);
    abreLista(false);
    if (!dbg->selectKey(ChaveID))
        dbg->selectFirst();
}

/// After a decision the audit goes on to the next request that is waiting.
void TfrmCadDispensa::voltaAsAbertas()
{
    // Index 1 is the first status by name, after the entry for all of them, so this depends on the
    // order that StatusDeDispensa gives: a status sorting before the open one would take its
    // place.
    cmbStatusPesquisa->setCurrentIndex(1);
    voltaALista();
}

// The pages

void TfrmCadDispensa::montaPaginas()
{
    dados = new PaginaDadosDispensa(contexto);
    faturas = new PaginaFaturasDispensa(contexto, [this] { btnGravarFaturasClick(); });
    variaveis = new PaginaVariaveisDispensa(
        contexto, [this] { btnEfetuarClick(); }, [this] { btnNegarClick(); });
    addPage("Dados da Dispensa", dados);
    addPage("Faturas", share(1, faturas));
    addPage("Variáveis", share(1, variaveis));
    addDetailPage("Anexos", new PaginaAnexosDispensa(contexto));
    on(pgcDados, &QTabWidget::currentChanged, [this] { mostraPaginaAtual(); });
}

void TfrmCadDispensa::registroMostrado()
{
    // The context is filled before carregada() and the inherited method run, so that whatever
    // reads it there finds this record and not the previous one. A new request has no key yet and
    // gets the empty record.
    contexto.Op = Op;
    contexto.dispensa = ChaveID > 0 ? QRY() : Record();
    contexto.idContrato = contexto.dispensa.integer("idContrato");
    contexto.carregada();
    TfrmCad_SPMestreDetalhe::registroMostrado();
    // Editing always starts at the motive, on the first page.
    if (!editando())
        mostraPaginaAtual();
}

void TfrmCadDispensa::mostraPaginaAtual()
{
    // The tab holds the page inside what share() puts around it, hence the test by ancestry. Only
    // the page in view is loaded here; turning to the other one loads it then.
    if (pgcDados->currentWidget()->isAncestorOf(faturas))
        faturas->mostra();
    else if (pgcDados->currentWidget()->isAncestorOf(variaveis))
        variaveis->MontaVariaveis();
}

void TfrmCadDispensa::Foco()
{
    dados->Foco();
}

// The tool bar

void TfrmCadDispensa::tbtIncluiClick()
{
    contexto.exigeAnexosEmRepouso();
    TfrmCad_SPMestreDetalhe::tbtIncluiClick();
}

void TfrmCadDispensa::tbtAlteraClick()
{
    contexto.exigeAnexosEmRepouso();
    TfrmCad_SPMestreDetalhe::tbtAlteraClick();
}

void TfrmCadDispensa::tbtCancelaClick()
{
    contexto.exigeAnexosEmRepouso();
    TfrmCad_SPMestreDetalhe::tbtCancelaClick();
}

void TfrmCadDispensa::tbtExcluiClick()
{
    // An early refusal from the record on screen. ExcluiDispensa asks again under the lock, since
    // the audit may have executed the request in the meantime.
    ExigeDispensaExcluivel(QRY());
    TfrmCad_SPMestreDetalhe::tbtExcluiClick();
}

void TfrmCadDispensa::tbtGravaClick()
{
    contexto.exigeAnexosEmRepouso();
    dados->exigeContratoEData();
    dados->exigeMotivo();
    // These checks spare the user the question below when the request can't be filed.
    // InsereDispensa repeats the ones on the contract and the invoices inside its transaction, and
    // those are what protect the data. Answering no goes back to the list without saving.
    if (contexto.incluindo()) {
        ExigeContratoSemDispensaAberta(contexto.idContrato);
        ExigeFaturasADispensar(TravaFaturas(faturas->marcadas()));
        dados->exigeRepresentante();
        if (!TGeral::MSG_SIM_NAO("Deseja EFETUAR a Dispensa?"))
            return voltaALista();
    }
    TfrmCad_SPMestreDetalhe::tbtGravaClick();
}

void TfrmCadDispensa::btnGravarFaturasClick()
{
    // The click runs the whole save before it returns, so the flag is on for SetUpdate and off
    // again afterwards, also when the save is refused. An ordinary save never finds it on.
    const QScopedValueRollback comFaturas(gravandoFaturas, true);
    tbtGrava->click();
}

void TfrmCadDispensa::SetInsert()
{
    // Keeps the new key in ChaveID, where linhasGravadas and the automatic decision look for it.
    ChaveID = InsereDispensa(parametros(), faturas->marcadas());
}

std::vector<Sql> TfrmCadDispensa::linhasGravadas() const
{
    return {linhaGravada("audDispensa", "idDispensa", ChaveID)};
}

void TfrmCadDispensa::SetUpdate()
{
    // Altering the request locks its row first, so the invoices are written under that lock.
    AlteraDispensa(ChaveID, parametros());
    if (gravandoFaturas)
        faturas->grava();
}

void TfrmCadDispensa::SetDelete()
{
    ExcluiDispensa(ChaveID);
}

/// When the automatic decision fails, the request stays open for the audit.
void TfrmCadDispensa::DepoisDeGravar(bool incluiu)
{
    // Only a new request is decided here; an altered one goes straight back to the list. The guard
    // keeps an error in the decision from stopping the return to the list, as the request itself
    // is already saved.
    if (incluiu)
        guarded([this] { decideAutomaticamente(); });
    voltaALista();
}

// Decisions

void TfrmCadDispensa::decideAutomaticamente()
{
    variaveis->MontaVariaveis();
    const QStringList idsNegados = variaveis->avaliacao().idsNegados();
    const Params campos{
        {"@dsObservacaoAuditoria", ObservacaoAutomatica(contexto.dispensa.text("dsObservacaoAuditoria"), idsNegados)}};
    // One failed check denies the request even while others are pending. With three checks, two
    // passed and one waiting for manual approval, neither branch runs and the request stays open.
    // A motive without checks has nothing failed or pending, and goes to efetua.
    if (!idsNegados.isEmpty())
        nega(campos);
    else if (!variaveis->avaliacao().temPendente())
        efetua(campos);
}

void TfrmCadDispensa::btnEfetuarClick()
{
    require(Geral.Permitido(DireitoDispensa::Auditar), "Você não possui permissão para EFETUAR Dispensa!");
    dados->exigeContratoEData();
    dados->exigeMotivo();
    // Asked before the confirmation, so that nobody confirms an execution that would then be
    // refused.
    ExigeDispensaExecutavel(ChaveID, variaveis->avaliacao());
    confirm("Deseja realmente EFETUAR a Dispensa?");
    efetua(parametros());
    voltaAsAbertas();
}

void TfrmCadDispensa::btnNegarClick()
{
    require(Geral.Permitido(DireitoDispensa::Auditar), "Você não possui permissão para NEGAR Dispensa!",
            Refusal::information);
    // Unlike an execution, a denial does not ask for the motive on the page, because it keeps the
    // stored one.
    ExigeDispensaNegavel(contexto.dispensa);
    dados->exigeContratoEData();
    confirm("Deseja realmente NEGAR a Dispensa?");
    nega(parametros());
}

void TfrmCadDispensa::efetua(const Params& campos)
{
    // A refused execution raises here and shows none of the messages below. Once it returns, the
    // waiver is committed: with Falhou the user is told that the refresh failed and then that the
    // exemption was executed, and with FeitaComBoletos three messages follow one another.
    const AtualizacaoDeFaturas atualizacao = ExecutaDispensa(ChaveID, campos, variaveis->avaliacao(), versoesLidas());
    if (atualizacao == AtualizacaoDeFaturas::Falhou)
        TGeral::MSG_OK("Não foi possível atualizar as faturas do contrato.", true);
    else if (atualizacao != AtualizacaoDeFaturas::Desnecessaria)
        TGeral::MSG_OK("Faturas atualizadas com sucesso!", false);
    if (atualizacao == AtualizacaoDeFaturas::FeitaComBoletos)
        TGeral::MSG_OK("Caso os valores tenham sido atualizados, lembre-se de atualizar os Boletos!", false);
    TGeral::MSG_OK("Dispensa efetuada com sucesso!", false);
}

void TfrmCadDispensa::nega(const Params& campos)
{
    NegaDispensa(ChaveID, campos, versoesLidas());
    TGeral::MSG_OK("Dispensa negada!", true);
    // The denial is already stored, so trouble in refreshing the list must not look like a failed
    // denial.
    guardedAfterCommit([this] { voltaAsAbertas(); }, "Dispensa negada!", "atualizar a lista");
}

/// Only the status changes: no invoice, slip or check follows it.
void TfrmCadDispensa::mniAlterarStatusClick()
{
    require(Geral.Permitido(DireitoDispensa::AlterarStatus), "Usuário sem permissão para alterar Status da Dispensa.");
    const int idDispensa = exigeRegistro().integer("idDispensa");
    TfrmEscolherStatusDispensa dialogo;
    if (!dialogo.ShowModal())
        return;
    db.call("SPUaudDispensa_idStatus", {{"@idDispensa", idDispensa}, {"@idStatusDispensa", dialogo.idStatusDispensa()}},
            "Tentativa de Alterar falhou!");
    const QString alterado = "Status alterado com sucesso!";
    const bool listada = guardedAfterCommit(
        [&] {
            PGC->setCurrentWidget(tbsLista);
            btnLocalizaClick();
            dbg->selectKey(idDispensa);
        },
        alterado, "atualizar a lista");
    // Shown only when the list was refreshed; otherwise guardedAfterCommit has already been given
    // the same text to report.
    if (listada)
        TGeral::MSG_OK(alterado, false);
}
