#pragma once

#include "reports/financial/dashboards/DashboardTicketMedio.h"

/// The private orders: what was launched for them, and how many there were.
class TfrmImpDashboardTicketMedioParticular : public TfrmImpDashboardTicketMedio {
public:
    TfrmImpDashboardTicketMedioParticular();

private:
    Sql figuras() const override;
    Sql tipos() const override;
    QString rastro() const override { return "Dashboard TicketMedio - Particular.SQL"; }
    Workbook planilha(const Rows& linhas) const override;
};
