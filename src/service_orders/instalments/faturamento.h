#pragma once

// The billing of an order. Each write is one transaction, which locks the order and repeats the checks on what is
// stored; the forms make the same checks beforehand only to spare the user a dialog. `os` is a row of LeOS.

#include "billing/instalments/parcelas.h"
#include "service_orders/ordem.h"

void ExigePodeGerarParcelas(const Record& os);
/// Gives the invoices that are to get a slip.
[[nodiscard]] QList<int> LancaPlanoDaOS(int idOS, const std::vector<TParcela>& plano);

/// Gives what is still to be billed.
Decimal ExigeSaldoAParcelar(const Record& os, const Rows& parcelas);
void ExigeLimitesDeBoleto(const Record& os, const Rows& parcelas, const TParcela& nova);
/// The instalment takes the next reference. Gives its invoice if that is to get a slip.
[[nodiscard]] QList<int> IncluiParcelaDaOS(int idOS, TParcela parcela, bool flGeraNumeroDocumento);

/// `marcadas` are invoice keys.
void ExigePodeExcluirParcelas(const Record& os, const QList<int>& marcadas);
void ExcluiParcelasDaOS(int idOS, const QList<int>& marcadas, const QString& motivo);

/// Status, payment and agreement do not matter here, and a slip stays as it is.
void ExigePodeAlterarFormaPagamento(const std::vector<Record>& parcelas);
void AlterarFormaPagamento(int idOS, const QList<int>& idFaturas, int idFormaPagamento);

/// To the requester, from the destination branch, after the commit. Shows each failure.
void EmiteBoletosDaOS(int idOS, const QList<int>& idFaturas);
