/*
 * Keeps the types of deceased in funTipoFalecido, under three access rights of its own. A type is
 * only a name, which is searched, listed and edited.
 */
#include "catalogue/small/ufrmCadTipoFalecido.h"

TfrmCadTipoFalecido::TfrmCadTipoFalecido() : TfrmCad_SP("Cadastro Tipo de Falecido", "idTipoFalecido")
{
    setTable("funTipoFalecido");
    setRights(102041201, 102041202, 102041205);
    addSearch(contem("Tipo", "nmTipoFalecido"));
    dbg->setColumns({{"nmTipoFalecido", "Tipo de Falecido", 350}});
    setFields(text("Tipo de Falecido", "nmTipoFalecido", 50)->shownTrimmed());
}

Sql TfrmCadTipoFalecido::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idTipoFalecido, nmTipoFalecido from funTipoFalecido where true"), PreencherCampos,
                 "idTipoFalecido", "nmTipoFalecido nulls first");
}
