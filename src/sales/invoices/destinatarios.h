#pragma once

// The recipients of the service invoices (NFS-e) of orders and sales. Only the newest row of each order or sale is
// its recipient. Each mark is one transaction with the history lines that record it.

#include "core/forms/versoes.h"
#include "core/uGeral.h"

namespace TipoNFSe {
enum : int { OS = 0, Venda = 1 };
}

/// A listed recipient: its row, and whose it is.
struct NFSeMarcada {
    int idDestinatarioNFSe = 0;
    int flTipo = TipoNFSe::OS;
    /// The order's or the sale's key.
    int idRegistro = 0;
};

/// Marks those still pending as issued by the user, and gives how many they were. The others are left alone.
int MarcaComoEmitidas(const std::vector<NFSeMarcada>& marcadas);
/// Refuses one that is not issued.
void MarcaComoNaoEmitida(const NFSeMarcada& marcada);

/// Writes the corrected recipient, unless it was issued, or another workstation changed it since `lida` was read, or
/// the order or the sale has got a newer recipient meanwhile.
void GravaDestinatario(const NFSeMarcada& marcada, const VersoesLidas& lida, const Params& dados);
