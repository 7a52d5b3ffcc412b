#pragma once

#include "reports/financial/defaults/ufrmImpInadimplenciaOSVenda.h"

/// A line for each branch and part: orders with an agreement, orders without, sales.
class TfrmImpInadimplenciaSintetico : public TfrmImpInadimplenciaOSVenda {
public:
    TfrmImpInadimplenciaSintetico();

private:
    Report MontaRelatorio() const;
};
