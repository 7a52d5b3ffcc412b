#pragma once

#include "platform/widgets/widgets.h"
#include "service_orders/rules/TotaisOS.h"

/// "Totais": what the lines are worth, the two credits, and what is left for the family.
class TotaisDoOrcamento : public QWidget {
public:
    TotaisDoOrcamento();

    void mostra(const TotaisOS& totais);

private:
    QLabel* LblSubTotal = named("LblSubTotal", label());
    QLabel* LblCredito = named("LblCredito", label());
    QLabel* lblCreditoDeTaxas = named("lblCreditoDeTaxas", label());
    QLabel* LblTotal = named("LblTotal", heading());
};
