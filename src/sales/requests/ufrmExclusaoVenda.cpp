#include "sales/requests/ufrmExclusaoVenda.h"

#include "sales/requests/solicitacoesVenda.h"

namespace {
constexpr int atendida = 2;
}

TfrmExclusaoVenda::TfrmExclusaoVenda() : TfrmCad_SP("Exclusão de Venda de Componentes", "idSolicitacaoVenda")
{
    // Requests are filed from the sale editor; here they are only answered.
    ToolBar1->hide();
    addSearch(porNumero("Venda", "S.cdVenda"));
    addSearch(comecaCom("Comprador", "P.nmPessoa"));
    // The empty entry looks in no field: whatever is typed, it lists every request, past the first 100 too.
    addSearch({"", [](const QString&) { return Sql("true"); }});
    Item(chkTodas).addTo(searchBar);
    dbg->setColumns({{"cdVenda", "Venda", 80},
                     {"dtVenda", "Dt. Venda", 100, Format::date},
                     {"dtSolicitacao", "Dt. Solicitação", 120, Format::dateTime},
                     {"Solicitante", "Solicitante", 200},
                     {"nmStatus", "Status", 100}});
    Item(scrolling(panel(dadosDaSolicitacao(), 8))).fill(tbsDados, 0);
    preferredSize = {760, 480};
}

Item TfrmExclusaoVenda::dadosDaSolicitacao()
{
    edtMotivo->setReadOnly(true);
    rgDeferir->onChosen([this] { rgDeferirClick(); });
    btnGravar = named("btnGravar", button("Gravar", "document-save", [this] { btnGravarClick(); }));
    return Column{Row{edtCdVenda, share(1, edtComprador), EdtDtVenda}, edtMotivo, rgDeferir, edtIndeferir,
                  Row{stretch(), btnGravar, button("Voltar", "go-previous", [this] { btnVoltarClick(); })}};
}

/// The oldest first, as they were asked for. Unless they are searched for, only the first 100. A granted request's
/// sale is gone, and its number is the request's own.
Sql TfrmExclusaoVenda::MontaQry(bool PreencherCampos) const
{
    Sql select(R"(
        select S.idSolicitacaoVenda, S.idVenda, S.cdVenda, S.dtSolicitacao, V.dtVenda, P.nmPessoa, S.idStatus,
               S.dtAtendida, S.dsAtendimento, S.dsMotivo, PS.nmPessoa as Solicitante, SS.nmStatus
        from funSolicitacaoVenda S
        left join funVenda V on V.idVenda = S.idVenda
        left join tbgPessoa P on P.idPessoa = V.idPessoa
        join tbgPessoa PS on PS.idPessoa = S.idUsuarioSolicitacao
        join funStatusSolicitacao SS on SS.idStatus = S.idStatus
        where true)");
    select.addIf(!chkTodas->isChecked() && !PreencherCampos, "and S.dtAtendida is null");
    return lista(select, PreencherCampos, "S.idSolicitacaoVenda", "S.dtSolicitacao, S.idSolicitacaoVenda");
}

void TfrmExclusaoVenda::Limpa()
{
    idVenda = 0;
    clearFields(tbsDados);
}

/// An answered request whose answer is not the grant's was refused, with an empty reason too.
void TfrmExclusaoVenda::SetFields()
{
    const Record solicitacao = QRY();
    idVenda = solicitacao.integer("idVenda");
    loadFields(tbsDados, solicitacao);
    const QString resposta = solicitacao.text("dsAtendimento");
    const bool indeferida = !solicitacao.isNull("dtAtendida") && resposta != respostaDeVendaRemovida;
    rgDeferir->setIndex(indeferida ? 1 : 0);
    rgDeferirClick();
    if (indeferida)
        edtIndeferir->setText(resposta.trimmed());
}

void TfrmExclusaoVenda::Foco()
{
    focusOn(rgDeferir);
}

/// An answered request is shown as it was answered, and cannot be answered again.
void TfrmExclusaoVenda::tbsDadosShow()
{
    TfrmCad_SP::tbsDadosShow();
    const bool temSolicitacao = bool(QRY());
    for (QWidget* campo : std::initializer_list<QWidget*>{edtCdVenda, edtComprador, EdtDtVenda, edtMotivo})
        campo->setEnabled(!temSolicitacao);
    const bool aberta = temSolicitacao && QRY().integer("idStatus") != atendida && QRY().isNull("dtAtendida");
    rgDeferir->setEnabled(aberta);
    edtIndeferir->setEnabled(aberta);
    btnGravar->setEnabled(aberta);
    if (temSolicitacao)
        Foco();
}

void TfrmExclusaoVenda::rgDeferirClick()
{
    edtIndeferir->setVisible(!deferir());
    edtIndeferir->clear();
}

void TfrmExclusaoVenda::btnGravarClick()
{
    exigeRegistro();
    AtendeSolicitacao();
}

/// No length is asked of a refusal's reason.
void TfrmExclusaoVenda::AtendeSolicitacao()
{
    const bool deferida = deferir();
    AtendeSolicitacaoVenda(ChaveID, idVenda, deferida, edtIndeferir->toPlainText());
    showInformation(deferida ? "Venda Excluída Com Sucesso!" : "Solicitação Indeferida com sucesso!");
    dbg->setRows({});
    lblQtdResultado->clear();
    PGC->setCurrentWidget(tbsLista);
}

void TfrmExclusaoVenda::btnVoltarClick()
{
    PGC->setCurrentWidget(tbsLista);
}
