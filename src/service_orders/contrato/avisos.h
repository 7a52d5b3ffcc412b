#pragma once

// What the attendant is told about a contract and a family while opening an order. None of it stops the order.

#include "platform/db/Rows.h"

void VerificaCompetenciaAtual(int idContrato);
void VerificaAlteracaoContratual(int idContrato);
void ExibeMensagensContrato(int idContrato);
void VerificaUltimosDesejos(int idPessoa);
void VerificaFaturasAbertasSolicitante(int idSolicitante);

/// After every save; `os` is a row of LeOS.
void VerificaContrato(const Record& os);
void VerificaLocacaoFalecido(const Record& os);
void VerificaOSAbertas(const Record& os);
/// After the first save: asks whether the traffic insurance pays, and notes it on the order.
void VerificaDPVAT(const Record& os);
