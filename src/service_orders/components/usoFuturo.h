#pragma once

// What a client has paid ahead in a sale for future use lowers one order's total, as a discount.

#include "platform/db/Rows.h"

/// The credits that the order has used: idRegistro, cdVenda, dtVenda, vlCredito, dtRegistro, nmUsuario.
Rows CreditosUsoFuturo(int idOS);
/// The unused sales of this order, of its contract and of its requester: idVenda, nmCliente, cdVenda, dtVenda,
/// vlCredito.
Rows VendasUsoFuturo(const Record& os);

void IncluiCreditoUsoFuturo(int idOS, int idVenda);
void RemoveCreditoUsoFuturo(int idOS, int idRegistro);
