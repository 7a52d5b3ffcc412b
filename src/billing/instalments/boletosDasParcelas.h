#pragma once

#include "billing/invoices/faturas.h"
#include "billing/slips/emissao.h"

/// Through the issuing branch's approved account for invoices of this kind or, when it has none, through its bank.
Emissao EmiteBoletoDaFilial(const PedidoDeBoleto& pedido, TipoFatura tipo);

/// Issues a slip to the payer for each invoice, once these are committed. A failure is shown and leaves its instalment
/// without a slip; the others go on.
void EmiteBoletosDasParcelas(const QList<int>& idFaturas, PedidoDeBoleto pagador,
                             const std::function<Emissao(const PedidoDeBoleto&)>& emite);

/// Cancels the slip of a row that has idBancoBoleto and idBoleto. An error ends the action, and is shown once its
/// transaction has rolled back; having nothing to cancel is none.
void CancelaBoletoOuDesiste(const Record& boleto);
