#pragma once

// The invoices that an exemption request covers. Every list is in due-date order.

#include "core/uGeral.h"

/// Those linked to the request, which have `Presente` set, and with `todasAsAbertas` also the contract's open fees.
Rows MontaFatura(int idDispensa, int idContrato, bool todasAsAbertas);
/// The keys of those linked to the request.
QList<int> FaturasDaDispensa(int idDispensa);

/// What a motive with bands covers: the contract's arrears choose the band, and the user chooses nothing.
struct CoberturaPorFaixa {
    Rows faturas;
    /// How many of them, the last ones, stay to be paid.
    int qtdReceber;
};
CoberturaPorFaixa MontaFaturaVencidas(int idContrato, const Record& motivo);

/// Links the invoices that are new in `depois` and unlinks those that left, inside the caller's transaction, under the
/// exemption's lock on the invoices read again (`gravaMarcados`).
void GravaFaturasDispensa(int idDispensa, const QList<int>& antes, const QList<int>& depois);

/// Refuses no invoices at all, and a paid one among them.
void ExigeFaturasADispensar(const Rows& faturas);
