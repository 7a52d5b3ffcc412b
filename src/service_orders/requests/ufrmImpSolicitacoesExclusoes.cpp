/*
 * Prints the deletion requests of a chosen period and status. The preview calls MontaRelatorio,
 * which reads the filters at that moment, builds the query from them and hands the rows and the
 * filters' captions to the report layout.
 */
#include "service_orders/requests/ufrmImpSolicitacoesExclusoes.h"

TfrmImpSolicitacaoExclusoes::TfrmImpSolicitacaoExclusoes() : TfrmRelatorio("Solicitações de Exclusões")
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    setFilters(Row{periodo, cbbStatus, stretch()});
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// A granted request's order is gone: its answer says so, and the request keeps the order's number.
Report TfrmImpSolicitacaoExclusoes::MontaRelatorio() const
{
    // The answerer and the order are left joined, since a pending request lacks the first and a
    // granted one the second. Sorting by order before date keeps the requests of one order
    // together, oldest first.
    const Sql query = Sql(R"(
        select S.idSolicitacao, S.idOS, coalesce(O.cdOS, S.cdOS) as cdOS, S.dtSolicitacao, S.dsMotivo, PS.nmPessoa as Solicitante,
               coalesce(to_char(S.dtAtendida, 'DD/MM/YYYY'), '') as dtAtendida,
               coalesce(S.dsAtendimento, '') as dsAtendimento, coalesce(PA.nmPessoa, '') as Atendente, SS.nmStatus
        from funSolicitacao S
        join tbgPessoa PS on PS.idPessoa = S.idUsuarioSolicitacao
        join funStatusSolicitacao SS on SS.idStatus = S.idStatus
        left join tbgPessoa PA on PA.idPessoa = S.idUsuarioAtende
        left join funOS O on O.idOS = S.idOS
        where true)")
                          .add(periodo->where("S.dtSolicitacao"))
                          .add(cbbStatus->where("S.idStatus"))
                          .add("order by S.idOS, S.dtSolicitacao, S.idSolicitacao");
    return CriaRelatorio("SolicitacaoExclusao.fr3")
        .data("Solicitacao", consulta(query, "SolicitacaoExclusao.sql"))
        .set("Periodo", periodo->caption())
        .set("Status", "Status: " + cbbStatus->currentText());
}
