/*
 * Builds the claim query that the analyst's list and the delivery notice both extend with their
 * own conditions, and moves a claim to another status. The move reads the old status under a lock,
 * checks it, then updates the claim and records both statuses in the history within one
 * transaction.
 */
#include "claims/insurance/sinistros.h"

Sql selecaoDeSinistros()
{
    return Sql(R"(
        select A.*, O.cdOS, O.dtOS, P.nmPessoa as nmFalecido, P.dtFalecimento
        from funAnaliseSinistro A
        join funOS O on O.idOS = A.idOS
        join vwPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        where not O.flOSDeMembro)");
}

void MudaStatusDoSinistro(int idAnaliseSinistro, int idStatus, const QString& descricao)
{
    try {
        Transaction transaction(db);
        // The row stays locked until the commit, so two users changing one claim take turns and
        // the history gets the status that was really replaced.
        const int anterior = db.value("select idStatus from funAnaliseSinistro where idAnaliseSinistro = ? for update",
                                      idAnaliseSinistro)
                                 .integer();
        // Only the move to Finalizado depends on the earlier status: from SeguroPago it is
        // refused, from CartaoEnviado it passes.
        require(idStatus != StatusSinistro::Finalizado || anterior == StatusSinistro::CartaoEnviado,
                "Esta OS não aguarda mais a confirmação da entrega do Cartão.");
        db.call("SPUfunAnalise_Status_descricao",
                {{"@idAnaliseSinistro", idAnaliseSinistro}, {"@idStatus", idStatus}, {"@dsDescricao", descricao}});
        db.call("SPIfunHistoricoAnaliseSinistro", {{"@idAnaliseSinistro", idAnaliseSinistro},
                                                   {"@idStatusAnterior", anterior},
                                                   {"@idStatusNovo", idStatus},
                                                   {"@dsHistorico", descricao},
                                                   {"@idUsuario", Geral.idUsuario}});
        transaction.commit();
    } catch (const DatabaseError&) {
        throw Refusal("Erro ao Gravar os Dados");
    }
}
