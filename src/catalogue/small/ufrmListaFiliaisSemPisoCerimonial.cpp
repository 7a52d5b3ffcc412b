/*
 * Lists the branches linked to a service manager with their ceremonial floor value, narrowed by a
 * filter that reloads the grid.
 */
#include "catalogue/small/ufrmListaFiliaisSemPisoCerimonial.h"

TfrmListaFiliaisSemPisoCerimonial::TfrmListaFiliaisSemPisoCerimonial() : TfrmSimples("Lista Filiais")
{
    setContents(Column{heading("FILIAIS SEM PISO DEFINIDOS"), filtro->onChosen([this] { montaLista(); }), filiais});
}

void TfrmListaFiliaisSemPisoCerimonial::montaLista()
{
    Sql query(R"(
        select F.nmFilial, coalesce(F.vlPisoCerimonial, 0) vlPiso
        from cerGerenteServicoFilial G
        join tbgFilial F using (idFilial))");
    // A null floor counts as 0 here and in the grid. "Todas" adds neither condition.
    query.addIf(filtro->index() == SemPiso, "where coalesce(F.vlPisoCerimonial, 0) = 0");
    query.addIf(filtro->index() == ComPiso, "where F.vlPisoCerimonial > 0");
    filiais->setRows(db.query(query.add("order by F.nmFilial")));
}
