/*
 * Sets up the shared registration form for one table: it declares the key, search, grid column and
 * single field, and supplies the list query, in which subjects without a name come first.
 */
#include "post_service/notes/ufrmCadTipoAssunto.h"

TfrmCadTipoAssunto::TfrmCadTipoAssunto() : TfrmCad_SP("Cadastro de Tipos de Assunto", "idTipoAssunto")
{
    setTable("funTipoAssunto");
    addSearch(contem("Tipo de Assunto", "nmTipoAssunto"));
    dbg->setColumns({{"nmTipoAssunto", "Tipo Assunto", 250}});
    setFields(edtTipo);
}

Sql TfrmCadTipoAssunto::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idTipoAssunto, nmTipoAssunto from funTipoAssunto where true"), PreencherCampos,
                 "idTipoAssunto", "nmTipoAssunto nulls first");
}
