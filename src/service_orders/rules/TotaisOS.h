#pragma once

#include "platform/values/Decimal.h"

/// What an order is worth, and what is left for the family to pay.
struct TotaisOS {
    Decimal vlSubTotal, vlCredito, vlCreditoTaxaDoExequor, vlDesconto;
    bool doacao = false;
    /// A budget with nothing in it shows no credits either.
    bool zeradoSemValor = false;

    /// Negative when the credits exceed the lines. A donation keeps its value here.
    Decimal vlTotal() const { return vlSubTotal - vlCredito - vlCreditoTaxaDoExequor - vlDesconto; }
    /// The amounts that the user sees: all 0 for a donation, and for a budget whose lines are worth nothing.
    TotaisOS exibidos() const
    {
        const bool zerados = doacao || (zeradoSemValor && vlSubTotal <= 0);
        return zerados ? TotaisOS{0, 0, 0, 0, doacao, zeradoSemValor} : *this;
    }
    Decimal valorTotalOS() const { return exibidos().vlTotal(); }

    bool operator==(const TotaisOS&) const = default;
};
