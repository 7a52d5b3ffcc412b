/*
 * Lists the logged-in user's tickets that await an answer and stores the answer given.
 * MontaProtocolos fills the grid, and the selected row then decides which buttons work and which
 * history is shown. An answer trusts the grid only for the key: travaSelecionado reads the row
 * again under a lock, the procedures run in the same transaction, and the list is loaded afresh
 * afterwards. The form does not load itself when shown, so the two functions at the end call
 * MontaProtocolos before ShowModal.
 */
#include "claims/tickets/ufrmProtocolosConcluidosOuRejeitados.h"

#include "claims/tickets/protocolos.h"
#include "claims/tickets/ufrmCadProtocolo.h"

namespace {

// Used twice: on the listed row, to enable Aprovar and Reprovar, and on the locked row, to accept
// the answer. ConcluidoEmConferencia fails it, so such a ticket can be neither approved nor
// reproved here.
bool concluido(const Record& protocolo)
{
    return protocolo.integer("idStatusProducao") == StatusProducaoProtocolo::Concluido;
}

// Reads columns that the grid does not display. The query in MontaProtocolos must go on selecting
// them, or the buttons lose their basis.
bool rejeitadoNaoLido(const Record& protocolo)
{
    return protocolo.integer("idStatusSolicitacao") == StatusSolicitacaoProtocolo::Rejeitado &&
           !protocolo.flag("flRejeicaoLida");
}

} // namespace

TfrmProtocolosConcluidosOuRejeitados::TfrmProtocolosConcluidosOuRejeitados()
    : TfrmSimples("Protocolos Concluídos ou Rejeitados"), lsvHistorico(named("lsvHistorico", listaDeHistorico()))
{
    QLabel* imagem = label();
    imagem->setPixmap(QIcon::fromTheme("mail-mark-important").pixmap(32));
    setContents(Column{
        Row{imagem, heading("Protocolos Concluídos ou Rejeitados"), stretch()},
        label("Selecione para ver o histórico ou dê um CLIQUE DUPLO para abrir no Cadastro de Protocolos:"),
        note("Os protocolos concluídos devem ser aprovados (\"Aprovar\") ou reprovados (\"Reprovar\")."),
        note("Os protocolos rejeitados devem ser marcados como lidos (\"Marcar como Lido\")."),
        share(1, lsvProtocolo->lines(8)),
        Row{stretch(), btnAprovar, btnReprovar, btnMarcarComoLido},
        label("Histórico do protocolo selecionado:"),
        share(1, lsvHistorico->lines(6)),
        Row{stretch(), closeButton()},
    });
    lsvProtocolo->onSelected([this] { lsvProtocoloSelectItem(); });
    lsvProtocolo->onActivated([this] { lsvProtocoloDblClick(); });
    // Nothing is selected yet; lsvProtocoloSelectItem enables whatever suits the row.
    for (QPushButton* botao : {btnAprovar, btnReprovar, btnMarcarComoLido})
        botao->setEnabled(false);
    preferredSize = {820, 600};
}

/// Production status 11 is concluded too, but waits for the department's own check: it is listed with no answer.
bool TfrmProtocolosConcluidosOuRejeitados::MontaProtocolos()
{
    // The number is padded to six digits but never cut: 123 becomes 000123, while 1234567 stays
    // whole, because lpad would truncate to a fixed length of 6. In the last condition "and" binds
    // before "or", so the unread flag restricts just the rejected tickets, not the concluded ones.
    lsvProtocolo->setRows(db.query(R"(
        select P.idProtocolo, lpad(P.nnProtocolo::text, greatest(6, length(P.nnProtocolo::text)), '0') as nnProtocolo, P.dtProtocolo, P.dsTitulo,
               P.idStatusSolicitacao, P.idStatusProducao, P.flRejeicaoLida, S.nmStatusSolicitacao
        from proProtocolo P
        join proStatusSolicitacao S on S.idStatusSolicitacao = P.idStatusSolicitacao
        where P.idSolicitante = ?
          and (P.idStatusProducao in (?, ?) or P.idStatusSolicitacao = ? and not P.flRejeicaoLida)
        order by P.dtProtocolo desc, P.idProtocolo desc)",
                                   Geral.idUsuario, StatusProducaoProtocolo::Concluido,
                                   StatusProducaoProtocolo::ConcluidoEmConferencia,
                                   StatusSolicitacaoProtocolo::Rejeitado));
    // Brings the buttons and the history into line with the new rows, and clears them when the
    // list has come back empty.
    lsvProtocoloSelectItem();
    return lsvProtocolo->count() > 0;
}

// With no current row the record tests false, which turns all three buttons off and empties the
// history.
void TfrmProtocolosConcluidosOuRejeitados::lsvProtocoloSelectItem()
{
    const Record protocolo = lsvProtocolo->current();
    btnMarcarComoLido->setEnabled(protocolo && rejeitadoNaoLido(protocolo));
    btnAprovar->setEnabled(protocolo && concluido(protocolo));
    btnReprovar->setEnabled(protocolo && concluido(protocolo));
    if (protocolo)
        lsvHistorico->setRows(db.query(historicoDoProtocolo(protocolo.integer("idProtocolo"))));
    else
        lsvHistorico->setRows({});
}

void TfrmProtocolosConcluidosOuRejeitados::lsvProtocoloDblClick()
{
    if (!lsvProtocolo->current())
        return;
    TfrmCadProtocolo cadastro;
    cadastro.ChaveID = lsvProtocolo->currentKey();
    cadastro.Consulta = true;
    cadastro.ShowModal();
}

// Needs an open transaction in the caller, since the row lock lasts only as long as that. The
// condition is tested on the stored row, not on the grid's copy: if the ticket was approved in
// another window, the grid may still show it as concluded, but the stored status is Encerrado and
// the answer is refused. The filter on the requester keeps the action to the user's own tickets.
Record TfrmProtocolosConcluidosOuRejeitados::travaSelecionado(const std::function<bool(const Record&)>& aguarda) const
{
    const Record protocolo =
        db.first("select * from proProtocolo where idProtocolo = ? and idSolicitante = ? for update",
                 lsvProtocolo->currentKey(), Geral.idUsuario);
    require(protocolo && aguarda(protocolo), "Este protocolo não aguarda mais a sua resposta. A lista foi atualizada.");
    return protocolo;
}

void TfrmProtocolosConcluidosOuRejeitados::responde(int idStatusSolicitacao, int idStatusProducao,
                                                    const QString& dsHistorico)
{
    // Taken from the grid, where the number is already padded as the user sees it; the locked row
    // holds it unpadded.
    const QString numero = lsvProtocolo->current().text("nnProtocolo");
    actAndRefresh(
        [&] {
            Transaction transaction(db);
            // The lock comes before both procedure calls, so no second answer can change the
            // status between the check and the update.
            const Record protocolo = travaSelecionado(concluido);
            db.call("SPUproProtocolo_AlteraStatus", {{"@idProtocolo", protocolo["idProtocolo"]},
                                                     {"@idStatusSolicitacao", idStatusSolicitacao},
                                                     {"@idStatusProducao", idStatusProducao}});
            db.call("SPIproHistorico2", {{"@dtHistorico", Geral.DataServidor()},
                                         {"@dsHistorico", dsHistorico},
                                         {"@idUsuario", Geral.idUsuario},
                                         {"@idProtocolo", protocolo["idProtocolo"]},
                                         {"@idEquipamento", Null}});
            transaction.commit();
            // Comes after the commit, so success is announced only for a stored answer and the row
            // is not kept locked while the user reads. Any status other than Aprovado is worded as
            // "reprovado", which covers the Aberto sent by btnReprovarClick.
            TGeral::MSG_OK(QString("O protocolo nº %1 foi %2 por você!")
                               .arg(numero, idStatusSolicitacao == StatusSolicitacaoProtocolo::Aprovado ? "aprovado"
                                                                                                        : "reprovado"),
                           false);
        },
        [this] { MontaProtocolos(); }, "ERRO: ");
}

void TfrmProtocolosConcluidosOuRejeitados::btnAprovarClick()
{
    require(bool(lsvProtocolo->current()), "Selecione um protocolo para aprovar.", lsvProtocolo);
    confirm("Deseja aprovar o protocolo?");
    // Encerrado is not among the production statuses that MontaProtocolos selects, so the approved
    // ticket drops out of the list on the refresh.
    responde(StatusSolicitacaoProtocolo::Aprovado, StatusProducaoProtocolo::Encerrado, "Protocolo aprovado.");
}

/// A reproved ticket goes back to the department's queue, with the reason in its history.
void TfrmProtocolosConcluidosOuRejeitados::btnReprovarClick()
{
    require(bool(lsvProtocolo->current()), "Selecione um protocolo para reprovar.", lsvProtocolo);
    confirm("Deseja reprovar o protocolo?");
    const std::optional<QString> motivo = TGeral::InputBox("Reprovar protocolo", "Digite o motivo da sua reprovação: ");
    // No value means that the box was cancelled: nothing has been written yet and the ticket stays
    // as it was.
    if (!motivo)
        return;
    responde(StatusSolicitacaoProtocolo::Aberto, StatusProducaoProtocolo::NaFila,
             "Protocolo reprovado. MOTIVO: " + *motivo);
}

// Sets just the read flag: the statuses stay and, unlike in responde, no history line is written.
// The flag is what takes a rejected ticket out of the query.
void TfrmProtocolosConcluidosOuRejeitados::btnMarcarComoLidoClick()
{
    require(bool(lsvProtocolo->current()), "Selecione um protocolo rejeitado para Marcar como Lido.", lsvProtocolo);
    confirm("Deseja marcar este protocolo rejeitado como Lido?");
    actAndRefresh(
        [&] {
            Transaction transaction(db);
            const Record protocolo = travaSelecionado(rejeitadoNaoLido);
            db.call("SPUproProtocolo_RejeicaoLida",
                    {{"@idProtocolo", protocolo["idProtocolo"]}, {"@flRejeicaoLida", true}});
            transaction.commit();
        },
        [this] { MontaProtocolos(); }, "ERRO: ");
}

void VerificaProtocolosConcluidosOuRejeitados()
{
    // The form is built and its list loaded even when it is not shown, as the row count decides.
    // It lives until the end of the if statement.
    if (TfrmProtocolosConcluidosOuRejeitados form; form.MontaProtocolos())
        form.ShowModal();
}

void AbreProtocolosConcluidosOuRejeitados()
{
    TfrmProtocolosConcluidosOuRejeitados form;
    form.MontaProtocolos();
    form.ShowModal();
}
