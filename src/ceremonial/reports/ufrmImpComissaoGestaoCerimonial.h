#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What the ceremonials left in each branch after the service staff's shares, and the management's tenth of it.
class TfrmImpComissaoGestaoCerimonial : public TfrmRelatorio {
public:
    TfrmImpComissaoGestaoCerimonial();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("Período de:", "a");
    ComboFilter* cbbRegional;
    ComboFilter* cbbFilial;
};
