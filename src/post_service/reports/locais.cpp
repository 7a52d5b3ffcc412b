/*
 * Links three filters and turns their choices into one SQL fragment. A regional narrows both lists
 * below it, and an administrative branch narrows the branches further. A query that uses where()
 * must give the alias F to a table with all three ids.
 */
#include "post_service/reports/locais.h"

#include "reports/frame/listas.h"

LocaisPosServico::LocaisPosServico(const FilterList& filiais)
    : cbbRegional(comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais())),
      cbbFilialAdm(comboFilter("Filial Administrativa:", "-- TODAS AS FILIAIS ADM --", listaFiliaisAdm())),
      cbbFilial(comboFilter("Filial:", "-- TODAS AS FILIAIS --", filiais))
{
    cbbFilialAdm->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
}

Sql LocaisPosServico::where() const
{
    return Sql("? ? ?", cbbRegional->where("F.idRegional"), cbbFilialAdm->where("F.idFilialAdministrativa"),
               cbbFilial->where("F.idFilial"));
}
