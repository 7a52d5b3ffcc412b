#include "ceremonial/reports/ufrmImpComissaoGestaoCerimonial.h"

#include "ceremonial/reports/listas.h"

TfrmImpComissaoGestaoCerimonial::TfrmImpComissaoGestaoCerimonial()
    : TfrmRelatorio("Relatório de Premiação Cerimonial Gestão"),
      cbbRegional(comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionaisDeServico())),
      cbbFilial(comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliaisServidas()))
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    cbbFilial->follows(cbbRegional, "G.idRegional");
    setFilters(Column{periodo, cbbRegional, cbbFilial});
    preferredSize = {520, 0};
    addPreview({Export::xls, Export::rtf, Export::pdf}, [this] { return MontaRelatorio(); });
}

/// The management earns a tenth of the result, rounded to the cent half away from zero, and loses it too when the
/// result is negative. A branch whose staff shares are unknown has no result.
Report TfrmImpComissaoGestaoCerimonial::MontaRelatorio() const
{
    const Sql query(R"(
        select R.*, round(R.vlTotal * 0.1, 2) as vlGestao
        from fnResultadoCerimonial(?::date, ?::date, ?::integer, ?::integer) R)",
                    periodo->first(), periodo->last(), chaveOuNulo(cbbRegional), chaveOuNulo(cbbFilial));
    return CriaRelatorio("ComissaoCerimonialGestao.fr3")
        .data("Relatorio", consulta(query, "ComissaoGestaoCerimonial_MontaRelatorio.sql"))
        .set("Regional", cbbRegional->currentText())
        .set("Filial", cbbFilial->currentText())
        .set("Periodo", periodo->caption());
}
