/*
 * Keeps the types of allowance in funTipoAjudaCusto. A type is only a name, used alike for the
 * search, the grid and the field.
 */
#include "catalogue/small/ufrmCadTipoAjudaDeCusto.h"

TfrmCadTipoAjudaDeCusto::TfrmCadTipoAjudaDeCusto() : TfrmCad_SP2("Tipos de Ajuda de Custo", "idTipo")
{
    setTable("funTipoAjudaCusto");
    addSearch(contem("Tipo de ajuda de custo", "nmTipo"));
    dbg->setColumns({{"nmTipo", "Tipo de Ajuda de Custo", 350}});
    setFields(text("Tipo de Ajuda de Custo", "nmTipo", 100));
}

Sql TfrmCadTipoAjudaDeCusto::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idTipo, nmTipo from funTipoAjudaCusto where true"), PreencherCampos, "idTipo",
                 "nmTipo nulls first");
}
