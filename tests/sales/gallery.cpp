#include "support/Gallery.h"
#include "sales/SaleTest.h"
#include "sales/area.h"
#include "sales/components/linhasDaVenda.h"
#include "sales/components/ufrmConfiguraComissionamentoVenda.h"
#include "sales/components/ufrmEditaSubComponenteVenda.h"
#include "sales/instalments/faturamentoDaVenda.h"
#include "sales/instalments/ufrmGeracaoFatura.h"
#include "sales/printing/impressos.h"
#include "sales/printing/ufrmLocalizaVenda.h"

const TestedArea tested(salesArea);

TEST_F(Gallery, BilledSale)
{
    const Sale sale;
    db.run(
        "update funVenda set idOS = (select min(idOS) from funOS), dsObservacao = 'Convites impressos.' where idVenda = ?",
        sale.id);
    const int line = sale.sell(Sale::package, 4200, 200);
    sale.sell(44, 350);
    LancaParcelasDaVenda(sale.id, {3, 350, today().addDays(30), {Sale::bySlips, "BOLETO"}});
    auto& form = AbreVenda(sale.id);
    photograph(form, "Faturada");

    user.expect({photographed(), photographed("SemValores"), photographed(), photographed(), photographed()});
    user.menu(form, "Imprimir Ficha de Venda");
    user.menu(form, "Imprimir Ficha de Venda ( Sem Valores)");
    ImprimeReciboDaVenda(&form, sale.id, sale.instalments().integers("idFatura").first(2));
    user.click(form, "Histórico");
    TfrmEditaSubComponenteVenda(ExigeLinhaDaVenda(sale.id, line)).Abre();

    TfrmConfiguraComissionamentoVenda commission(sale.id, line);
    show(commission);
    TfrmGeracaoFatura plan(1000);
    show(plan);
    TfrmLocalizaVenda finder;
    show(finder);
}
