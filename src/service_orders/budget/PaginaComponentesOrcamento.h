#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "service_orders/budget/ContextoOrcamento.h"
#include "service_orders/components/PainelTotais.h"

/// "Componentes": what the budget supplies, with its discounts, and what is left to pay.
class PaginaComponentesOrcamento : public DetailPage {
public:
    explicit PaginaComponentesOrcamento(ContextoOrcamento& contexto);

    void refresh() override;

private:
    /// However the action ends, the budget is then shown as it is stored.
    Handler recarregando(void (PaginaComponentesOrcamento::*action)());
    int exigeOrcamento(const QString& mensagem) const;

    void btnIncluirComponenteClick();
    void btnDescontoCompClick();
    void btnExcluirComponenteClick();

    ContextoOrcamento& contexto;

    Grid* lsvComponentes = named("lsvComponentes", grid()->keyedBy("idComponenteOrcamento")->lines(8));
    PainelTotais* totais = new PainelTotais;
};
