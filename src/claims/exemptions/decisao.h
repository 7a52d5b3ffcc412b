#pragma once

// Executing and denying a stored request. `campos` are the "@column" values that are saved with the decision, and
// `lida` the versions that the window read when it showed them: a decision is refused when another workstation has
// changed the request since.

#include "claims/exemptions/variaveis.h"
#include "core/forms/versoes.h"

/// What came of refreshing the contract's open fees after an execution.
enum class AtualizacaoDeFaturas { Desnecessaria, Feita, FeitaComBoletos, Falhou };

/// Refuses a request with no invoices, with a paid one, or with a check that has not passed.
void ExigeDispensaExecutavel(int idDispensa, const AvaliacaoDaDispensa& avaliacao);

/// Stores the checks and waives the invoices, but for the last ones that the motive leaves to be paid: all of it, or
/// nothing and it raises. Withdrawing their slips and debits and refreshing the open fees come after the commit,
/// and never undo it.
AtualizacaoDeFaturas ExecutaDispensa(int idDispensa, Params campos, const AvaliacaoDaDispensa& avaliacao,
                                     const VersoesLidas& lida);

void ExigeDispensaNegavel(const Record& dispensa);
/// Keeps the stored motive, stores no checks and touches no invoice.
void NegaDispensa(int idDispensa, Params campos, const VersoesLidas& lida);

/// The audit observation of a request that its own checks decided: approved when none failed.
QString ObservacaoAutomatica(const QString& digitada, const QStringList& idsNegados);
