#pragma once

// The reversal of a write-off: a paid instalment of an order or a sale becomes open again. Only the last paid one
// can be reversed, so that the paid instalments always come first.

#include "platform/db/Rows.h"

/// Whether the instalment at `linha` of a list in due-date order may be reversed: it is paid, and it is the last or
/// the next one is open.
bool podeEstornar(const Rows& parcelas, int linha);

/// At least this many characters, as typed.
constexpr int tamanhoMinimoDoMotivo = 20;

/// In one transaction, which decides on the instalments as they are stored.
void EstornaParcela(int idFatura, const QString& motivo);
