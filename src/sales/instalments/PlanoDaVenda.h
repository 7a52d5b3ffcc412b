#pragma once

#include "billing/instalments/parcelas.h"

/// How the client wants to pay a sale.
struct PlanoDaVenda {
    int quantidade = 1;
    /// 0 for none.
    Decimal vlEntrada = 0;
    QDate primeiroVencimento;
    FormaDoPlano forma;

    /// Refuses a plan that would leave its instalments nothing to collect.
    void exigeQueCaibaEm(Decimal vlTotal) const;
    /// The down payment, if any, in cash on the day of the sale, and then equal instalments. Unlike in an order's
    /// plan, the cents left over go on none of them.
    std::vector<TParcela> parcelas(Decimal vlTotal, QDate dtVenda, int idFormaEspecie) const;
};
