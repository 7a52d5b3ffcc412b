#pragma once

#include "platform/widgets/widgets.h"
#include "service_orders/rules/TotaisOS.h"

/// "Totais": what the lines are worth, the credits and the discount, and what is left for the family to pay. The
/// caller's own rows, such as the plan, go first.
class PainelTotais : public QWidget {
public:
    explicit PainelTotais(const std::vector<std::pair<QString, QLabel*>>& antes = {}, bool comDesconto = false);

    void mostra(const TotaisOS& totais);

private:
    QLabel* LblSubTotal = named("LblSubTotal", label());
    QLabel* LblCredito = named("LblCredito", label());
    QLabel* lblCreditoDeTaxas = named("lblCreditoDeTaxas", label());
    QLabel* lblVlDesconto = named("lblVlDesconto", label());
    QLabel* LblTotal = named("LblTotal", heading());
};
