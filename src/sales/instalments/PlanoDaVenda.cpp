/*
 * Turns a payment plan into the list of instalments to insert, after checking that the down
 * payment and the number of instalments fit the sale's total.
 */
#include "sales/instalments/PlanoDaVenda.h"

#include "platform/values/Error.h"

void PlanoDaVenda::exigeQueCaibaEm(Decimal vlTotal) const
{
    require(vlEntrada < vlTotal, "O valor da entrada deve ser menor que o valor total da Venda");
    // Many instalments over a small amount could each come to zero.
    require(valorDaParcela(vlTotal - vlEntrada, quantidade) > 0,
            "A quantidade de parcelas é grande demais para o valor a parcelar");
}

std::vector<TParcela> PlanoDaVenda::parcelas(Decimal vlTotal, QDate dtVenda, int idFormaEspecie) const
{
    exigeQueCaibaEm(vlTotal);
    std::vector<TParcela> plano;
    if (vlEntrada > 0)
        plano.push_back({referenciaDaParcela(1), dtVenda, vlEntrada, idFormaEspecie, {}, true});
    const Decimal valor = valorDaParcela(vlTotal - vlEntrada, quantidade);
    // Months are counted from the first due date, so 31 January is followed by 28 February and
    // then 31 March. References start at 2 after a down payment, otherwise at 1.
    for (int mes = 0; mes < quantidade; ++mes)
        plano.push_back({referenciaDaParcela(int(plano.size()) + 1), primeiroVencimento.addMonths(mes), valor, forma.id,
                         forma.nome});
    return plano;
}
