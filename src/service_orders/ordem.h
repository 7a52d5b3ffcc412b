#pragma once

// The stored order, for whatever reads or writes one, inside the editor or not.

#include "core/uGeral.h"
#include "service_orders/chaves.h"
#include "service_orders/rules/TotaisOS.h"

/// Every column of funOS, with the names, documents and sums that go with them; the empty record when there is no
/// such order.
Record LeOS(int idOS);
/// Locks the order until the open transaction ends, and reads it as it is now. Refuses when it has been deleted.
/// What is written under the lock is the window's own for an editor that is altering the order (`travaLinha`).
Record TravaOS(int idOS);

/// The totals of a row of LeOS or TravaOS.
TotaisOS totaisDe(const Record& os);

/// Appends a line in the user's name. A failure ends the action, so that nothing is done unrecorded.
void InsereHistoricoOS(int idOS, const QString& Descricao);
/// Several lines in one statement.
void InsereHistoricosOS(int idOS, const QStringList& Descricoes);
