/*
 * Supplies the SQL behind the filter lists that the ceremonial report forms share, and turns a
 * combo's choice into a query argument. The lists end in `where true`, so a condition can be
 * appended with `and`, and their aliases G and F must stay, because the forms name them when one
 * filter follows another.
 */
#include "ceremonial/reports/listas.h"

FilterList listaRegionaisDeServico()
{
    return {Sql(R"(select R.idRegional, R.nmRegional
                   from tbgRegional R join cerGerenteServico G on G.idRegional = R.idRegional
                   where true)")};
}

FilterList listaFiliaisAdmServidas()
{
    // An administrative branch joins once for each served branch under it, so without `distinct`
    // one with three such branches would be listed three times.
    return {Sql(R"(select distinct A.idFilialAdministrativa, A.nmFilialAdministrativa
                   from tbgFilialAdministrativa A
                   join tbgFilial F on F.idFilialAdministrativa = A.idFilialAdministrativa
                   join cerGerenteServicoFilial GF on GF.idFilial = F.idFilial
                   join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
                   where true)")};
}

FilterList listaFiliaisServidas()
{
    return {Sql(R"(select F.idFilial, F.nmFilial
                   from tbgFilial F
                   join cerGerenteServicoFilial GF on GF.idFilial = F.idFilial
                   join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
                   where true)")};
}

Value chaveOuNulo(const KeyFilter* filtro)
{
    const QList<int> chaves = filtro->keys();
    return chaves.isEmpty() ? Null : Value(chaves.first());
}
