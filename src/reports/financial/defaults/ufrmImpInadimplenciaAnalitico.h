#pragma once

#include "reports/financial/defaults/ufrmImpInadimplenciaOSVenda.h"

/// A line for each order or sale, with the deceased and the contract's holder.
class TfrmImpInadimplenciaAnalitico : public TfrmImpInadimplenciaOSVenda {
public:
    TfrmImpInadimplenciaAnalitico();

private:
    Report MontaRelatorio() const;
};
