#pragma once

// What is printed of a sale. Each shows its preview over the form.

#include "billing/instalments/ListaDeParcelas.h"

void ImprimeFichaDeVenda(QWidget* form, int idVenda, bool ExibeValor);
/// One receipt for all the invoices, which must be paid ones, from the user's own branch.
void ImprimeReciboDaVenda(QWidget* form, int idVenda, const QList<int>& idFaturas);
/// The slips of the ticked instalments.
void ImprimeBoletosDaVenda(QWidget* form, const ListaDeParcelas& lista);
