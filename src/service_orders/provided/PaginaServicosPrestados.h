/*
 * Declares the page that lists an order's provided services and lets the user add, change, delete
 * and track them. The page keeps a reference to the order context, not a copy, so the context must
 * outlive it.
 */
#pragma once

#include "service_orders/editor/EditorOS.h"

/// Who went, in which car, how far: the services that staff, vehicles and outside providers performed for the order.
class PaginaServicosPrestados : public DetailPage {
public:
    explicit PaginaServicosPrestados(ContextoOS& contexto);

    void refresh() override { MontaServicoPrestadoOS(); }

private:
    void MontaServicoPrestadoOS();
    void mostraFilialPrestadora();
    Handler recarregando(void (PaginaServicosPrestados::*action)());

    void btnIncluirServicoClick();
    void btnAlterarServicoClick();
    void btnExcluirServicoClick();
    void btnRastreamentoDeTransladoClick();
    void lvlTrasladoDblClick();

    ContextoOS& contexto;

    Grid* lvlTraslado = named("lvlTraslado", grid()->keyedBy("idServicoPrestadoOS")->lines(5));
    DisplayField* txtTransladoKgTotal1 = named("txtTransladoKgTotal1", sized(10, shown("Km Total Traslado")));
    QLabel* lblFilialPrestadora = named("lblFilialPrestadora", label());
    // Null until the constructor creates the button; lvlTrasladoDblClick dereferences it.
    QPushButton* btnAlterarServico = nullptr;
};

void instalaServicosPrestados(EditorOS& editor);
