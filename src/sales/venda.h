#pragma once

// A stored sale.

#include "core/uGeral.h"

/// Its own columns, those of its current invoice recipient, cdOS, cdContrato, nmFilial, the client's (Cliente,
/// nmTratamento, flPessoaFisica, dsEmail and the formatted `documento`) and vlTotal, the sum of its lines. The empty
/// record when it is gone.
Record LeVenda(int idVenda);
/// The same, but a sale that is gone is refused.
Record ExigeVenda(int idVenda);
/// The same, locked until the transaction ends.
Record TravaVenda(int idVenda);

/// Belongs in the transaction of what it records, and raises when it fails.
void InsereHistoricoVenda(int idVenda, const QString& Descricao);
