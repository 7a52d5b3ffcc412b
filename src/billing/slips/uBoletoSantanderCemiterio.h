#pragma once

// Santander slips of the cemetery account. They are cancelled and printed as those of BancoBoleto::SantanderCemiterio.

#include "billing/slips/emissao.h"
#include "platform/values/Decimal.h"

inline const QString PrefixoBoletoCemiterio = "BOLETO CEMITERIO SANTANDER 134";

/// With the issuer of the parameter store. A discount of 0, or an invalid date, is none.
Emissao GerarBoleto(const PedidoDeBoleto& pedido, const QString& PrefixoParametro = PrefixoBoletoCemiterio,
                    Decimal vlDesconto = 0, const QDateTime& dtLimiteDesconto = {});

/// With a bank account as the issuer. The slip is a Santander one whatever the account's bank.
Emissao GerarBoletoContaBancaria(const PedidoDeBoleto& pedido, int idContaBancaria);

// The same for several slips, written together as EmiteBoletos writes them: an answer for each.
std::vector<Emissao> GerarBoletos(const std::vector<PedidoDeBoleto>& pedidos,
                                  const QString& PrefixoParametro = PrefixoBoletoCemiterio);
std::vector<Emissao> GerarBoletosContaBancaria(const std::vector<PedidoDeBoleto>& pedidos, int idContaBancaria);

/// The approved account through which the branch collects invoices of this kind; 0 when it has none.
int ContaHomologada(int idTipoFatura, int idFilial);
