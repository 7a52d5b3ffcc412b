/*
 * Lists the write-off windows that the billing area offers, pairing each window class with its
 * caption and number.
 */
#include "billing/area.h"

#include "billing/writeoffs/ufrmBaixaParcelasVenda.h"
#include "billing/writeoffs/ufrmBaixaRetroativa.h"

Area billingArea()
{
    const QString hidden;
    return {{
        entry<TfrmBaixaRetroativa>("Financeiro", "Baixa Retroativa", 102031040),
        entry<TfrmBaixaParcelasVenda>(hidden, "Baixar Parcelas da Venda", 113052114),
    }};
}
