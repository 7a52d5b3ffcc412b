#pragma once

// The three files that the accounting package imports: a line for each order, in the same order in all of them.
// Their fields have fixed widths, in Windows-1252.

#include "platform/db/Rows.h"

/// "SRC.txt", the customers: 301 bytes a line.
QByteArray arquivoDeClientes(const Rows& ordens);
/// "FMVIM.txt", the movements: 343 bytes a line.
QByteArray arquivoDeMovimentos(const Rows& ordens);
/// "FMVI2.txt", their complements: 9 bytes a line.
QByteArray arquivoDeComplementos(const Rows& ordens);
