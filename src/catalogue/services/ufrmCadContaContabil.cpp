/*
 * Sets up the registry of accounting accounts: its two searches, its grid, its fields and the
 * query that feeds them, all over finContaContabil.
 */
#include "catalogue/services/ufrmCadContaContabil.h"

TfrmCadContaContabil::TfrmCadContaContabil() : TfrmCad_SP("Conta Contábil", "idConta")
{
    setTable("finContaContabil");
    addSearch(contem("Codigo", "cdConta"));
    addSearch(contem("Descrição", "dsConta"));
    dbg->setColumns({{"cdConta", "Código", 120}, {"dsConta", "Descrição", 400}});
    setFields(Row{sized(20, text("Código", "cdConta", 30)), text("Descrrição", "dsConta", 150)});
}

Sql TfrmCadContaContabil::MontaQry(bool PreencherCampos) const
{
    // The "where true" leaves a clause that further conditions can be joined to with "and".
    return lista(Sql("select idConta, cdConta, dsConta from finContaContabil where true"), PreencherCampos, "idConta",
                 "cdConta nulls first");
}
