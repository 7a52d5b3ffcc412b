/*
 * Keeps the auxiliary items of funItemAuxiliar, each just a name. The one field and the one grid
 * column share nmItemAuxiliar, which the query must therefore select.
 */
#include "catalogue/small/ufrmCadItemAuxiliar.h"

TfrmCadItemAuxiliar::TfrmCadItemAuxiliar() : TfrmCad_SP("Cadastro de Itens Auxiliares", "idItemAuxiliar")
{
    setTable("funItemAuxiliar");
    addSearch(contem("Nome do Item", "nmItemAuxiliar"));
    dbg->setColumns({{"nmItemAuxiliar", "Nome", 350}});
    setFields(text("Nome do Item", "nmItemAuxiliar", 100)->shownTrimmed());
}

Sql TfrmCadItemAuxiliar::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idItemAuxiliar, nmItemAuxiliar from funItemAuxiliar where true"), PreencherCampos,
                 "idItemAuxiliar", "nmItemAuxiliar nulls first");
}
