#pragma once

#include "service_orders/finders/ufrmLocalizaOS.h"

/// Finds an order and prints, for the family, everyone who signed in at the rooms of its wake.
class TfrmListaPresenca : public TfrmLocalizaOS {
public:
    TfrmListaPresenca();

private:
    std::vector<GridColumn> colunas(bool vendas) const override;
    Rows Localiza(bool vendas) const override;
    void BtnOKClick() override;
};
