/*
 * Seeds orders of early 2001, exports three forms to Excel and compares the cells read back. The
 * fixture adds two helpers to what SalesTest provides: one hangs a sub-component under an order
 * line, the other builds the three location columns of an expected row. Rows are compared as text
 * joined with '|', and a separate check on the cell type tells a number from text that looks the
 * same. Data goes in before the export, and a changed filter needs a fresh export.
 */
#include "SalesTest.h"

namespace {

class Dashboards : public SalesTest {
protected:
    static void subComponent(int idComponenteOS, int idComponente)
    {
        db.run("insert into funSubComponenteOs (idComponenteOS, idSubComponente) values (?, ?)", idComponenteOS,
               idComponente);
    }

    // Joins the three names with the '|' that also stands between the cells of ReadSheet::row, so
    // the result drops into an expected row as three columns.
    static QString organisation(int idFilial)
    {
        return db
            .value(R"(select R.nmRegional || '|' || A.nmFilialAdministrativa || '|' || F.nmFilial
                           from tbgFilial F join tbgRegional R using (idRegional)
                           join tbgFilialAdministrativa A using (idFilialAdministrativa)
                           where F.idFilial = ?)",
                   idFilial)
            .text();
    }

    const int salaSerenidade = 31, salaEsperanca = 32, pacote = 21, cerimonial = 1751, musica = 1756;
};

} // namespace

TEST_F(Dashboards, AWakeRoomLineIsOneRentalAndAnyOtherLineRentsItsWakeRoomSubComponents)
{
    const int ordem = order("2001-01-05 10:00", TipoOS::Particular, 2, 1);
    // January rents two rooms: the wake-room line counts once whatever hangs under it, and the
    // package counts through its salaEsperanca sub-component. February's package has none, so its
    // row shows one death and 0 rooms.
    const int sala = orderLine(ordem, salaSerenidade, 1, 500, 0, 2);
    subComponent(sala, cerimonial);
    subComponent(sala, musica);
    subComponent(orderLine(ordem, pacote, 1, 3000, 0, 2), salaEsperanca);
    orderLine(order("2001-02-05 10:00", TipoOS::Particular, 2, 1), pacote, 1, 3000, 0, 2);

    auto& form = user.open("Locações de Salas de Velórios");
    // The dates are still empty here, and the error has to be expected before the click that
    // raises it.
    user.expect({error("Data inicial inválida.")});
    user.click(form, "Excel");
    user.type(form, "OS do dia:", "01012001");
    user.type(form, "Ao dia", "28022001");
    ReadSheet sheet = excel(form);
    EXPECT_EQ(sheet.name, "Locações de Sala de Velório");
    EXPECT_EQ(sheet.row(2) + '/' + sheet.row(6),
              "Regional: -- TODAS AS REGIONAIS --/Período: de 01/01/2001 a 28/02/2001");
    EXPECT_EQ(sheet.row(9), "Mês|Regional|Filial Adm.|Filial.|Qt. Falecimentos|Qt. Salas Locadas");
    EXPECT_EQ(sheet.row(10), "01/2001|" + organisation(1) + "|1|2");
    EXPECT_EQ(sheet.row(11), "02/2001|" + organisation(1) + "|1|0");
    EXPECT_EQ(sheet["E10"].type, "text");
    EXPECT_EQ(sheet["F10"].type, "number");

    // With this room chosen the package's salaEsperanca drops out, leaving 1 for January, and
    // February loses its row altogether.
    user.choose(form, "Sala de Velório", component(salaSerenidade));
    sheet = excel(form);
    EXPECT_EQ(sheet.row(10) + '/' + sheet.row(11), "01/2001|" + organisation(1) + "|1|1/");
}

TEST_F(Dashboards, ThePrivateDashboardWritesWhatWasLaunchedAsText)
{
    invoice(order("2001-01-05 10:00", TipoOS::Particular, 2, 2), 150, true);
    invoice(order("2001-01-06 10:00", TipoOS::Particular, 2, 2), 1234.5_dec, false);
    order("2001-01-07 10:00", 1, 2, 2);
    auto& form = open("Ticket Médio Particular", "OS do dia:", "Até o dia:");
    const ReadSheet sheet = excel(form);
    EXPECT_EQ(sheet.name, "Dashboard Ticket médio Part");
    EXPECT_EQ(sheet.row(1), "Dashboard Ticket médio Particular");
    EXPECT_EQ(sheet.row(3), "Mês|Regional|Filial Adm.|Filial.|Valor Total Vendido|Qt. Total de OS");
    // 150 + 1234,50 = 1384,50 over two orders; the third, which gets no invoice, does not raise
    // the count.
    EXPECT_EQ(sheet.row(4) + '/' + sheet.row(5), "01/2001|" + organisation(2) + "|1384,50|2/");
    EXPECT_EQ(sheet["E4"].type, "text");
    EXPECT_EQ(sheet["F4"].type, "number");
}

TEST_F(Dashboards, TheFleetSheetListsEachServiceDoneWithAVehicle)
{
    const int ordem = order("2001-01-05 10:00", TipoOS::Particular, 2, 2);
    const Record vehicle = db.first("select idVeiculo, dsPlaca from frtVeiculo order by idVeiculo limit 1");
    // One service has a vehicle and the other Null; the second must not reach the sheet, hence the
    // empty row 5.
    for (const Value& veiculo : {Value(vehicle["idVeiculo"]), Null})
        db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idUsuarioCadastro,
                                                    idVeiculo, qtServicoPrestado)
                  values (?, 2, 1, 2, ?, 120))",
               ordem, veiculo);
    auto& form = open("Serviços e frota atendente", "OS do dia:", "Até o dia:");
    ReadSheet sheet = excel(form);
    EXPECT_EQ(sheet.name, "Listagem");
    EXPECT_EQ(sheet.row(3), "data OS|FilialAdm. Recebedora|Filial Recebedora|UF Filial Recebedora|OS|Filial "
                            "Prestadora|Placa Veículo|Km. Serviço");
    const QString adm = organisation(2).section('|', 1, 1);
    EXPECT_EQ(sheet.row(4).section('|', 0, 2), "05/01/2001|" + adm + '|' + branch(2));
    EXPECT_EQ(sheet.row(4).section('|', 5), branch(1) + '|' + vehicle.text("dsPlaca") + "|120");
    EXPECT_EQ(sheet.row(5), "");

    // The inserted rows are of service 2, which this choice does not cover, so the list empties.
    user.tick(form, "Serviço Prestado", "Remoção");
    sheet = excel(form);
    EXPECT_EQ(sheet.row(4), "");
}
