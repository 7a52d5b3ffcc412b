#pragma once

#include "reports/financial/dashboards/DashboardTicketMedio.h"

/// The orders of the plans' members: how many, how many launched anything, their credit and what was launched.
class TfrmImpDashboardTicketMedioAssociado : public TfrmImpDashboardTicketMedio {
public:
    TfrmImpDashboardTicketMedioAssociado();

private:
    Sql figuras() const override;
    Sql tipos() const override;
    QString rastro() const override { return "Dashboard TicketMedio - Associado.SQL"; }
    Workbook planilha(const Rows& linhas) const override;
};
