/*
 * Lists deletion requests and lets one be answered. MontaQry builds the list, SetFields fills the
 * page from the current row and keeps its order's key in idOS, and tbsDadosShow opens the answer
 * fields only while the request is unanswered. btnGravarClick leads to the free function
 * AtendeSolicitacao, which does the write; the list is then emptied and brought back into view.
 */
#include "service_orders/requests/ufrmExclusaoOS.h"

#include "service_orders/requests/solicitacoes.h"

TfrmExclusaoOS::TfrmExclusaoOS() : TfrmCad_SP("Exclusão de OS", "idSolicitacao")
{
    // Requests are filed from the order editor; here they are only answered.
    ToolBar1->hide();
    // A granted request has lost its order, so the search falls back to the number kept in the
    // request.
    addSearch(porNumero("OS", "coalesce(O.cdOS, S.cdOS)"));
    addSearch(comecaCom("Falecido", "P.nmPessoa"));
    addSearch(comecaCom("Filial", "F.nmFilial"));
    Item(chkTodas).addTo(searchBar);
    dbg->setColumns({{"cdOS", "OS", 80},
                     {"dtOS", "Dt. OS", 100, Format::dateTime},
                     {"dtSolicitacao", "Dt. Solicitação", 120, Format::dateTime},
                     {"Solicitante", "Solicitante", 200},
                     {"nmStatus", "Status", 100}});
    Item(scrolling(panel(dadosDaSolicitacao(), 8))).fill(tbsDados, 0);
    preferredSize = {760, 480};
}

Item TfrmExclusaoOS::dadosDaSolicitacao()
{
    for (MemoEdit* memo : {edtMotivo})
        memo->setReadOnly(true);
    rgDeferir->onChosen([this] { rgDeferirClick(); });
    btnGravar = named("btnGravar", button("Gravar", "document-save", [this] { btnGravarClick(); }));
    return Column{Row{edtcdOS, share(1, edtnmFilial), EdtDtOS},
                  edtNmFalecido,
                  edtMotivo,
                  rgDeferir,
                  edtIndeferir,
                  Row{stretch(), btnGravar, button("Voltar", "go-previous", [this] { btnVoltarClick(); })}};
}

/// The oldest first, as they were asked for. Unless they are searched for, only the first 100. A granted request is
/// listed with the number its order had.
Sql TfrmExclusaoOS::MontaQry(bool PreencherCampos) const
{
    // The order, its branch and the deceased are left joined because a granted request has no
    // order any more; an inner join would drop it from the list.
    Sql select(R"(
        select S.idSolicitacao, S.idOS, coalesce(O.cdOS, S.cdOS) as cdOS, S.dtSolicitacao, O.dtOS, P.nmPessoa,
               F.nmFilial, S.idStatus, S.dsAtendimento, S.dsMotivo, PS.nmPessoa as Solicitante, SS.nmStatus
        from funSolicitacao S
        left join funOS O on O.idOS = S.idOS
        left join tbgFilial F on F.idFilial = O.idFilialCadastro
        left join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgPessoa PS on PS.idPessoa = S.idUsuarioSolicitacao
        join funStatusSolicitacao SS on SS.idStatus = S.idStatus
        where true)");
    // PreencherCampos lifts this filter just as the box does, so an answered request can be read
    // with it too.
    select.addIf(!chkTodas->isChecked() && !PreencherCampos, "and S.dtAtendida is null");
    return lista(select, PreencherCampos, "S.idSolicitacao", "S.dtSolicitacao");
}

void TfrmExclusaoOS::Limpa()
{
    idOS = 0;
    clearFields(tbsDados);
}

void TfrmExclusaoOS::SetFields()
{
    const Record solicitacao = QRY();
    idOS = solicitacao.integer("idOS");
    loadFields(tbsDados, solicitacao);
    const QString resposta = solicitacao.text("dsAtendimento");
    // The outcome is told from the text: empty means unanswered, OS REMOVIDA means granted, and
    // anything else is a refusal with that text as its reason. An unanswered request starts on
    // Deferir.
    const bool indeferida = !resposta.isEmpty() && resposta != respostaDeOSRemovida;
    rgDeferir->setIndex(indeferida ? 1 : 0);
    // Must come before the text is set, since it clears edtIndeferir as well as showing or hiding
    // it.
    rgDeferirClick();
    if (indeferida)
        edtIndeferir->setText(resposta);
}

void TfrmExclusaoOS::Foco()
{
    focusOn(rgDeferir);
}

/// An answered request is shown as it was answered, and cannot be answered again.
void TfrmExclusaoOS::tbsDadosShow()
{
    TfrmCad_SP::tbsDadosShow();
    const bool temSolicitacao = bool(QRY());
    for (QWidget* campo : std::initializer_list<QWidget*>{edtcdOS, edtnmFilial, edtNmFalecido, EdtDtOS, edtMotivo})
        campo->setEnabled(!temSolicitacao);
    const bool aberta = temSolicitacao && QRY().integer("idStatus") != StatusSolicitacao::Atendida;
    rgDeferir->setEnabled(aberta);
    edtIndeferir->setEnabled(aberta);
    btnGravar->setEnabled(aberta);
    if (temSolicitacao)
        Foco();
}

void TfrmExclusaoOS::rgDeferirClick()
{
    edtIndeferir->setVisible(!deferir());
    edtIndeferir->clear();
}

void TfrmExclusaoOS::btnGravarClick()
{
    exigeRegistro();
    AtendeSolicitacao();
}

/// No length is asked of a refusal's reason.
void TfrmExclusaoOS::AtendeSolicitacao()
{
    // The :: below picks the free function; without it the name would find this method, which
    // takes no arguments.
    const bool deferida = deferir();
    ::AtendeSolicitacao(ChaveID, idOS, deferida, edtIndeferir->toPlainText());
    showInformation(deferida ? "Os Excluída Com Sucesso!" : "Os Indeferida Com Sucesso!");
    // The rows still hold the state from before the answer, so they are cleared; a new search
    // brings the current ones.
    dbg->setRows({});
    lblQtdResultado->clear();
    PGC->setCurrentWidget(tbsLista);
}

void TfrmExclusaoOS::btnVoltarClick()
{
    PGC->setCurrentWidget(tbsLista);
}
