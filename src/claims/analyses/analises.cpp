/*
 * Reads requests and writes their outcomes through stored procedures. Deciding a request and
 * putting it back to unanswered go through the same procedure with a shared set of parameters,
 * while auditing takes a list of ids in one transaction. The select is left open at "where true",
 * so a caller adds conditions that begin with "and", then its own order by.
 */
#include "claims/analyses/analises.h"

namespace {

// Tests for zero length without trimming: "" becomes null, while a text of blanks is passed on as
// it is.
Value textOrNull(const QString& text)
{
    return text.isEmpty() ? Null : Value(text);
}

// The rejected flag is derived from the status and is true for IndeferidoSemRetorno alone;
// Indeferido sends false.
Params atendimento(int idAnalise, int idStatus)
{
    return {{"@idAnalise", idAnalise},
            {"@idStatus", idStatus},
            {"@flRejeitada", idStatus == StatusAnalise::IndeferidoSemRetorno},
            {"@idUsuarioAtende", Geral.idUsuario},
            {"@nmLoginConectado", Geral.nmLogin}};
}

} // namespace

Sql selecaoDeAnalises()
{
    // The lateral with limit 1 keeps one row per request even if vwUsuario lists a user several
    // times. The contract is a left join, so an order without one stays in the list as
    // "Particular".
    return Sql(R"(
        select A.*, coalesce(C.cdContrato::text, 'Particular') as cdContrato, O.cdOS, O.dtOS, O.idContrato,
               P.nmPessoa as nmFalecido, PF.dtFalecimento, T.nmTipoOS, F.nmFilial,
               U.nmUsuario, U.nmFilial as nmFilialUsuario, S.nmStatusAnalise, SF.nmStatusFinanceiro
        from funAnaliseOS A
        join funOS O on O.idOS = A.idOS
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = O.idPessoaFalecida
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        join funStatusAnalise S on S.idStatusAnalise = A.idStatus
        join funStatusFinanceiro SF on SF.idStatusFinanceiroOS = A.idStatusFinanceiro
        left join cntContrato C on C.idContrato = O.idContrato
        cross join lateral (select * from vwUsuario where idUsuario = A.idUsuarioSolicita limit 1) U
        where true)");
}

void FinalizaAnalise(int idAnalise, int idStatus, const QString& observacao)
{
    db.call("SPUFunAnaliseOS",
            atendimento(idAnalise, idStatus)
                .set("@dtAtendida", Geral.DataServidor())
                .set("@dsSUPER", textOrNull(observacao)),
            "Tentativa de Finalizar Falhou!");
}

// Sends just the shared parameters, so neither @dtAtendida nor @dsSUPER is among them, and the
// rejected flag goes out as false.
void MarcaComoNaoAtendida(int idAnalise)
{
    db.call("SPUFunAnaliseOS", atendimento(idAnalise, StatusAnalise::NaoAtendida), "Tentativa de Atualizar Falhou!");
}

int AuditaAnalises(const QList<int>& idAnalises, const QString& observacao)
{
    Transaction transaction(db);
    // The rows stay locked until the commit, so their status cannot change between this test and
    // the audit. Locking in id order keeps two overlapping audits from waiting on each other in a
    // circle. Ids in another status drop out: three ids of which one is Indeferido give two audits
    // and a result of 2.
    const Rows approved = db.query(
        "select idAnalise from funAnaliseOS where idAnalise = any(?) and idStatus in (?, ?) order by 1 for update",
        idAnalises, StatusAnalise::ServicoCorrespondente, StatusAnalise::DozeParcelas);
    for (const int idAnalise : approved.integers("idAnalise"))
        db.call("SPUFunAuditaAnaliseOS",
                {{"@idAnalise", idAnalise},
                 {"@idUsuarioAudita", Geral.idUsuario},
                 {"@dtAuditado", Geral.DataServidor()},
                 {"@dsAuditoria", textOrNull(observacao)}},
                "Tentativa de Auditar falhou!");
    transaction.commit();
    return approved.size();
}
