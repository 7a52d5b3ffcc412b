#pragma once

// The invoice, `cntFatura`. Each write names the logged-in user in the audit copy, and raises when it fails.

#include "core/uGeral.h"

enum class TipoFatura { Mensalidade = 2, ParcelaOS = 4, ParcelaVenda = 7, Resgate = 16, MensalidadeAvulsa = 24 };

/// Inserts an open instalment and gives its key. Those of orders and sales go through Parcelamento.
int InsereFaturaDeParcela(TipoFatura tipo, const QString& cdReferencia, QDate dtVencimento, Decimal vlFatura,
                          int idAcordo = 0);
/// What InsereFaturaDeParcela writes, for Database::insertRows.
Params FaturaDeParcela(TipoFatura tipo, const QString& cdReferencia, QDate dtVencimento, Decimal vlFatura,
                       int idAcordo = 0);
/// Marks the invoice as excluded. Its slips and its link stay.
void ExcluiFatura(int idFatura);

/// Locks the invoices until the transaction ends and gives them as they are now, excluded ones too, in due-date order.
Rows TravaFaturas(const QList<int>& idFaturas);

/// Stores each service line's own value as paid, or 0 when the invoice is waived.
void PagaServicosDaFatura(int idFatura, bool dispensada, bool somenteAtivos = false);

/// Open, and due before today.
bool faturaVencida(const Record& fatura, QDate hoje);

/// Who took a payment, where and when.
struct Baixa {
    QDateTime dtPago;
    int idPessoaBaixa;
    int idFilialBaixa;
    bool zeraDesconto = false;
};

/// Pays the whole invoice as it is stored now. Raises when it is paid, excluded or gone, naming it by the reference;
/// one paid or excluded meanwhile is refused in words that say so.
void BaixaFatura(int idFatura, const QString& cdReferencia, const Baixa& baixa);
