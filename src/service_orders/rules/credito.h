#pragma once

// The credit that a funeral plan grants towards an order or a budget.

#include "platform/values/Decimal.h"

/// One of the people that a contract covers.
struct Beneficiario {
    int idContrato = 0;
    /// 0 while nobody has been chosen.
    int idPessoa = 0;
    bool titular = false;
    bool flIncluidoAposAdesao = false;
};

/// Prices rise with the year, and an order keeps the credits of its own.
enum class TabelaDeCredito { DoAno, DoAnoAnterior };

struct Credito {
    /// The type that was asked for, unless the credit has been halved.
    int idTipoOS;
    Decimal vlCredito;
};

Credito CalculaCredito(const Beneficiario& falecido, int idTipoOS, TabelaDeCredito tabela = TabelaDeCredito::DoAno);

/// The contract is in default, and the person's waiting period is not over or has only just ended.
bool ContratoInadimplente(const Beneficiario& falecido);
/// Fees were waived for a family whose dependant is still in the waiting period.
bool PossuiDispensaEmCarencia(const Beneficiario& falecido);
