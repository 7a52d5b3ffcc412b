/*
 * Narrows the order search to orders that have agreements, by adding to the condition and the
 * columns of the base finder.
 */
#include "agreements/debt/ufrmLocalizaOSResgate.h"

TfrmLocalizaOSResgate::TfrmLocalizaOSResgate()
    : TfrmLocalizaOS(SomenteOS, "Localizar Ordem de Serviço e Resgate de Promissórias")
{
    rgExequor->hide();
    cmbLocalizaPor->setItemText(Codigo, "Código da OS");
    cmbLocalizaPor->selectKey(Contrato);
    dbg->setColumns(colunas(false));
    preferredSize = {860, 0};
}

Sql TfrmLocalizaOSResgate::condicao(bool vendas) const
{
    // The subquery, unlike a join, keeps one row per order however many agreements it has.
    return TfrmLocalizaOS::condicao(vendas).add("and OS.idOS in (select idOS from funAcordoOS)");
}

/// A document is shown only when it is what was searched by.
std::vector<GridColumn> TfrmLocalizaOSResgate::colunas(bool vendas) const
{
    std::vector<GridColumn> todas = TfrmLocalizaOS::colunas(vendas);
    std::erase_if(todas, [this](const GridColumn& coluna) {
        return (coluna.field == "cdCPF" && modo() != CPF) || (coluna.field == "cdCNPJ" && modo() != CNPJ);
    });
    return todas;
}
