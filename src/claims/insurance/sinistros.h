#pragma once

// The insurance claims of orders, which an analyst follows with the insurer.

#include "core/uGeral.h"
#include "service_orders/chaves.h"

/// The claims A with their orders O and those orders' registering branches F. It ends in its where clause.
Sql selecaoDeSinistros();

/// Writes the status and its history line, both or neither. Only a claim whose card has been sent can be finished.
void MudaStatusDoSinistro(int idAnaliseSinistro, int idStatus, const QString& descricao);
