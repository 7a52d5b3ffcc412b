#pragma once

#include "post_service/reports/locais.h"
#include "reports/frame/ufrmRelatorio.h"

/// The answers that families gave to the questionnaire of the order's own window.
class TfrmImpOSPosServico : public TfrmRelatorio {
public:
    TfrmImpOSPosServico();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;

    PeriodFilter* periodo = periodFilter("OS de:", "Até:", Preset::today);
    LocaisPosServico locais{listaFiliais()};
};
