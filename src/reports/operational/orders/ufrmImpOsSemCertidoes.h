/*
 * Declares a report window whose filters are created with the object, so that the constructor can
 * link and arrange them and MontaQry can turn them into conditions.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders of a period whose death certificate is still to be attached.
class TfrmImpOsSemCertidoes : public TfrmRelatorio {
public:
    TfrmImpOsSemCertidoes();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;

    PeriodFilter* periodo = periodFilter("OS's do dia:", "Até o dia:");
    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    // A deactivated branch cannot be picked, but the query does not test for it, so its orders
    // still come when no branch is chosen.
    ComboFilter* cbbFilial =
        comboFilter("Filial Prestadora:", "-- TODAS AS FILIAIS --", listaFiliaisPrestadoras().only("not flDesativada"));
    ComboFilter* cbbFilialRecebora =
        comboFilter("Filial Recebedora", "-- TODAS AS FILIAIS --", listaFiliais().only("not flDesativada"));
};
