/*
 * Asks why a call is rejected or put off, and stores the reason. The dialog writes nothing:
 * btnFinalizarClick reads motivo() once it is accepted and passes it to GravaMotivoPosOS within
 * its own transaction. There the reason has to be stored, while its line in the history may fail.
 */
#include "post_service/calls/ufrmRejeicaoReagendarPosOS.h"

#include "post_service/chaves.h"
#include "service_orders/ordem.h"

namespace {

/// The call is finished even without this line.
void GeraHistoricoOS(int idOS, const QString& dsHistorico)
{
    // Nested in the caller's transaction, this one undoes only the history line when it is
    // refused. The message waits for the outer commit, so no box holds the locks open.
    try {
        Transaction savepoint(db);
        InsereHistoricoOS(idOS, dsHistorico);
        savepoint.commit();
    } catch (const Refusal& falha) {
        db.afterCommit([mensagem = messageOf(falha)] { showError(mensagem); });
    }
}

} // namespace

TfrmRejeicaoReagendarPosOS::TfrmRejeicaoReagendarPosOS(int idMotivo)
    : TfrmSimples("Motivo Rejeição/Reagendar"), reagendando(idMotivo == StatusPosOS::Reagendado)
{
    setContents(Column{EdtdsReagendadoRejeicao, EdtDt, okCancel([this] { btnConfirmaClick(); }, "Confirma")});
    // Only a rescheduling takes a date, and btnConfirmaClick demands one only then.
    EdtDt->setEnabled(reagendando);
    preferredSize = {460, 0};
}

void TfrmRejeicaoReagendarPosOS::FormShow()
{
    EdtdsReagendadoRejeicao->setFocus();
}

void TfrmRejeicaoReagendarPosOS::btnConfirmaClick()
{
    const bool valido = guarded([this] {
        require(!reagendando || EdtDt->date().isValid(), "Informe uma data válida.", Refusal::information);
        require(!EdtdsReagendadoRejeicao->isBlank(), "O motivo é obrigatório!", Refusal::information);
    });
    done(valido ? Accepted : Rejected);
}

void GravaMotivoPosOS(int idOS, const MotivoPosOS& motivo)
{
    try {
        db.call("SPUfunPosOS_ReagendarRejeitar", {{"@idOS", idOS},
                                                  {"@dtReagendado", motivo.dtReagendado},
                                                  {"@dsReagendadoRejeicao", motivo.dsReagendadoRejeicao}});
    } catch (const DatabaseError&) {
        throw Refusal("Erro ao atualizar o Motivo!", Refusal::information);
    }
    // The date alone picks the wording, so a rejection must arrive with an invalid one.
    const QString desfecho = motivo.dtReagendado.isValid()
                                 ? "Atendimento Pos Serviço Reagendado para " + formatDate(motivo.dtReagendado)
                                 : "Atendimento Pos Serviço Rejeitado";
    GeraHistoricoOS(idOS, desfecho + ", Motivo: " + motivo.dsReagendadoRejeicao);
    db.afterCommit([] { showInformation("Motivo adicionado com Sucesso!"); });
}
