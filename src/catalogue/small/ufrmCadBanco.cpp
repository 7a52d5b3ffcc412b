/*
 * Lists, searches and edits the banks in funBanco, each with a name and a code.
 */
#include "catalogue/small/ufrmCadBanco.h"

TfrmCadBanco::TfrmCadBanco() : TfrmCad_SP("Cadastros de Bancos", "idBanco")
{
    setTable("funBanco");
    addSearch(comecaCom("Nome", "nmBanco"));
    dbg->setColumns({{"nmBanco", "Banco", 350}, {"cdCodigo", "Cód. Banco", 100}});
    setFields(Row{edtBanco, edtCodigo});
}

Sql TfrmCadBanco::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idBanco, nmBanco, cdCodigo from funBanco where true"), PreencherCampos, "idBanco",
                 "nmBanco nulls first", 30);
}

void TfrmCadBanco::ValidaCampos()
{
    // Only the name is checked here; the code may be left blank, and is then sent as null.
    require(!edtBanco->isBlank(), "Informe o Nome do Banco!", edtBanco);
}
