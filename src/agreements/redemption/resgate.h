#pragma once

// The instalments of a redemption of a promissory note. No slip is issued for them.

#include "billing/instalments/Parcelamento.h"

/// Adds an instalment in one transaction that holds the redemption, with the reference and, when the payment form
/// numbers documents, the number that follow those stored. Gives the invoice's key.
int IncluiParcelaDoResgate(int idResgate, TParcela parcela, bool flGeraNumeroDocumento);

/// Deletes the marked instalments from the last, each with its link in a transaction of its own: when one fails, those
/// after it stay deleted, and the rest are whole.
void ExcluiParcelasDoResgate(int idResgate, const QList<int>& marcadas);
