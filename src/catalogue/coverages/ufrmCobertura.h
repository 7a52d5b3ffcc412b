#pragma once

#include "core/forms/ufrmSimples.h"

/// One coverage of the view: its name, and under it the whole of its observation.
class TfrmCobertura_Item : public QFrame {
public:
    explicit TfrmCobertura_Item(const Record& cobertura);

    QLabel* const lblNmCobertura;
    QLabel* const lblDsObservacao;
};

/// What the plans of an order's contract entitle the family to: `TfrmCobertura(idOS).ShowModal()`.
class TfrmCobertura : public TfrmSimples {
public:
    explicit TfrmCobertura(int idOS);

private:
    void FormShow() override;

    int idOS;
    QVBoxLayout* Lista = new QVBoxLayout;
};
