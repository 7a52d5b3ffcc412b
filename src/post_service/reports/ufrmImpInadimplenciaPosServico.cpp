/*
 * Prints the orders whose contract fell behind after the service. The constructor lays out the
 * period and place filters and ties the preview to MontaRelatorio, which runs the query of
 * MontaQry and hands its rows to the report. The filters both narrow the query and supply the
 * headings, so page and rows describe one choice.
 */
#include "post_service/reports/ufrmImpInadimplenciaPosServico.h"

TfrmImpInadimplenciaPosServico::TfrmImpInadimplenciaPosServico() : TfrmRelatorio("Inadimplência - Pós-Serviço")
{
    closesOnEscape = false;
    setFilters(Column{Row{periodo, stretch()}, Row{locais.cbbRegional, locais.cbbFilialAdm, locais.cbbFilial}});
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The place is the contract's branch, not the order's. An empty end date bounds nothing.
Sql TfrmImpInadimplenciaPosServico::MontaQry() const
{
    // An order of 10 January has 10 April as its limit: a first overdue date of 10 April is left
    // out, 11 April is listed. The lateral join yields at most one row per order, and drops an
    // order whose contract has no row in the view.
    return Sql(R"(
        select R.nmRegional, F.nmFilial, OS.cdOS, C.cdContrato, OS.dtOS, Q.QtdVencidas, Q.vlDivida, Q.PrimeiraVencida
        from funOS OS
        join cntContrato C on C.idContrato = OS.idContrato
        join tbgFilial F on F.idFilial = C.idFilial
        join tbgRegional R on R.idRegional = F.idRegional
        cross join lateral (select * from vwQtdFaturaAbertaContrato where idContrato = C.idContrato limit 1) Q
        where Q.PrimeiraVencida::date > (OS.dtOS + interval '3 months')::date ? ?
        order by R.nmRegional, F.nmFilial, OS.dtOS, OS.cdOS)",
               periodo->where("OS.dtOS"), locais.where());
}

Report TfrmImpInadimplenciaPosServico::MontaRelatorio() const
{
    Report report = CriaRelatorio("InadimplenciaPosServico.fr3");
    return report.data("Inadimplencias", consulta(MontaQry(), "InadimplenciaPosServico.SQL"))
        .set("Periodo", periodo->caption("Período De %1 Até %2"))
        .set("Regional", "Regional: " + locais.cbbRegional->currentText())
        .set("FilialAdm", "Filial Adm: " + locais.cbbFilialAdm->currentText())
        .set("Filial", "Filial: " + locais.cbbFilial->currentText());
}
