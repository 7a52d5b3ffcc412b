#pragma once

// What the attendant is told about a contract and a family while opening an order. None of it stops the order.

#include "platform/db/Rows.h"

void VerificaCompetenciaAtual(int idContrato);
void VerificaAlteracaoContratual(int idContrato);
void ExibeMensagensContrato(int idContrato);
void VerificaUltimosDesejos(int idPessoa);
void VerificaFaturasAbertasSolicitante(int idSolicitante);

/// After every save, in one statement: the contract's status, what the deceased still has on loan, and the orders
/// left unpaid. `os` is a row of LeOS.
void VerificaDepoisDeGravar(const Record& os);
/// After the first save: asks whether the traffic insurance pays, and notes it on the order.
void VerificaDPVAT(const Record& os);
