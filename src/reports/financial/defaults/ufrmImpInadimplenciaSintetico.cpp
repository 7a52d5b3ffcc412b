/*
 * Sums the overdue instalments by branch in one statement, while the inherited class supplies the
 * filters and the source of each part. The preview calls MontaRelatorio, which gives each part its
 * own sums, joins the three and passes the rows with the template's name to the base class.
 */
#include "reports/financial/defaults/ufrmImpInadimplenciaSintetico.h"

TfrmImpInadimplenciaSintetico::TfrmImpInadimplenciaSintetico()
    : TfrmImpInadimplenciaOSVenda({.titulo = "Inadimplência Sintético",
                                   .coordenadores = "TODO OS COORDENADORES",
                                   .filiais = "-- SEM FILTRO POR FILIAL DE DESTINO --",
                                   .dataInicialInvalida = "A data inicial é inválida",
                                   .dataFinalInvalida = "A data final é inválida",
                                   .datas = Preset::today})
{
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// Without the people, so an order with no deceased is counted here though the analytic list leaves it out.
Report TfrmImpInadimplenciaSintetico::MontaRelatorio() const
{
    const auto somas = [](const char* fonte, const char* tipo) {
        return Sql(R"(FL.nmFilial, sum(?.vlParcelas) as vlParcelas, sum(?.vlPagas) as vlPagas,
                      sum(?.qtParcelas) as qtParcelas, sum(?.qtPagas) as qtPagas, count(*) as qtOSVenda, ? as dsTipo)",
                   Sql(fonte), Sql(fonte), Sql(fonte), Sql(fonte), QString(tipo));
    };
    // Both order parts are labelled OS, so a branch can have two OS lines as well as its VENDA
    // line. The outer select lets one order by sort all three.
    const Sql qry(R"(select * from (? group by FL.nmFilial union all ? group by FL.nmFilial
                                    union all ? group by FL.nmFilial) X
                     order by nmFilial, dsTipo)",
                  comAcordo(somas("O", "OS"), {}), semAcordo(somas("O", "OS"), {}), vendas(somas("V", "VENDA"), {}));
    // The class name is needed, as the method without arguments hides the inherited one.
    return TfrmImpInadimplenciaOSVenda::MontaRelatorio("InadimplenciaSintetico.fr3", db.query(qry));
}
