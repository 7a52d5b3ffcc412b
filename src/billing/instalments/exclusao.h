#pragma once

// Instalments are deleted from the newest, with none skipped, and never once paid.

#include "billing/instalments/Parcelamento.h"

/// Gives the `parcelas` whose invoices are `marcadas`, the last first, or refuses their deletion.
std::vector<Record> ExigeExcluiveis(const Rows& parcelas, const QList<int>& marcadas);

/// Judges the marked instalments again, under lock, then cancels their slips and excludes them. It runs in the caller's
/// transaction, which holds the order or the sale. `exigeTambem` is the caller's own further rule.
void ExcluiUltimasParcelas(const Parcelamento& parcelamento, const QList<int>& marcadas,
                           const std::function<void(const std::vector<Record>&)>& exigeTambem = {});
