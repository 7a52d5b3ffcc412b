#pragma once

// Through these the forms issue and cancel the slips of any bank. `idBanco` is a BancoBoleto: the issuing branch's
// for a new slip, and `idBancoBoleto` of vwBoletoUnificado for one that exists.

#include "billing/slips/cancelamento.h"
#include "billing/slips/emissao.h"
#include "billing/slips/uBoletoSantanderCemiterio.h"

inline const QString PrefixoBoletoAdm = "BOLETO ADM";

/// Makes a new slip each time. The cemetery account and the banks that are only cancelled here give no slip.
Emissao GeraBoleto(int idBanco, const PedidoDeBoleto& pedido, const QString& PrefixoParametro = PrefixoBoletoAdm);
/// The same for several slips of one issuing branch, written together as EmiteBoletos writes them: an answer for each.
std::vector<Emissao> GeraBoletos(int idBanco, const std::vector<PedidoDeBoleto>& pedidos,
                                 const QString& PrefixoParametro = PrefixoBoletoAdm);

/// A slip that was printed, or that the bank may know, gets a cancellation movement; any other is deleted.
/// BV is also asked online, after the outermost commit. Its refusal is shown and leaves the movement queued; it is
/// an `Erro` only outside a caller's transaction.
Cancelamento CancelarBoletos(int idBanco, int idBoleto);

/// Raises when the slip is gone.
void MarcaBoletoImpresso(int idBanco, int idBoleto);
/// The same for several, in one statement: the slips of `idBoletos` and their banks, which go with them.
void MarcaBoletosImpressos(const QList<int>& idBancos, const QList<int>& idBoletos);
