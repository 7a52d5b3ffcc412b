#pragma once

#include "reports/financial/cash/ufrmImpCaixa.h"

/// Each user's cash: every payment of an order's or a sale's instalment, with its form of payment.
class TfrmImpCaixaAnaliticoOS : public TfrmImpCaixa {
public:
    TfrmImpCaixaAnaliticoOS();

private:
    Report MontaRelatorio() const;
};
