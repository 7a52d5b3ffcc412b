#pragma once

// The deletion requests of orders. An order is never deleted by its branch: it asks, and a manager's answer deletes
// it on the server. Each write is one transaction, which decides on what is stored.

#include "platform/db/Database.h"

class EditorOS;

namespace StatusSolicitacao {
enum : int { Pendente = 1, Atendida = 2 };
}

/// What a granted request writes as its answer.
inline const QString respostaDeOSRemovida = "OS REMOVIDA";

/// Refuses an order that has a pending request, live instalments or stock write-offs.
void ExigePodeSolicitarExclusao(int idOS);
void SolicitaExclusaoOS(int idOS, const QString& motivo);

/// Grants or refuses a pending request. A grant that the order's records forbid is refused, naming them.
void AtendeSolicitacao(int idSolicitacao, int idOS, bool deferido, const QString& justificativa);

/// The requests' menu of the order editor: filing one, and following it up.
void instalaSolicitacoes(EditorOS& editor);
