/*
 * Opens the order screen and the crew dialogs on records picked from the test database and
 * photographs them. The tests look up their orders by query instead of creating them, and the one
 * write is the update that the last test runs from the other workstation. A window that appears
 * during an action is announced with user.expect before that action, because its handler has to
 * run while the window is open.
 */
#include "service_orders/components/ufrmConfiguraComissionamento.h"
#include "service_orders/costs/ufrmEditaCustoComTerceiros.h"
#include "service_orders/provided/servicosPrestados.h"
#include "service_orders/provided/ufrmEscolhaFilialTraslado.h"
#include "service_orders/provided/ufrmEscolherServicoDiaria.h"
#include "service_orders/provided/ufrmEscolherServicoPrestado.h"
#include "service_orders/ufrmCadOS.h"
#include "support/Gallery.h"

TEST_F(Gallery, OrderWithItsCrew)
{
    // Takes the order with the most crew rows so that the grid is well filled; a tie goes to the
    // lowest idOS, which keeps the choice stable on the same data.
    const int idOS = db.value(R"(
        select idOS from funServicoPrestadoOS group by idOS order by count(*) desc, idOS limit 1)")
                         .integer();
    TfrmCadOS& form = AbreOS(idOS);
    user.page(form, "Dados");
    user.page(form, "Detalhamento");
    photograph(form, "-detalhamento");
    user.expect({photographed()});
    user.menu(form, "Recibo Serviço Prestado Terceirizado");
}

TEST_F(Gallery, CrewDialogs)
{
    const Record transfer =
        db.first("select idOS, idStatusOS from funOS where idOS in (select idOS from funServicoPrestadoOS "
                 "where idServicoPrestado = 2) order by idOS limit 1");
    const int idOS = transfer.integer("idOS");
    TfrmEscolherServicoPrestado adding(idOS, transfer.integer("idStatusOS"));
    show(adding);
    user.expect({dialog<TfrmEscolherServicoPrestado>([&](TfrmEscolherServicoPrestado& twoVehicles) {
        user.choose(twoVehicles, "cmbServico", 2);
        user.check(twoVehicles, "chkSegundoVeiculo");
        photograph(twoVehicles, "-dois-veiculos");
        // Closes without saving, so the second vehicle shown here leaves no row behind.
        twoVehicles.reject();
    })});
    TfrmEscolherServicoPrestado(idOS, transfer.integer("idStatusOS")).ShowModal();
    const Record row = LeServicosPrestados(idOS).first();
    TfrmEscolherServicoPrestado altering(idOS, transfer.integer("idStatusOS"), row);
    show(altering, "-alteracao");
    TfrmEscolherServicoDiaria daily;
    daily.MontaServicos(idOS, 0);
    show(daily);
    TfrmEscolhaFilialTraslado branch;
    show(branch);
    TfrmEditaCustoComTerceiros cost(2, 150);
    show(cost);
    const int line =
        db.value("select min(idComponenteOS) from funComponenteOs where vlComissao is null and idOS = ?", idOS)
            .integer();
    TfrmConfiguraComissionamento help(idOS, line);
    show(help);
}

/// A line of the crew is corrected here after another workstation changed its executor.
TEST_F(Gallery, CrewLineChangedAtAnotherWorkstation)
{
    // The filters pick a service that is neither a transfer nor one that demands a date and time,
    // so the save can reach the message about the other user without a route or period to fill in.
    const Record line = db.first(R"(select L.idOS, L.idServicoPrestadoOS
                                    from funServicoPrestadoOS L
                                    join funServicoPrestado S using (idServicoPrestado)
                                    join funOS O using (idOS)
                                    where O.idStatusOS = 1 and not S.flTraslado and not S.flExigeDataHora
                                      and L.idCarreiraExecutante is not null
                                    order by L.idServicoPrestadoOS limit 1)");
    TfrmCadOS& form = AbreOS(line.integer("idOS"));
    user.page(form, "Dados");
    QWidget& page = user.page(form, "Detalhamento");
    user.select(user.grid(page, "lvlTraslado"), "idServicoPrestadoOS", line["idServicoPrestadoOS"]);
    user.expect({dialog<TfrmEscolherServicoPrestado>([&](TfrmEscolherServicoPrestado& dialog) {
        // Runs with the dialog already open, so the dialog still holds the row as read before the
        // update. Run earlier, it would leave nothing to report.
        otherWorkstation()->run(
            "update funServicoPrestadoOS set idCarreiraAjudante = null where idServicoPrestadoOS = ?",
            line["idServicoPrestadoOS"]);
        user.expect({photographedMessage("alterado por outro usuário", "ServicoPrestadoAlteradoPorOutro")});
        user.click(dialog, "Gravar");
        // The refused save leaves the dialog open, so it is closed here to let the click that
        // opened it return.
        dialog.reject();
    })});
    user.click(page, "Alterar Serviço");
}
