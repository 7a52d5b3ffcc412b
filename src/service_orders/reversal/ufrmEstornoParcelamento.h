#pragma once

#include "core/forms/ufrmSimples.h"

/// Reverses the write-off of the last paid instalment of an order or a sale, with the reason for it.
class TfrmEstornoParcelamento : public TfrmSimples {
public:
    TfrmEstornoParcelamento();

    /// What is shown: the key of an order, or with TipoVenda that of a sale.
    int idOs = 0, idVenda = 0;
    bool TipoVenda = false;

private:
    void FormShow() override { btnOutraOsClick(); }
    void btnOutraOsClick();
    bool MontaQRY();
    void MontaQryParcelas();
    void btnEstornoClick();

    QLabel* lblOsNome = named("lblOsNome", label("OS nº"));
    QLabel* lblOs = named("lblOs", heading());
    QLabel* lblnmSolicitante = named("lblnmSolicitante", label());
    QLabel* lblTipoNOme = named("lblTipoNOme", label("Tipo:"));
    QLabel* lblTipoOs = named("lblTipoOs", label());
    QLabel* lblStatusNome = named("lblStatusNome", label("Status:"));
    QLabel* lblStatusOS = named("lblStatusOS", label());
    QLabel* lblFilial = named("lblFilial", label());
    Grid* LsvParcelamento = named("LsvParcelamento", grid()->keyedBy("idFatura")->lines(10));
    TextEdit* edtMotivoEstorno = named("edtMotivoEstorno", text("Motivo:", {}, 250));
};
