#include "support/Gallery.h"
#include "reports/operational/area.h"

const TestedArea tested(operationalReportsArea);

/// The reports that the menu walk does not reach by their defaults.

TEST_F(Gallery, SubComponentsList)
{
    auto& form = user.open("Lista de Componentes/ SubComponentes");
    user.click(form, "Sub-Componentes");
    user.expect({photographed()});
    user.click(form, "Visualizar");
}

TEST_F(Gallery, OrdersWithItemsNotWrittenOff)
{
    auto& form = user.open("Monitoramento de OS com pendência de baixa de itens");
    const Record first = db.first(R"(
        select min(OS.dtOS)::date as dia from funOS OS
        join funComponenteOs CO on CO.idOS = OS.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        where C.idItem is not null and CO.idMovimento is null)");
    ASSERT_FALSE(first.isNull("dia")) << "the demo has an order whose items wait";
    user.type(form, "Dt. Inicio", first.date("dia").toString("ddMMyyyy"));
    user.type(form, "Dt. Final", today().toString("ddMMyyyy"));
    user.click(form, "Visualizar");
    ASSERT_GT(user.grid(form).count(), 0);
    user.expect({photographed()});
    user.click(form, "Imprimir");
}
