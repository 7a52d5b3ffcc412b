/*
 * Prints how grave and tomb costs are apportioned between a debited branch and a counterpart,
 * reading a ready-made view of the finance schema. The "De" list offers just the branches found on
 * debit accounts, while the "Para" list comes from the general branch list. MontaRelatorio filters
 * the view by both and by the order date.
 */
#include "reports/financial/costs/ufrmImpRateioCovasTumulos.h"

namespace {

/// The branches that are the business unit of a debit account of the finance system's entries.
FilterList filiaisDebitadas()
{
    // A branch may be debited by many entries, so distinct keeps it from being offered repeatedly.
    // The closing "where true" lets further conditions be appended with "and".
    return {Sql(R"(select distinct FI.idFilial, FI.nmFilial
                   from dbTARVEL.gfnLANCAMENTO L
                   join dbTARVEL.gfnUNIDADENEGOCIO UN on UN.idUNIDADENEGOCIO = L.idCONTADEBITO
                   join tbgFilial FI on FI.idFilial = UN.idFilial
                   where true)")};
}

} // namespace

TfrmImpRateioCovasTumulos::TfrmImpRateioCovasTumulos()
    : TfrmRelatorio("Relatório de Rateio de Covas e Túmulos"),
      cmbDe(comboFilter("De:", "--  TODAS AS FILIAIS  --", filiaisDebitadas()))
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    setFilters(Column{Group{"Informe o período:", Row{periodo, stretch()}}, cmbDe, cmbPara, stretch()});
    preferredSize = {460, 0};
    addPreview({Export::pdf, Export::rtf, Export::jpeg}, [this] { return MontaRelatorio(); });
}

Report TfrmImpRateioCovasTumulos::MontaRelatorio() const
{
    const Sql qry = Sql(R"(
        select V.cdOS, V.dtOS, V.vlPago, V.ValorLancamento, V.De, V.Para
        from dbTARVEL.vwrateioCovaTumulo V
        where true)")
                        .add(cmbDe->where("V.FilialDe"))
                        .add(cmbPara->where("V.FilialPara"))
                        .add(periodo->where("V.dtOS"))
                        .add("order by V.cdOS, V.dtOS, V.idRateio");
    return CriaRelatorio("RateioCovaTumulo.fr3")
        .data("frxDBDataset1", db.query(qry))
        .set("De", "De: " + cmbDe->currentText())
        .set("Para", "Para: " + cmbPara->currentText())
        .set("Periodo", periodo->caption());
}
