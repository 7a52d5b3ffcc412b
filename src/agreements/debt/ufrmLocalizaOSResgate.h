#pragma once

#include "service_orders/finders/ufrmLocalizaOS.h"

/// Finds an order that has agreements.
class TfrmLocalizaOSResgate : public TfrmLocalizaOS {
public:
    TfrmLocalizaOSResgate();

private:
    Sql condicao(bool vendas) const override;
    std::vector<GridColumn> colunas(bool vendas) const override;
};
