/*
 * Works out what may be agreed: the highest discount for the age of the debt, the forms bound by
 * the slip limits, and the instalments of a plan.
 */
#include "agreements/debt/regras.h"

#include "platform/values/dates.h"

namespace {

// With bands of 1, 2 and 3 years, an order 5 years old takes the band of 3. A younger one needs
// the band of exactly its age and also that band's minimum of days.
Decimal percentualDeDesconto(const Rows& faixas, QDate dtOS, QDate hoje)
{
    const int anos = age(dtOS, hoje);
    Record maisAntiga, daIdade;
    for (const Record& faixa : faixas) {
        const int periodo = faixa.integer("nnPeriodoDivida");
        if (!maisAntiga || periodo > maisAntiga.integer("nnPeriodoDivida"))
            maisAntiga = faixa;
        if (periodo == anos && daysBetween(dtOS, hoje) >= faixa.integer("qtdDiasMinimo"))
            daIdade = faixa;
    }
    return (anos >= maisAntiga.integer("nnPeriodoDivida") ? maisAntiga : daIdade).decimal("prDesconto");
}

} // namespace

Decimal limiteDeDesconto(Decimal vlTotalAberto, const Rows& faixas, QDate dtOS, QDate hoje)
{
    // A half cent goes to the even cent: 10% of 100.25 is 10.025 and gives 10.02.
    return vlTotalAberto.percent(percentualDeDesconto(faixas, dtOS, hoje)).rounded(2, Rounding::halfEven);
}

bool sujeitaAosLimitesDeBoleto(int idFormaPagamento)
{
    constexpr int boletoParcelado = 13, boletoDeAcordo = 14;
    return idFormaPagamento == FormaPagamento::BoletoAVista || idFormaPagamento == boletoParcelado ||
           idFormaPagamento == boletoDeAcordo;
}

std::vector<TParcela> PlanoDeAcordo::parcelas() const
{
    std::vector<TParcela> linhas;
    if (vlEntrada > 0)
        linhas.push_back({referenciaDaParcela(1), dtEntrada, vlEntrada, formaDaEntrada.id, formaDaEntrada.nome, true});
    // Each date is counted from the first one, so 31 January gives 28 or 29 February and then 31
    // March again. After an entry the references go on from 2.
    for (int mes = 0; mes < qtParcelas; ++mes)
        linhas.push_back({referenciaDaParcela(int(linhas.size()) + 1), dtPrimeiroVencimento.addMonths(mes), vlParcela(),
                          forma.id, forma.nome});
    return linhas;
}
