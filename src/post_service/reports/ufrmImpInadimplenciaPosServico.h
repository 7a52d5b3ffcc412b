#pragma once

#include "post_service/reports/locais.h"
#include "reports/frame/ufrmRelatorio.h"

/// The clients who stopped paying after the service: orders whose contract's oldest overdue invoice fell due more than
/// three months after the order.
class TfrmImpInadimplenciaPosServico : public TfrmRelatorio {
public:
    TfrmImpInadimplenciaPosServico();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;

    PeriodFilter* periodo = periodFilter("Data Inicial", "Data Final", Preset::wholeMonth)
                                ->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!")
                                ->optionalEnd();
    LocaisPosServico locais{listaFiliais().only("not flDesativada")};
};
