#pragma once

// The billing of a sale. Each write is one transaction, which locks the sale and repeats the checks on what is
// stored. Slips are issued after the commit, and each failure is shown. `venda` is a row of LeVenda.

#include "sales/instalments/PlanoDaVenda.h"
#include "sales/venda.h"

void ExigePodeFaturarVenda(const Record& venda);
void LancaParcelasDaVenda(int idVenda, const PlanoDaVenda& plano);

/// Gives what is still to be billed.
Decimal ExigeSaldoDaVenda(const Record& venda, const Rows& parcelas);
/// The instalment takes the next reference.
void IncluiParcelaDaVenda(int idVenda, TParcela parcela, bool flGeraNumeroDocumento);

/// `marcadas` are invoice keys.
void ExcluiParcelasDaVenda(int idVenda, const QList<int>& marcadas);
/// Paid instalments too, and a slip stays as it is.
void AlteraFormaPagamentoDaVenda(int idVenda, const QList<int>& idFaturas, int idFormaPagamento);
