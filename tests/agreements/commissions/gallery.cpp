#include "support/Gallery.h"
#include "billing/invoices/faturas.h"
#include "service_orders/instalments/OrderToBill.h"

/// The agreement instalments of the demo paid this month.
TEST_F(Gallery, AgreementCommissions)
{
    auto& form = user.open("Premiação Acordo");
    user.type(form, "Período de:", digitsOf(formatDate(QDate(today().year(), today().month(), 1))));
    user.type(form, "a", digitsOf(formatDate(today())));
    user.expect({photographed()});
    user.click(form, "Visualizar");
}

/// An order paid in cash today, fifteen days after it was opened: its line earns the instalment rate, which the
/// bonus names.
TEST_F(Gallery, ALateCashPaymentOfTheAttendantBonus)
{
    const OrderToBill order;
    order.set("dtOS", today().addDays(-15).startOfDay());
    db.run("update funComponenteOs set idUsuarioComissiona = ?, vlComissao = 50 where idOS = ?", Geral.idUsuario,
           order.id);
    order.pay(order.bill(200));
    auto& form = user.open("Premiação Atendente");
    user.type(form, "Período de:", digitsOf(formatDate(today())));
    user.type(form, "a", digitsOf(formatDate(today())));
    user.choose(form, "Filial Prestadora da OS:", 1);
    user.choose(form, "Usuário:", Geral.idUsuario);
    user.expect({photographed("PagoAposDezDias")});
    user.click(form, "Visualizar");
}
