#pragma once

// What the ticket window and the requester's inbox share.

#include "core/uGeral.h"
#include "platform/widgets/widgets.h"

/// The request's status, as the requester sees it.
namespace StatusSolicitacaoProtocolo {
enum : int { Aberto = 1, Rejeitado = 3, Aprovado = 4 };
}

/// The department's work on it.
namespace StatusProducaoProtocolo {
enum : int { NaFila = 1, Encerrado = 5, Concluido = 6, ConcluidoEmConferencia = 11 };
}

/// "000123"
QString numeroDoProtocolo(int nnProtocolo);

/// The history lines of a ticket, oldest first, with their authors and the asset tag of the equipment they name.
Sql historicoDoProtocolo(int idProtocolo);
/// A list for those lines.
Grid* listaDeHistorico();
