/*
 * Edits the groups that sub-components can be placed in. The base form handles the record, and
 * this class supplies the rights, search, fields and query.
 */
#include "catalogue/components/ufrmCadGrupoComponente.h"

TfrmCadGrupoComponente::TfrmCadGrupoComponente() : TfrmCad_SP("Grupos de Componentes", "idGrupoComponente")
{
    setTable("funGrupoComponente");
    setRights(102041001, 102041002, 102041005);
    addSearch(contem("Nome do Grupo", "nmGrupoComponente"));
    dbg->setColumns(
        {{"nmGrupoComponente", "Grupo", 180}, {"dsGrupoComponente", "Descrição", 340}, {"Unico", "Único", 60}});
    setFields(Column{Row{text("Nome", "nmGrupoComponente", 30)->shownTrimmed(), flag("Único", "flUnico")},
                     text("Descrição", "dsGrupoComponente", 70)->shownTrimmed()});
}

Sql TfrmCadGrupoComponente::MontaQry(bool PreencherCampos) const
{
    // The star brings flUnico for the check box, while the extra column gives the grid SIM or NÃO;
    // a null flag shows as NÃO.
    const Sql select(
        "select *, case when flUnico then 'SIM' else 'NÃO' end as Unico from funGrupoComponente where true");
    return lista(select, PreencherCampos, "idGrupoComponente", "nmGrupoComponente nulls first");
}
