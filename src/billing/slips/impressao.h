#pragma once

#include "core/relatorios.h"
#include "platform/db/Sql.h"

/// What the slips collect: an order, a sale, an agreement.
struct OrigemDosBoletos {
    /// Finds it by the invoice `FT.idFatura` of the slip `B`, and gives the columns idFilial (the branch that is
    /// printed), cdContrato, dsServicos, dsComplemento and dsPontoRef. BoletosDeOS is an example.
    Sql consulta;
    /// The name under which the whole query is traced.
    QString arquivoSQL;
};

/// A slip as a list shows it. Every bank's table keys only its own rows, and slips that other systems write bring
/// their own keys, so a key alone may name slips of several banks: it takes the invoice and the bank to name one.
struct BoletoEscolhido {
    int idFatura = 0, idBanco = 0, idBoleto = 0;
    /// Of a row with idFatura, idBancoBoleto and idBoleto.
    static BoletoEscolhido de(const Record& linha);
};

OrigemDosBoletos BoletosDeOS();
OrigemDosBoletos BoletosDeAcordoDeOS();

/// Marks the slips as printed, all or none, and gives their report, in the order of the due dates.
Report RelatorioDeBoletos(const QList<BoletoEscolhido>& boletos, const OrigemDosBoletos& origem);
/// Shows that report. The slips stay marked whether or not the user prints.
void ImprimeBoletos(QWidget* form, const QList<BoletoEscolhido>& boletos, const OrigemDosBoletos& origem);
