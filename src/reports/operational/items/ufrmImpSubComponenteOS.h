#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// Every sub-component line of the orders of a period, with its parent line's value and whether stock has
/// written it off.
class TfrmImpSubComponenteOS : public TfrmRelatorio {
public:
    TfrmImpSubComponenteOS();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("OS Período de:", "a", Preset::wholeMonth);
    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm = comboFilter("Filial Administrativa", "-- TODAS AS FILIAIS ADM --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial Prestadora", "-- TODAS AS FILIAIS --", listaFiliaisPrestadoras());
};
