#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// Who requested each order of a period, the deceased, and every service performed on it: a contact list of
/// the families served.
class TfrmImpClienteSolicitante : public TfrmRelatorio {
public:
    TfrmImpClienteSolicitante();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("OS do dia:", "Até o dia:");
    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm = comboFilter("Filial Administrativa:", "-- TODAS AS FILIAIS ADM --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial Prestadora:", "-- TODAS AS FILIAIS --", listaFiliaisPrestadoras());
};
