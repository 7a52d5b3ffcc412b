#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// How many orders each branch received in a month, and how many wake rooms they rented.
class TfrmImpDashboardLocacoesDeSalasDeVelorio : public TfrmRelatorio {
public:
    TfrmImpDashboardLocacoesDeSalasDeVelorio();

private:
    Workbook MontaPlanilha() const;

    ComboFilter* cmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cmbFilialAdm =
        comboFilter("Filial Administrativa:", "-- EM FILTRO POR FILIAL ADM --", listaFiliaisAdm());
    ComboFilter* cmbFilial = comboFilter("Filial:", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    ComboFilter* cbbSala;
    PeriodFilter* periodo = periodFilter("OS do dia:", "Ao dia", Preset::none);
};
