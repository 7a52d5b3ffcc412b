#pragma once

// The credits that a plan gives on each type of order.

#include "platform/db/Database.h"

/// In the order of the options of the credits grid.
enum class PeriodoDoCredito { antigo, atual, novo };

/// The column of `funServicoTipoOS` that holds the credit of the period.
QString colunaDoCredito(PeriodoDoCredito periodo);

/// Whether the order type is the one whose credit the reduced ones derive from.
bool temCreditoIntegral(const QString& nmTipoOS);
/// The places that the credit columns keep.
constexpr int casasDoCredito = 4;

/// The part of the full credit that an order type gets, by what its name says; nothing when it does not say.
std::optional<Decimal> fracaoDoCredito(const QString& nmTipoOS);
/// The reduced credit that a full one gives at that part, to the places that a credit keeps, half away from zero.
Decimal creditoReduzido(Decimal integral, Decimal fracao);

/// Whether a credit typed as "1.234,5678" keeps all its places in the credit columns, which keep four and would round
/// the rest without a word.
bool cabeNoCredito(const QString& texto);

/// Sets the credit of one period, in the pair's first row or in a new one. Call it inside a transaction.
void defineCredito(int idServico, int idTipoOS, PeriodoDoCredito periodo, Decimal valor);

/// "Plano Ouro - R$ 89,90", for plans of one name differ in their price.
QString nomeEPreco(const Record& servico);
