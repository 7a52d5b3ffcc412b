/*
 * Prints the orders picked by a period, a status, a region and two branches through the
 * MonitoramentoOS.fr3 layout. The constructor lays out the filters and registers MontaRelatorio as
 * the source of the preview; MontaRelatorio then runs the query from MontaQRY. Both methods read
 * the same filter controls when the report is built, so the headings describe the rows beneath
 * them.
 */
#include "reports/operational/orders/ufrmImpMonitoramentoOS.h"

TfrmImpMonitoramentoOS::TfrmImpMonitoramentoOS() : TfrmRelatorio("Monitoramento de OS")
{
    CmbFilialPrestadora->follows(cbbRegiao, "idRegional");
    CmbFilialRecebedora->follows(cbbRegiao, "idRegional");
    setFilters(Column{periodo, cbbRegiao, CmbFilialPrestadora, CmbFilialRecebedora, cbbStatus});
    preferredSize = {420, 330};
    addPreview({Export::pdf, Export::xls}, [this] { return MontaRelatorio(); });
}

Report TfrmImpMonitoramentoOS::MontaRelatorio() const
{
    return CriaRelatorio("MonitoramentoOS.fr3")
        .data("Principal", db.query(MontaQRY()))
        .set("Regional", cbbRegiao->currentText())
        .set("FiltroPrestadora", CmbFilialPrestadora->currentText())
        .set("FiltroRecebedora", CmbFilialRecebedora->currentText())
        .set("txtDtInicial", periodo->start->text())
        .set("txtDtFinal", periodo->end->text());
}

/// The region narrows both lists of branches, but it is that of the providing branch that bounds the orders.
Sql TfrmImpMonitoramentoOS::MontaQRY() const
{
    // The text ends in "where true" so that the conditions added after it can be chained on. The
    // joins are inner, so an order lacking either branch or its status is not listed.
    return Sql(R"(
        select OS.idOS, OS.dtOS, OS.cdOS, FR.nmFilial as Recebedora, FP.nmFilial as Prestadora, S.nmStatusOS,
               OS.idFilialDestino, OS.idFilialCadastro
        from funOS OS
        join tbgFilial FR on FR.idFilial = OS.idFilialDestino
        join tbgFilial FP on FP.idFilial = OS.idFilialCadastro
        join funStatusOS S on S.idStatusOS = OS.idStatusOS
        where true)")
        .add(periodo->where("OS.dtOS"))
        .add(cbbStatus->where("OS.idStatusOS"))
        .add(cbbRegiao->where("FP.idRegional"))
        .add(CmbFilialPrestadora->where("OS.idFilialCadastro"))
        .add(CmbFilialRecebedora->where("OS.idFilialDestino"))
        .add("order by OS.dtOS desc, OS.cdOS desc");
}
