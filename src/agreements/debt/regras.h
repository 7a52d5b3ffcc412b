#pragma once

// What may be agreed on an order's debt.

#include "billing/instalments/parcelas.h"
#include "platform/db/Rows.h"

/// The most that may be forgiven of a debt, by the age of its order. `faixas` are the rows of funDescontoAcordoOS. The
/// oldest band takes all older debts too, and ignores its minimum of days.
Decimal limiteDeDesconto(Decimal vlTotalAberto, const Rows& faixas, QDate dtOS, QDate hoje);

/// The payment forms that the slip limits of an agreement apply to. Whether a slip is issued goes by the form's name.
bool sujeitaAosLimitesDeBoleto(int idFormaPagamento);

struct PlanoDeAcordo {
    Decimal vlTotalAberto, vlDesconto, vlEntrada;
    QDate dtEntrada;
    FormaDoPlano formaDaEntrada;
    int qtParcelas;
    QDate dtPrimeiroVencimento;
    FormaDoPlano forma;

    Decimal vlTotalAcordo() const { return vlTotalAberto - vlDesconto; }
    Decimal vlAParcelar() const { return vlTotalAcordo() - vlEntrada; }
    /// All instalments are equal, and the cents of the rounding go nowhere.
    Decimal vlParcela() const { return vlAParcelar().dividedBy(qtParcelas, 2, Rounding::halfAway); }
    bool entradaCobreTudo() const { return vlEntrada > 0 && vlParcela() <= 0; }

    /// The entry, if any, and the monthly instalments.
    std::vector<TParcela> parcelas() const;
};
