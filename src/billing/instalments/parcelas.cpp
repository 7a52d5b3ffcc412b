/*
 * Turns a total, a down payment and a number of instalments into a dated list, with shares cut to
 * the cent and due dates a month apart. It works on values alone.
 */
#include "billing/instalments/parcelas.h"

bool pagaPorBoleto(const QString& nmFormaPagamento)
{
    return nmFormaPagamento.contains("BOLETO", Qt::CaseInsensitive);
}

QString referenciaDaParcela(int numero)
{
    return QString::number(numero).rightJustified(3, '0');
}

qint64 proximoNumeroDeDocumento(qint64 maior, qint64 codigo)
{
    // A highest of 0 means none yet: code 123 gives 123001, then 123002.
    return (maior == 0 ? codigo * 1000 : maior) + 1;
}

Decimal valorDaParcela(Decimal total, int quantidade)
{
    return total.dividedBy(quantidade, 2, Rounding::truncate);
}

int LimitesDeBoleto::quantosPara(Decimal valor) const
{
    // With a minimum of 30,00 and at most 12 slips, 100,00 gives 3 of 33,33, since 4 would be of
    // 25,00.
    int quantidade = qtMaximaBoletos;
    while (quantidade > 1 && valorDaParcela(valor, quantidade) < vlMinimoBoleto)
        --quantidade;
    return quantidade;
}

std::vector<TParcela> parcelasDoPlano(const PlanoDePagamento& plano)
{
    std::vector<TParcela> parcelas;
    const auto acrescenta = [&](Decimal valor, const FormaDoPlano& forma, bool flEntrada) {
        const QString referencia = referenciaDaParcela(int(parcelas.size()) + 1);
        parcelas.push_back({referencia, plano.dtOS, valor, forma.id, forma.nome, flEntrada});
    };
    if (plano.vlEntrada > 0)
        acrescenta(plano.vlEntrada, plano.formaDaEntrada, true);

    const Decimal restante = plano.vlTotal - plano.vlEntrada;
    const Decimal valor = valorDaParcela(restante, plano.quantidade);
    // 900,00 in 7 gives shares of 128,57; the first is 900,00 - 6 x 128,57 = 128,58, so the sum is
    // exact.
    acrescenta(restante - valor * (plano.quantidade - 1), plano.forma, false);
    for (int i = 1; i < plano.quantidade; ++i)
        acrescenta(valor, plano.forma, false);

    // Slips start a month after the order, other forms on its own date.
    defineVencimentos(parcelas, plano.dtOS.addMonths(pagaPorBoleto(plano.forma.nome) ? 1 : 0));
    return parcelas;
}

void defineVencimentos(std::vector<TParcela>& parcelas, QDate primeiro)
{
    int meses = 0;
    // Counted from the first, the dates run 31 January, 28 February, 31 March; counted from the
    // one before, they would stay on the 28th.
    for (TParcela& parcela : parcelas)
        if (!parcela.flEntrada)
            parcela.dtVencimento = primeiro.addMonths(meses++);
}
