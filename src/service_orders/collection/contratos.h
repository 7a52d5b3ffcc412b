#pragma once

#include "platform/db/Rows.h"

/// One row for each instalment of the order's current agreement, the one of highest key among those in status 1.
Rows MontaNovacaoDivida(int idOS);
/// One row for the order, when it has a requester with a street.
Rows MontaPrestacaoServico(int idOS);
