#pragma once

#include "core/forms/versoes.h"

/// Reads, with `query`, a stored row that a dialog shows and may write back; none when it is gone. The version of
/// `linha` (a `linhaGravada`) goes into `versao` first, as the base form reads its record's at "Altera": a change
/// that lands between the two reads then refuses the write instead of being lost. The dialog's write calls
/// `versao.exige()` in its transaction, once it holds the lock of the row's owner.
///
/// A dialog opened from a list shows the row read here, and not the list's, which may be older than its version.
Record leLinhaMostrada(VersoesLidas& versao, const Sql& linha, const Sql& query);
/// The same, of the whole row of `table` whose `keyColumn` is `key`.
Record leLinhaMostrada(VersoesLidas& versao, const QString& table, const QString& keyColumn, const Value& key);
