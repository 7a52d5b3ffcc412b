/*
 * Checks the reports on deadlines, on the vehicles used and on the services of sales by reading
 * their printed text. For the first two the fixture builds one order alone on its day, with hours
 * and kilometres chosen so that the figures can be worked out by hand; the third prepares a sale
 * of its own. Once open has typed the period, run can be repeated on the same form, and each run
 * keeps the filters set before it.
 */
#include "support/FormTest.h"
#include "support/printing.h"

using testing::AllOf;
using testing::Not;

namespace {

/// One of the demo's orders as order 900001 of branch 1, opened on 2001-01-01 at 10:00 where there is no
/// other, with three services of its own: a removal in vehicle V from 12:05 to 14:10 (125 minutes, 30 km), a
/// transfer in the same vehicle that left at 07:55, before the opening, and was back at 08:25 (10 km), and a
/// service without a vehicle.
class ServiceReports : public FormTest {
protected:
    ServiceReports()
    {
        order = db.value("select min(idOS) from funServicoPrestadoOS").integer();
        db.run("update funOS set cdOS = 900001, dtOS = '2001-01-01 10:00', idFilialCadastro = 1, idFilialDestino = 1 "
               "where idOS = ?",
               order);
        // The services that the order came with go first, so that the three added below are its
        // only ones.
        db.run("delete from funServicoPrestadoOS where idOS = ?", order);
        // The first is used for the removal and for the service without a vehicle, the second for
        // the transfer alone, which lets a filter by service single it out.
        servicos = db.query("select idServicoPrestado, nmServicoPrestado from funServicoPrestado order by 1 limit 2");
        // The vehicle has to be an active one of fleet type 1, the same group in which the unused
        // vehicles are counted later. Its name is joined as the report prints it, make and plate.
        const Record veiculo = db.first(R"(
            select V.idVeiculo, V.dsPlaca, M.nmMarca || ' - ' || V.dsPlaca as Veiculo
            from frtVeiculo V join frtMarca M using (idMarca)
            where V.idTipoFrota = 1 and not V.flInativo and V.idModelo is not null order by 1 limit 1)");
        idVeiculo = veiculo.integer("idVeiculo");
        placa = veiculo.text("dsPlaca");
        nomeVeiculo = veiculo.text("Veiculo");
        add(servicos[0].integer("idServicoPrestado"), idVeiculo, "2001-01-01 12:05", "2001-01-01 14:10", 30);
        add(servicos[1].integer("idServicoPrestado"), idVeiculo, "2001-01-01 07:55", "2001-01-01 08:25", 10);
        add(servicos[0].integer("idServicoPrestado"), Null, Null, Null, Null);
    }

    // The last four arguments may be Null, and the casts give such a parameter its type. Branch 1
    // provides each service.
    void add(int servico, const Value& veiculo, const Value& saida, const Value& volta, const Value& km) const
    {
        db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idVeiculo,
                      dtHrInicioVeiculo, dtHrFimVeiculo, qtServicoPrestado, idUsuarioCadastro)
                  values (?, ?, 1, ?::integer, ?::timestamp, ?::timestamp, ?::integer, ?))",
               order, servico, veiculo, saida, volta, km, Geral.idUsuario);
    }

    TfrmSimples& open(const QString& entry, const QString& start, const QString& end)
    {
        auto& form = user.open(entry);
        user.type(form, start, "01012001");
        user.type(form, end, "01012001");
        return form;
    }

    // The preview is announced first, as it appears during the click, and its text is received
    // through the reference.
    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    // The plate alone is typed into the search, while nomeVeiculo, with the make in front, is
    // looked for in the report.
    int order = 0, idVeiculo = 0;
    QString placa, nomeVeiculo;
    Rows servicos;
};

} // namespace

TEST_F(ServiceReports, DeadlinesCountTheMinutesCrossedAndSummariseEachVehicleAndBranch)
{
    auto& form = open("Deadline - Serviço Exequor", "dt. OS De", "Até");
    // The order line shows 07:55 less 10:00, which is -125 minutes, and 30 + 10 = 40 km. The
    // vehicle line adds 125 + 30 = 155 minutes, or 2 hours and 35 minutes, over 2 services. For
    // the branch, -125 divided by 60 truncates to -2 and leaves -5, so there both parts carry the
    // sign.
    const QString branch = db.value("select nmFilial from tbgFilial where idFilial = 1").text();
    // The first departure came 125 minutes before the opening; each part of the branch's text truncates.
    EXPECT_THAT(run(form, "DeadlineServicoExequor.fr3"),
                AllOf(HasText("-2 hora(s) e 5 minuto(s) 40"), HasText("2 hora(s) e 5 minuto(s) 30"),
                      HasText("1 2 40 155 2 hora(s) e 35 minuto(s)"),
                      HasText(branch + " 1 -2 hora(s) e -5 minuto(s) -2 hora(s) e -5 minuto(s)")));

    // The service narrows the kilometres of the order, not its first departure.
    user.choose(form, "Serviço Prestado", servicos[1].text("nmServicoPrestado"));
    // Of the 40 km only the 10 of the transfer are left.
    EXPECT_THAT(run(form, "DeadlineServicoExequor.fr3"),
                AllOf(HasText("-2 hora(s) e 5 minuto(s) 10"),
                      HasText("Serviço Prestado: " + servicos[1].text("nmServicoPrestado"))));
    user.choose(form, "Serviço Prestado", 0);
    // A bound of more hours than any order took keeps them all out, however many hours are typed.
    for (const char* hours : {"1", "40000000"}) {
        // 40000000 hours are 2,400,000,000 minutes, more than a 32-bit integer holds
        // (2,147,483,647), so the bound must not wrap round to a negative one.
        user.type(form, "De", hours);
        EXPECT_THAT(run(form, "DeadlineServicoExequor.fr3"), Not(HasText("900001"))) << hours;
    }
    // Left in place, the bound would keep the order out by itself, and the next check would say
    // nothing about visibility.
    user.type(form, "De", "0");

    // Only the orders registered by a branch that the user may see, whatever is chosen.
    db.run("delete from segVisibilidadeFilial where idUsuario = ? and idFilial = 1", Geral.idUsuario);
    // The permission was removed with the form already open, so it has to be read when the report
    // is run.
    EXPECT_THAT(run(form, "DeadlineServicoExequor.fr3"), Not(HasText("900001")));
}

TEST_F(ServiceReports, VehiclesAreFoundByAnyPlateAndTheUnusedOnesListedApart)
{
    auto& form = open("Veículos Usados nos Serviços", "Veículo usado do dia:", "Até o dia:");
    user.check(form, "Pesquisar por Placa");
    user.expect({error("Informe a Placa do Veículo!")});
    user.click(form, "Visualizar");
    // The typing below relies on a plate of seven characters with a letter in the fifth place, so
    // a demo vehicle with another kind of plate stops the test here.
    ASSERT_EQ(placa.size(), 7);
    ASSERT_TRUE(placa[4].isLetter()) << "a plate of the Mercosul";
    // Typed in small letters and read back in capitals: the field converts it.
    user.type(form, "Placa", placa.toLower());
    EXPECT_EQ(user.read(form, "Placa"), placa);
    EXPECT_THAT(run(form, "VeiculosOS.fr3"),
                AllOf(HasText("Veículo: " + nomeVeiculo), HasText("Serviços do veículo: 2"),
                      HasText(nomeVeiculo + " 2"), HasText("Total de serviços: 2")));

    // The end hour is left out.
    user.check(form, "Filtrar por Hora ");
    // The transfer left at 07:55 exactly and is counted, the removal left at 12:05 exactly and is
    // not, which leaves 1 of the 2.
    user.type(form, "Hora Inicial", "0755");
    user.type(form, "Hora Final", "1205");
    EXPECT_THAT(run(form, "VeiculosOS.fr3"), HasText("Total de serviços: 1"));
    // The blank at the end belongs to the caption by which the box is found. Unticking it also
    // clears the hours.
    user.check(form, "Filtrar por Hora ", false);
    EXPECT_TRUE(user.find<HourEdit>(form, "Hora Inicial").isBlank());

    user.check(form, "Pesquisar por Placa", false);
    user.check(form, "Somente Veículos não Utilizados");
    // Services without a vehicle must be kept out of the subquery: a single null in it would make
    // "not in" null for every vehicle not listed, and the count would be 0. The period runs up to,
    // but not including, the next midnight, so the whole day is covered.
    const int unused = db.value("select count(*) from frtVeiculo where idTipoFrota = 1 and not flInativo "
                                "and idVeiculo not in (select idVeiculo from funServicoPrestadoOS "
                                "where idVeiculo is not null and dtHrInicioVeiculo >= '2001-01-01' "
                                "and dtHrInicioVeiculo < '2001-01-02')")
                           .integer();
    EXPECT_THAT(run(form, "VeiculosOS.fr3"), AllOf(HasText("Total de veículos: " + QString::number(unused)),
                                                   Not(HasText(nomeVeiculo + " ")), Not(HasText("Total de serviços"))));
}

TEST_F(ServiceReports, SaleServicesShowTheTypedPerformerAndTheCatalogueValues)
{
    // The sale is found from one of its service lines, and so is sure to have something to list.
    const int line = db.value("select min(idServicoPrestadoVenda) from funServicoPrestadoVenda").integer();
    const Record sale = db.first(R"(
        update funVenda set cdVenda = 800001, dtVenda = '2001-01-01 11:00'
        where idVenda = (select idVenda from funServicoPrestadoVenda where idServicoPrestadoVenda = ?)
        returning idVenda)",
                                 line);
    // Without an employee's key, the typed name is all that the report can show as performer.
    db.run("update funServicoPrestadoVenda set idCarreiraExecutante = null, nmExecutante = 'FULANO DE TAL' "
           "where idServicoPrestadoVenda = ?",
           line);
    // The cost expected is the one in the catalogue, not an amount from the line of the sale.
    const Record kind = db.first(R"(
        select SP.nmServicoPrestado, SP.vlCusto from funServicoPrestadoVenda L
        join funServicoPrestado SP using (idServicoPrestado) where L.idServicoPrestadoVenda = ?)",
                                 line);
    // The sale may have more services than the one changed, and the total covers them all.
    const int lines =
        db.value("select count(*) from funServicoPrestadoVenda where idVenda = ?", sale.integer("idVenda")).integer();
    auto& form = open("Serviços das Vendas", "Vendas do dia", "Ao dia");
    EXPECT_THAT(run(form, "ServicosDasVendas.fr3"), AllOf(HasText("800001 01/01/2001"), HasText("FULANO DE TAL"),
                                                          HasText(formatMoney(kind.decimal("vlCusto"))),
                                                          HasText("Total de serviços: " + QString::number(lines)),
                                                          HasText("01/01/2001 ao dia 01/01/2001")));
    user.type(form, "Ao dia", "");
    user.expect({info("Data final inválida.")});
    user.click(form, "Visualizar");
}
