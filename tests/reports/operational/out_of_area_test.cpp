/*
 * Checks the list that the form "OS Fora de Atuação" shows, the sheet it exports and its optional
 * filters. One test walks down the exported sheet, finding each block below the previous one with
 * rowOf and comparing its totals with the number of rows in funAnaliseOS. The other adds filters
 * one after the other on a single form and compares the grid with counts made in the database.
 */
#include "support/FormTest.h"
#include "support/readers.h"

namespace {

class OutOfArea : public FormTest {
protected:
    /// The first row of the sheet, from `from` on, whose first cell holds the text.
    static int rowOf(const ReadSheet& sheet, const QString& text, int from = 1)
    {
        // Compares the whole value of column A and gives up after 500 rows, so that a missing text
        // ends in a failure instead of an endless search.
        for (int row = from; row < from + 500; ++row)
            if (sheet["A" + QString::number(row)].value == text)
                return row;
        // ADD_FAILURE lets the test go on, because the fatal assertions cannot be used in a
        // function that returns a value. The caller gets 0, which is no row of a sheet.
        ADD_FAILURE() << "no row " << text.toStdString();
        return 0;
    }
};

} // namespace

TEST_F(OutOfArea, TheRequestsGoToASheetWithTheirMonthsAndStates)
{
    const int requests = count("funAnaliseOS");
    ASSERT_GT(requests, 2);
    // What the database holds reaches the sheet as text, however it looks.
    const int hostile = db.value("select min(idAnalise) from funAnaliseOS").integer();
    // Being the only request with priority brings this one to the top of the grid, and so to row 5
    // of the sheet, where its text is looked for.
    db.run("update funAnaliseOS set TipoSolicitado = '=1+1', flPrioridade = true where idAnalise = ?", hostile);
    db.run("update funAnaliseOS set flPrioridade = false where idAnalise <> ?", hostile);

    auto& form = user.open("OS Fora de Atuação");
    EXPECT_EQ(form.focusWidget(), &user.find<KeyedCombo>(form, "Regional"));
    user.click(form, "Visualizar");
    ASSERT_EQ(user.grid(form).count(), requests);
    EXPECT_EQ(user.grid(form).rows()[0].integer("idAnalise"), hostile);
    user.click(form, "Exportar para Excel");

    // The file is found through the address that the export asked to open. With none opened,
    // value(0) gives an empty address instead of an index error.
    const ReadSheet sheet = readSheet(user.openedUrls.value(0).toLocalFile());
    EXPECT_EQ(sheet.name, "OS Fora de Atuação");
    EXPECT_TRUE(sheet.row(4).startsWith("Regional|Filial Administrativa|Filial|Dt. Solicitação|Dt.Atendida|Contrato"));
    EXPECT_EQ(sheet["D5"].type, "date");
    EXPECT_EQ(sheet["I5"].type, "date");
    // Type and value are joined to be compared at once: "text" followed by "=1+1".
    EXPECT_EQ(sheet["P5"].type + sheet["P5"].value, "text=1+1");
    // The headings are in row 4 and the requests start in row 5. With 3 requests they fill rows 5
    // to 7, and the count stands in row 9.
    EXPECT_EQ(sheet.row(6 + requests), QString("Qtd.:  %1").arg(requests));

    // The month pivot and the state shares add up to the list.
    const int months = rowOf(sheet, "Regional", 7 + requests);
    const int total = rowOf(sheet, "TOTAL", months);
    // The first two cells are not months: the label and the one beside it.
    const QStringList totals = sheet.row(total).split('|').mid(2);
    int sum = 0;
    for (const QString& each : totals)
        sum += each.toInt();
    EXPECT_EQ(sum, requests);
    // Year and month together make a column, so January of two years counts twice.
    EXPECT_EQ(totals.size(), db.value("select count(distinct to_char(O.dtOS, 'YYYYMM')) from funAnaliseOS A "
                                      "join funOS O using (idOS)")
                                 .integer());
    const int states = rowOf(sheet, "Estado", total);
    EXPECT_EQ(sheet.row(states), "Estado|Qtd. OS|%");
    int listed = 0;
    double share = 0;
    for (int row = states + 1; !sheet.row(row).isEmpty(); ++row) {
        listed += sheet["B" + QString::number(row)].value.toInt();
        share += sheet["C" + QString::number(row)].value.toDouble();
    }
    EXPECT_EQ(listed, requests);
    // Leaves room for rounded shares: three of 33.33 add up to 99.99.
    EXPECT_NEAR(share, 100, 0.05);
}

TEST_F(OutOfArea, EachDateIsOptionalButMustBeRight)
{
    auto& form = user.open("OS Fora de Atuação");
    // Day 31 of month 02 does not exist. The refusal must also put the focus back on the field at
    // fault.
    user.type(form, "edtDtAtendimentoAte", "3102");
    user.expect({error("A data digitada é inválida!")});
    user.click(form, "Visualizar");
    EXPECT_EQ(form.focusWidget(), &user.find<QWidget>(form, "edtDtAtendimentoAte"));

    // A request not yet attended is left out by any attendance date, and a private order by any contract.
    user.type(form, "edtDtAtendimentoAte", "31122099");
    user.click(form, "Visualizar");
    EXPECT_EQ(user.grid(form).count(), count("funAnaliseOS where dtAtendida is not null"));
    user.click(form, "Voltar");
    const Record attended = db.first(R"(select C.cdContrato from funAnaliseOS A join funOS O using (idOS)
                                        join cntContrato C using (idContrato)
                                        where A.dtAtendida is not null order by A.idAnalise limit 1)");
    user.type(form, "Contrato", attended.text("cdContrato"));
    user.click(form, "Visualizar");
    // The date typed before is still in force, so the count needs both conditions.
    EXPECT_EQ(user.grid(form).count(),
              count(R"(funAnaliseOS A join funOS O using (idOS) join cntContrato C using (idContrato)
                                                where A.dtAtendida is not null and C.cdContrato = ?)",
                    attended["cdContrato"]));
}
