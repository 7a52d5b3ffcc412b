#pragma once

#include "billing/instalments/parcelas.h"
#include "core/forms/ufrmSimples.h"

/// Offers every way of paying an order. It writes nothing: after OK the opener bills `Parcelas`.
class TfrmPlanoDePagamento : public TfrmSimples {
public:
    TfrmPlanoDePagamento(QDate dtOS, Decimal vlTotalOS, bool flAssociado);

    std::vector<TParcela> Parcelas;
    /// The chosen payment form needs the payer's CPF.
    bool flExigeCPF = false;

private:
    void FormShow() override;
    void btnCalcularClick();
    void montaOfertas();
    void btnVerParcelasClick();

    QDate dtOS;
    Decimal vlTotalOS;
    bool flAssociado;
    LimitesDeBoleto limites;

    TFloatEdt* edtVlEntrada = money("Entrada");
    QLabel* lblAviso = boldLabel({}, Qt::darkRed);
    Grid* lsvFormaDePagamento = grid()->keyedBy("idOferta")->lines(15);
};
