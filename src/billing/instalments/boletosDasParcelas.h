#pragma once

#include "billing/invoices/faturas.h"
#include "billing/slips/emissao.h"

/// Gives an answer for each slip asked, all of one payer and one issuing branch.
using EmissorDeBoletos = std::function<std::vector<Emissao>(const std::vector<PedidoDeBoleto>&)>;

/// Through the issuing branch's approved account for invoices of this kind or, when it has none, through its bank.
std::vector<Emissao> EmiteBoletosDaFilial(const std::vector<PedidoDeBoleto>& pedidos, TipoFatura tipo);

/// Issues a slip to the payer for each invoice, once these are committed. A failure is shown and leaves its instalment
/// without a slip; the others go on.
void EmiteBoletosDasParcelas(const QList<int>& idFaturas, PedidoDeBoleto pagador, const EmissorDeBoletos& emite);

/// Cancels the slip of a row that has idBancoBoleto and idBoleto. An error ends the action, and is shown once its
/// transaction has rolled back; having nothing to cancel is none.
void CancelaBoletoOuDesiste(const Record& boleto);

/// The slips of these invoices, of every bank, that are not cancelled yet (idBancoBoleto and idBoleto), oldest first.
/// A slip that was cancelled before is not cancelled at the bank a second time.
Rows BoletosPorCancelar(const QList<int>& idFaturas);
/// Cancels them all as CancelaBoletoOuDesiste does: a paid or retired invoice leaves no live slip at any bank.
void CancelaBoletosDasFaturas(const QList<int>& idFaturas);
/// For an invoice paid at the desk: cancels its live slips at every bank, not only Bradesco's, since one left standing
/// could be paid at the bank after the family paid at the desk. False after an error, which is shown as that of
/// CancelarBoletos is.
bool CancelaBoletosDaFaturaPaga(int idFatura);
/// The same within the write-off of an invoice: after an error it raises, naming the invoice, and the invoice stays
/// open.
void CancelaBoletosDaFaturaBaixada(int idFatura, const QString& cdReferencia);
