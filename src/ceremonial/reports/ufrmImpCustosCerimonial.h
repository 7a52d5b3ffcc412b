#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What the ceremonials of a period sold, cost and left in each branch, optionally with each ceremonial, as a
/// report or as a workbook.
class TfrmImpCustosCerimonial : public TfrmRelatorio {
public:
    TfrmImpCustosCerimonial();

private:
    Report MontaRelatorio() const;
    Workbook MontaPlanilha() const;
    Rows MontaResumo() const;
    Rows MontaDetalhe() const;

    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::none);
    ComboFilter* cbbRegional;
    ComboFilter* cbbFilial;
    CheckBox* chkDetalhamento = flag("Exibir Detalhamento");
};
