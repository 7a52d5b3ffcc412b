#pragma once

#include "billing/slips/cancelamento.h"

/// `idBancoDebito` of vwUltimoDebitoUnificado. These are not keys of tbgBanco.
enum class BancoDebito { Caixa = 1, Bradesco = 2, Itau = 3, BancoDoBrasil = 4 };

/// Withdraws a direct debit: deletes it while the bank has not heard of it, and queues a cancellation afterwards.
Cancelamento CancelaDebitoAutomatico(BancoDebito banco, int idDebito);
