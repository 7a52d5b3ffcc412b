/*
 * Edits discounts by debt period in years, each with a minimum number of days. The base form does
 * the editing and saving, while this class supplies the table, search, fields and query; the list
 * is ordered by the period, which is also what the search takes.
 */
#include "catalogue/components/ufrmCadDescontoAcordoOS.h"

TfrmCadDescontoAcordoOS::TfrmCadDescontoAcordoOS()
    : TfrmCad_SP("Cadastro de Desconto Acordo OS por Ano", "idDescontoAcordoOS")
{
    setTable("funDescontoAcordoOS");
    addSearch(porNumero("Período(Anos)", "nnPeriodoDivida"));
    dbg->setColumns({{"qtdDiasMinimo", "Qtd. Dias Mínimo", 200},
                     {"nnPeriodoDivida", "Período Dívida(Ano)", 200},
                     {"prDesconto", "Desconto(%)", 200}});
    setFields(Row{integer("Qtd. Dias Mínimo*", "qtdDiasMinimo"), integer("Período (Ano)", "nnPeriodoDivida"),
                  money("Desconto (%)*", "prDesconto")});
}

Sql TfrmCadDescontoAcordoOS::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select * from funDescontoAcordoOS where true"), PreencherCampos, "idDescontoAcordoOS",
                 "nnPeriodoDivida", 30);
}
