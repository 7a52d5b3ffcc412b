#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// For the treasury and the audit: each order of a period with what it billed by each form of payment.
class TfrmImpOSTesourariaAuditoria : public TfrmRelatorio {
public:
    TfrmImpOSTesourariaAuditoria();

private:
    Report MontaRelatorio() const;

    ComboFilter* CmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cmbFilialP =
        comboFilter("Filial Prestadora:", "-- TODAS AS FILIAIS --", listaFiliaisPrestadoras().only("not flDesativada"));
    ComboFilter* cbbFilialR =
        comboFilter("Filial Recebedora:", "-- TODAS AS FILIAIS --", listaFiliais().only("not flDesativada"));
    PeriodFilter* periodo = periodFilter("Período de:", "a");
};
