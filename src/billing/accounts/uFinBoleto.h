#pragma once

// Slips whose issuer is a row of finContaBancaria. They are kept in finBoleto and numbered by account.

#include "billing/slips/gerador.h"

/// The accounts that have a generator.
namespace ContaBancaria {
enum : int { PrimeiraItau = 2, UltimaItau = 4, BMP = 5, BV = 6, QI = 7 };
}

/// Issues through the generator of the account's bank. Any other account gives no slip.
Emissao GeraBoletoConta(int idContaBancaria, const PedidoDeBoleto& pedido);

Emissao GeraBoletoItau(int idContaBancaria, const PedidoDeBoleto& pedido);
Emissao GeraBoletoBMP(int idContaBancaria, const PedidoDeBoleto& pedido);
Emissao GeraBoletoBV(int idContaBancaria, const PedidoDeBoleto& pedido);
Emissao GeraBoletoQI(int idContaBancaria, const PedidoDeBoleto& pedido);

/// What the four share. One that can register a slip does so whenever the account has a credential.
Emissao EmiteBoletoDaConta(Gerador gerador, int idContaBancaria, const PedidoDeBoleto& pedido);

/// "1500/005207-9"
QString FormataAgenciaConta(const QString& agencia, const QString& conta);
