#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The deletion requests of orders made in a period, with their answers. A granted request is listed although its
/// order is gone.
class TfrmImpSolicitacaoExclusoes : public TfrmRelatorio {
public:
    TfrmImpSolicitacaoExclusoes();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia");
    ComboFilter* cbbStatus =
        comboFilter("Status", "-- TODOS OS STATUS --",
                    FilterList{Sql("select idStatus, nmStatus from funStatusSolicitacao where true")});
};
