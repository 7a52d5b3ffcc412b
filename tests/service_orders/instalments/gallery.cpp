/*
 * Photographs the notice of unbilled orders, a billed order and its duplicata.
 */
#include "support/Gallery.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/instalments/verificaValores.h"
#include "service_orders/ufrmCadOS.h"

TEST_F(Gallery, OrderInstalments)
{
    const OrderToBill order;
    // The notice must find the order still without instalments, so it comes before the billing.
    user.expect({photographed("ValoresALancar")});
    VerificaOSValores();

    // 250 down and four slips of 187.50 make the 1000.
    const auto plan = parcelasDoPlano({today(), 1000, 250, 4, {13, "BOLETO"}, {1, "ESPÉCIE"}});
    EmiteBoletosDaOS(order.id, LancaPlanoDaOS(order.id, plan));
    order.pay(order.instalments().first().integer("idFatura"));
    auto& form = AbreOS(order.id);
    photograph(form, "Faturada");
    user.expect({photographed()});
    user.menu(form, "Duplicata");
}
