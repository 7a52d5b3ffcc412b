#pragma once

// The requests that a branch sends the superintendence about an order served outside the firm's area.

#include "core/uGeral.h"
#include "service_orders/chaves.h"

/// The financial status from which the requester may carry a decision out.
constexpr int pagamentoLiberado = 3;

/// The requests A with their orders O and those orders' registering branches F. It ends in its where clause.
Sql selecaoDeAnalises();

/// Refuses a request that has been decided meanwhile.
void FinalizaAnalise(int idAnalise, int idStatus, const QString& observacao);
void MarcaComoNaoAtendida(int idAnalise);
/// Audits those of the requests that are approved, all or none, and tells how many they were.
int AuditaAnalises(const QList<int>& idAnalises, const QString& observacao);
