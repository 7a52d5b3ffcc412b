#pragma once

// The deletion requests of sales. A sale is never deleted by its branch: it asks, while the sale is empty, and a
// manager's answer deletes it. Each write is one transaction, which decides on what is stored.

#include "core/uGeral.h"

/// What a granted request writes as its answer.
inline const QString respostaDeVendaRemovida = "VENDA REMOVIDA";

/// Refuses a sale that has a pending request, instalments or lines.
void ExigePodeSolicitarExclusaoVenda(int idVenda);
void SolicitaExclusaoVenda(int idVenda, const QString& motivo);

/// Grants or refuses a pending request. A grant that the sale's records forbid is refused, naming them.
void AtendeSolicitacaoVenda(int idSolicitacaoVenda, int idVenda, bool deferido, const QString& justificativa);

/// The menu of the editor's "Solicitação" button.
void MenuSolicitcaClick(int idVenda);
void MenuAcompanhaClick(int idVenda);
