#pragma once

// An exemption request: a contract asks, for a motive, to have some of its monthly fees waived.

#include "core/uGeral.h"

enum class StatusDispensa { Aberta = 1, Realizada = 2, Negada = 3 };

namespace MotivoDispensa {
constexpr int RecuperacaoPeloRepresentante = 19, NegociacaoDaCobranca = 46;
}

namespace DireitoDispensa {
constexpr int Alterar = 103084000, Auditar = 103083000, EfetuarOuNegar = 102031014, AlterarStatus = 103027000,
              RegravarFaturas = 106400056;
}

/// The row of audMotivo, with flVigente and flPorFaixa. The empty record, whose flags are all off, for no motive.
Record LeMotivoDaDispensa(int idMotivo);
/// Why the logged-in user may not ask for this motive now; empty when they may.
QString ImpedimentoDoMotivo(const Record& motivo);

/// Key and name, by name.
Rows StatusDeDispensa();

/// Locks the request until the transaction ends, and gives it as it is now; the empty record when it is gone.
Record TravaDispensa(int idDispensa);
bool dispensaRealizada(const Record& dispensa);

/// A contract has one open request at a time.
void ExigeContratoSemDispensaAberta(int idContrato);

// These three write inside the caller's transaction. `campos` are the "@column" values of what was typed.

/// Files an open request of the logged-in user for these invoices, and gives its key.
int InsereDispensa(Params campos, const QList<int>& idFaturas);
void AlteraDispensa(int idDispensa, Params campos);
void ExcluiDispensa(int idDispensa);

/// An executed request is the record of its waivers, and stays.
void ExigeDispensaExcluivel(const Record& dispensa);
