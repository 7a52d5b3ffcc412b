#include "support/Gallery.h"
#include "agreements/debt/OrderInDefault.h"
#include "agreements/debt/ufrmPropAcordo.h"
#include "service_orders/finders/ufrmLocalizaOS.h"

TEST_F(Gallery, OrderAgreements)
{
    const OrderInDefault order;
    const Answer finding = dialog<TfrmLocalizaOS>([&](auto& finder) { user.pick(finder, "Código da OS", order.code); });
    user.expect({finding});
    auto& form = user.open("Acordo de OS");
    user.type(form, "Valor Desconto:", "50");
    user.type(form, "Observações (máximo 250 caracteres)", "Autorizado pela gerência");
    user.type(form, "Qtd. Parcelas:", "6");
    user.type(form, "Primeiro Vencimento:", digitsOf(formatDate(today())));
    user.click(form, "Lançar Faturas");
    photograph(form, "Lancado");

    TfrmPropAcordo replaced(order.agree());
    order.pay(order.open().first().integer("idFatura"));
    order.agree();
    show(replaced);
    user.expect({finding});
    photograph(user.open("Consulta Acordo OS"), "ComAcordos");
}
