/*
 * Shows who answered a deletion request, when and with what text, in a read-only window filled on
 * opening.
 */
#include "service_orders/requests/ufrmExibeSolicitacao.h"

TfrmExibeSolicitacao::TfrmExibeSolicitacao(int idOS, int idVenda)
    : TfrmSimples("Solicitação De Exclusão"), idOS(idOS), idVenda(idVenda)
{
    edtIndeferir->setReadOnly(true);
    setContents(Column{Row{EdtDtOS, share(1, edtAtendente)}, edtIndeferir,
                       Row{stretch(), button("Fechar", "dialog-close", [this] { accept(); })}});
    preferredSize = {520, 0};
}

/// A request not yet answered has no answerer, and shows nothing.
void TfrmExibeSolicitacao::MontaSolicitacao()
{
    const bool daOS = idOS > 0;
    // The inner join on the answerer drops unanswered requests, and the order and limit keep the
    // newest of the rest. Table and column names go through Sql::name because SQL cannot bind them
    // as values.
    const Sql query(R"(
        select S.dtAtendida, btrim(S.dsAtendimento) as dsAtendimento, btrim(P.nmPessoa) as nmPessoa
        from ? S
        join tbgPessoa P on P.idPessoa = S.idUsuarioAtende
        where S.? = ?
        order by S.? desc
        limit 1)",
                    Sql::name(daOS ? "funSolicitacao" : "funSolicitacaoVenda"), Sql::name(daOS ? "idOS" : "idVenda"),
                    daOS ? idOS : idVenda, Sql::name(daOS ? "idSolicitacao" : "idSolicitacaoVenda"));
    if (const Record resposta = db.first(query))
        loadFields(this, resposta);
}
