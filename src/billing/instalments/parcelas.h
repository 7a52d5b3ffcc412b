#pragma once

// The rules of instalments, which orders, sales, agreements and redemptions share.

#include "platform/values/Decimal.h"

/// A planned instalment.
struct TParcela {
    QString cdReferencia;
    QDate dtVencimento;
    Decimal vlParcela;
    int idFormaPagamento = 0;
    QString nmFormaPagamento = {};
    /// The down payment.
    bool flEntrada = false;
};

/// The payment forms that rules name by key.
namespace FormaPagamento {
enum : int { BoletoAVista = 4, NotaPromissoria = 6, AVista = 15, Cheque = 21 };
}

/// A payment form is collected by slip when its name says so, in any letter case.
bool pagaPorBoleto(const QString& nmFormaPagamento);

/// "001", "002", ... "999", "1000".
QString referenciaDaParcela(int numero);
/// The one after the highest so far; the first is the code of the order, sale or redemption followed by "001".
qint64 proximoNumeroDeDocumento(qint64 maior, qint64 codigo);
/// An equal share, cut to whole cents.
Decimal valorDaParcela(Decimal total, int quantidade);

struct LimitesDeBoleto {
    Decimal vlMinimoBoleto;
    int qtMaximaBoletos = 0;

    /// As many slips as keep each at the minimum. A single one may be below it.
    int quantosPara(Decimal valor) const;
};

struct FormaDoPlano {
    int id;
    QString nome;
};

struct PlanoDePagamento {
    QDate dtOS;
    Decimal vlTotal, vlEntrada;
    int quantidade;
    FormaDoPlano forma, formaDaEntrada;
};

/// The down payment, if any, and the instalments, of which the first takes the cents left over.
std::vector<TParcela> parcelasDoPlano(const PlanoDePagamento& plano);
/// Makes all but the down payment fall due month by month, each counted from the first.
void defineVencimentos(std::vector<TParcela>& parcelas, QDate primeiro);
