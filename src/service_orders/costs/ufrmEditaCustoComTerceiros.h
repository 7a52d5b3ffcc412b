#pragma once

#include "core/forms/ufrmSimples.h"

/// A cost that an outside supplier was paid for an order: its kind and its value.
class TfrmEditaCustoComTerceiros : public TfrmSimples {
public:
    /// Starts on the kind and the value, when given.
    explicit TfrmEditaCustoComTerceiros(int idCusto = 0, Decimal vlCusto = 0);

    int idCusto() const { return cmbCusto->key(); }
    Decimal vlCusto() const { return edtVlCusto->value().decimal(); }
    /// Writes the cost, as the last step of "OK". If it raises, the dialog stays open with what was typed.
    std::function<void(int idCusto, Decimal vlCusto)> aoSalvar;

private:
    void FormShow() override;
    void MontaCustos(int selecionado);
    void SpeedButton1Click();
    void btnOKClick();

    const int idCustoInicial;
    KeyedCombo* cmbCusto = named("cmbCusto", choice("Custo"));
    TFloatEdt* edtVlCusto = named("edtVlCusto", money("Valor")->limitedAs("vlCusto"));
};
