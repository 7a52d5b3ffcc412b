#pragma once

#include "sales/printing/ufrmLocalizaVenda.h"

/// Finds sales and prints their sheets, with values.
class TfrmImpFichaDeVenda : public TfrmLocalizaVenda {
public:
    TfrmImpFichaDeVenda();

private:
    void BtnOKClick() override;
};
