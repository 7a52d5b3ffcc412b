#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What one branch owes another for the graves and tombs of orders, as the finance system has entered it.
class TfrmImpRateioCovasTumulos : public TfrmRelatorio {
public:
    TfrmImpRateioCovasTumulos();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::none);
    ComboFilter* cmbDe;
    ComboFilter* cmbPara = comboFilter("Para:", "--  TODAS AS FILIAIS  --", listaFiliais());
};
