/*
 * Lists the deceased of a period's orders who have a type of retirement, together with the
 * requester of each order. The constructor lays out the filters and hands `MontaRelatorio` to the
 * preview button, which calls it on each click, so the query and the captions both come from the
 * choices of that moment.
 */
#include "reports/operational/advisory/ufrmImpAposentadoria.h"

#include "reports/operational/advisory/telefones.h"

TfrmImpAposentadoria::TfrmImpAposentadoria() : TfrmRelatorio("Relatório por Tipo de Aposentadoria")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    setFilters(Column{periodo, cbbFilial, cbbAposentadoria, chkFiltroTelefone});
    preferredSize = {420, 240};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// The order's destination branch; the phone filter looks at the requester's phones.
Report TfrmImpAposentadoria::MontaRelatorio() const
{
    // The inner join to the retirement type is what restricts the list to people who have one. The
    // contract is joined with `left`, so an order without one stays, with an empty number. `where
    // true` lets each filter append its "and ..." or nothing, and the order by has to be added
    // last.
    const Sql query = Sql(R"(
        select F.nmFilial, O.cdOS, to_char(O.dtOS, 'DD/MM/YYYY') as dtOS, C.cdContrato, P.nmPessoa,
               formatarCPF(PF.cdCPF) as cdCPF,
               coalesce(P.cdTelefones, '') || '   ' || coalesce(P.cdFoneSMS, '') as Contato, TA.nmTipoAposentadoria,
               PS.nmPessoa as solicitante,
               coalesce(PS.cdTelefones, '') || '   ' || coalesce(PS.cdFoneSMS, '') as ContatoSolic,
               PS.cdTelefones as cdTelefonesSolicitante, PS.cdFoneSMS as cdFoneSMSSolicitante
        from funOS O
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
        join tbgTipoAposentadoria TA on TA.idTipoAposentadoria = PF.idTipoAposentadoria
        left join cntContrato C on C.idContrato = O.idContrato
        join tbgPessoa PS on PS.idPessoa = O.idPessoaSolicitante
        join tbgFilial F on F.idFilial = O.idFilialDestino
        where true)")
                          .add(periodo->where("O.dtOS"))
                          .add(comTelefone(chkFiltroTelefone->isChecked(), "PS.cdTelefones", "PS.cdFoneSMS"))
                          .add(cbbFilial->where("F.idFilial"))
                          .add(cbbAposentadoria->where("PF.idTipoAposentadoria"))
                          .add("order by F.nmFilial, O.dtOS, O.cdOS");
    // With nothing chosen the captions show the catch-all, as in "Filial: -- TODAS AS FILIAIS --".
    return CriaRelatorio("Aposentadoria.fr3")
        .data("Relatorio", consulta(query, "DPVAT_AposentadoriaPorMorte.sql"))
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("Tipo", "Aposentadoria: " + cbbAposentadoria->currentText())
        .set("Periodo", periodo->caption());
}
