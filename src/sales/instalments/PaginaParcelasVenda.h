/*
 * Declares the page whose buttons act on whichever sale the context holds when they are clicked.
 */
#pragma once

#include "billing/instalments/ListaDeParcelas.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "sales/editor/ContextoVenda.h"

/// The instalments of a sale.
class PaginaParcelasVenda : public DetailPage {
public:
    explicit PaginaParcelasVenda(ContextoVenda& contexto);

    void refresh() override;

    const ListaDeParcelas lista;

private:
    void btnIncluiParcClick();
    void btnExcluiParcClick();
    void btnAlteraFormaPagamentoClick();
    void btnLinkPagamentosClick();

    // Held by reference, so the context must outlive the page.
    ContextoVenda& contexto;
};
