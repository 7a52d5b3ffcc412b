/*
 * Declares the page for a sale's component lines: a checkable grid keyed by idComponenteVenda,
 * labels for subtotal and total, and a handler for each action on the lines. It holds the shared
 * ContextoVenda by reference, so that object must outlive the page.
 */
#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "sales/editor/ContextoVenda.h"

/// What was sold, and its total.
class PaginaComponentesVenda : public DetailPage {
public:
    explicit PaginaComponentesVenda(ContextoVenda& contexto);

    void refresh() override;

private:
    void marcaUnidos();

    void btnIncluirComponenteClick();
    void btnExcluirComponenteClick();
    void btnDescontoClick();
    void btnComissionarClick();
    void btnGerarParcelasClick();
    void lsvComponentesDblClick();

    ContextoVenda& contexto;

    Grid* lsvComponentes = named("lsvComponentes", grid()->keyedBy("idComponenteVenda")->checkable());
    QLabel* LblSubTotal = named("LblSubTotal", label());
    QLabel* LblTotal = named("LblTotal", heading());
};
