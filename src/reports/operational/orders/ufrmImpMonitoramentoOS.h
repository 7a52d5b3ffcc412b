#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders of a period, newest first, with the branch that provides each, the one that receives it and its status.
class TfrmImpMonitoramentoOS : public TfrmRelatorio {
public:
    TfrmImpMonitoramentoOS();

private:
    Report MontaRelatorio() const;
    Sql MontaQRY() const;

    PeriodFilter* periodo = periodFilter("Do dia:", "Até o dia:");
    ComboFilter* cbbRegiao = comboFilter("Região:", "-- TODAS --", listaRegionais());
    ComboFilter* CmbFilialPrestadora = comboFilter("Filial Prestadora:", "-- TODAS --", listaFiliais());
    ComboFilter* CmbFilialRecebedora = comboFilter("Filial Recebedora:", "-- TODAS --", listaFiliais());
    ComboFilter* cbbStatus = comboFilter("Status OS", "-- TODOS --", listaStatusOS());
};
