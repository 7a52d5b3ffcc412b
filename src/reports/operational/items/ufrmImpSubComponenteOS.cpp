/*
 * Prints one row for each sub-component on the orders that pass the period, regional and branch
 * filters, with the stock status of that sub-component. The constructor lays out the filters and
 * registers MontaRelatorio as the preview's source, so the query is built from the filter values
 * at the time of the preview. The same filters also supply the header texts.
 */
#include "reports/operational/items/ufrmImpSubComponenteOS.h"

TfrmImpSubComponenteOS::TfrmImpSubComponenteOS() : TfrmRelatorio("Sub-Componente da OS")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    setFilters(Column{periodo, cbbRegional, cbbFilialAdm, cbbFilial});
    preferredSize = {420, 260};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// `vlVenda` is the value of the whole parent line: its quantity times its unit value, less its discount.
Report TfrmImpSubComponenteOS::MontaRelatorio() const
{
    // A parent line of 2 units at 100 with a discount of 30 has a vlVenda of 170. That value
    // repeats on each of its sub-component rows, so adding up the column would count it several
    // times; idComponenteOS tells which rows share a parent line. The "where true" lets each
    // filter append its own "and" condition.
    const Sql query = Sql(R"(
        select O.cdOS, O.dtOS, FP.nmFilial, C.nmComponente, SC.qtSubComponenteOs as qtSubComponenteOS,
               CS.nmComponente as nmSubComponente, CO.qtComponente * CO.vlComponente - CO.vlDesconto as vlVenda,
               case when SC.idMovimento is null then 'NAO' else 'SIM' end as ItemBaixado, CO.idComponenteOS
        from funOS O
        join tbgFilial FP on FP.idFilial = O.idFilialCadastro
        join funComponenteOs CO on CO.idOS = O.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        join funSubComponenteOs SC on SC.idComponenteOS = CO.idComponenteOS
        join vwComponente CS on CS.idComponente = SC.idSubComponente
        where true)")
                          .add(periodo->where("O.dtOS"))
                          .add(cbbRegional->where("FP.idRegional"))
                          .add(cbbFilialAdm->where("FP.idFilialAdministrativa"))
                          .add(cbbFilial->where("FP.idFilial"))
                          .add("order by FP.nmFilial, O.cdOS, C.nmComponente, CS.nmComponente, SC.idSubComponenteOs");
    return CriaRelatorio("OS_subComponentes.fr3")
        .data("Lista", db.query(query))
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("FilialAdm", "Filial Adm: " + cbbFilialAdm->currentText())
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("Periodo", periodo->caption("OS De:  %1   até   %2"));
}
