#pragma once

#include "reports/financial/cash/ufrmImpCaixa.h"

/// An audit of cash payments of order instalments made some days after the order, with a commission on each.
class TfrmImpPagamentosAvista : public TfrmImpCaixa {
public:
    TfrmImpPagamentosAvista();

private:
    Report MontaRelatorio() const;

    TIntegerEdt* edtQtDias = integer("Acima de:");
};
