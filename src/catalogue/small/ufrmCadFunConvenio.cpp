/*
 * Keeps the agreements in funConvenio, each with a name and a discount. The same two columns are
 * listed and edited, and the class adds no check of its own before saving.
 */
#include "catalogue/small/ufrmCadFunConvenio.h"

TfrmCadFunConvenio::TfrmCadFunConvenio() : TfrmCad_SP("Cadastro de Convênio do Exequor", "idConvenio")
{
    setTable("funConvenio");
    addSearch(contem("Nome do Convênio", "nmConvenio"));
    dbg->setColumns(
        {{"nmConvenio", "Nome do Convênio", 400}, {"vlPercentualDesconto", "Valor do Desconto", 100, Format::money}});
    setFields(Row{text("Nome do Convênio", "nmConvenio", 50), money("Valor do Desconto", "vlPercentualDesconto")});
}

Sql TfrmCadFunConvenio::MontaQry(bool PreencherCampos) const
{
    // The idle condition lets further ones be appended with "and".
    return lista(Sql("select idConvenio, nmConvenio, vlPercentualDesconto from funConvenio where true"),
                 PreencherCampos, "idConvenio", "nmConvenio nulls first");
}
