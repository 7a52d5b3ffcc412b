#pragma once

// The rules of the bonus and cost-aid reports, in SQL: the reports print what these give.

#include "platform/db/Sql.h"
#include "platform/values/Decimal.h"

/// The bonus of an attendant on one paid order instalment, for a lateral join over the order OS, the invoice F, its
/// payment form PG and the attendant's share PC: vlComissao, to the cent, and dsFormaPagamento, which says why.
/// Nothing without the death certificate; nothing for a payment later than parameter 741 allows (from April 2017,
/// except forms 18 and 22); else parameter 571 of the paid value for cash paid within 10 days of the order, and 572
/// otherwise.
Sql bonusDoAtendente();

/// The period of payment of the invoice `alias`, and no instalment of an agreement.
Sql parcelasPagas(const QString& alias, const Sql& periodo);

/// Each row of `linhas` with the total of its person, the reducer and the total less the reducer, which is never
/// below zero: vlTotalPessoa, vlRedutor and vlLiquido. The lines whose `isento` column is true stay outside the
/// subtraction: they are added to the net whole.
Sql comRedutor(const Sql& linhas, const QString& valor, const QString& pessoa, Decimal redutor,
               const QString& isento = {});
