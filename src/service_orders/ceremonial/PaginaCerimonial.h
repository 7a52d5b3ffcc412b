#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "service_orders/ceremonial/ufrmEditaCerimonial.h"

class EditorOS;

/// The ceremonies booked for the ceremonial components of an order or a sale.
class PaginaCerimonial : public DetailPage {
public:
    /// `dono` names the order or the sale shown. A sale's list has boxes, which "Marcar todos" ticks.
    PaginaCerimonial(std::function<DonoDoCerimonial()> dono, bool comMarcas);

    void refresh() override { MontaCerimonial(); }

private:
    void MontaCerimonial();
    void mostraDepoisDe(const QString& feito);
    void btnIncluirCerimonialClick();
    void btnAlterarCerimonialClick();
    void btnExcluirCerimonialClick();

    const std::function<DonoDoCerimonial()> dono;
    Grid* lsvCerimonial = named("lsvCerimonial", grid()->keyedBy("idCerimonial"));
};

/// The page of the ceremonies booked for the order's ceremonial components.
void instalaCerimonial(EditorOS& editor);
