#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The services of the orders of a period that are paid to their performer by the hour, with the performer's bonus
/// and the hours of the vehicle.
class TfrmImpAssistenciasTerceirizadas : public TfrmRelatorio {
public:
    TfrmImpAssistenciasTerceirizadas();

private:
    Report MontaRelatorio() const;

    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm = comboFilter("Filial Administrativa", "-- TODAS AS FILIAIS ADM --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial", "-- TODAS AS FILIAIS --", listaFiliais().only("not flDesativada"));
    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::wholeMonth);
};
