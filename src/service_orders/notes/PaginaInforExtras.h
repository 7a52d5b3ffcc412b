/*
 * Declares the page that lists an order's notes and questionnaire runs. The editor calls refresh()
 * to fill both lists from the context's order; the private handlers act on the current line of one
 * of them.
 */
#pragma once

#include "service_orders/editor/EditorOS.h"

/// "Infor. Extras": the family's praise and complaints, and the runs of the order's questionnaire.
class PaginaInforExtras : public DetailPage {
public:
    explicit PaginaInforExtras(ContextoOS& contexto);

    void refresh() override;

private:
    void MontaInforExtra();
    void MontaPosServico();
    void btnIncluirElogioReclamacaoClick();
    void btnAlterarElogioReclamacaoClick();
    void btnExcluirElogioReclamacaoClick();
    void lstInforExtrasDblClick();
    void btnScriptClick();
    void lvObservacoesInforExtrasDblClick();

    // Held by reference, so the context must outlive the page.
    ContextoOS& contexto;
    Grid* lstInforExtras = named("lstInforExtras", grid()->keyedBy("idInforExtra"));
    Grid* lvObservacoesInforExtras = named("lvObservacoesInforExtras", grid()->keyedBy("idRegistroPosServico"));
};
