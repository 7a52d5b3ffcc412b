#pragma once

// The barcode and typed line of the FEBRABAN slip, and their check digits. A character that is no digit raises.

#include "platform/values/Decimal.h"

/// The due date as four digits. The count began on 07/10/1997 and starts again at 1000 each time it passes 9999.
QString FatorVencimento(QDate vencimento);

int SomaDigitos(const QString& digitos);
QString Modulo10(const QString& digitos);
/// The barcode's own check digit, which is never 0.
QString Modulo11(const QString& digitos);
/// A digit or "P".
QString Modulo11Bradesco(const QString& digitos);
QString Modulo11Santander(const QString& digitos);

/// 44 digits. Raises when the parts do not add up to that.
QString CodigoBarras(const QString& cdBanco, const QString& fator, Decimal valor, const QString& campoLivre);
/// The 47 digits that the payer types, with their dots and blanks.
QString LinhaDigitavel(const QString& codigoBarras);
/// Puts in the dots and blanks; "" for anything but 47 digits.
QString FormatarLinhaDigitavel(const QString& digitos);

bool SaoDigitos(const QString& texto, int quantos);
/// A fixed-width bank field: padded with zeros on the left, or cut to its first characters.
QString ComZeros(const QString& texto, int largura);
/// An amount as a field of cents. Raises when it does not fit: cut short, it would charge another amount.
QString EmCentavos(Decimal valor, int largura);
/// An agency or account without its check digit: "1234" of "1234-5", and nothing of "1234".
QString AntesDoHifen(const QString& texto);
