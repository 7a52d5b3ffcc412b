/*
 * Checks the reports that count orders by day, by service and by kind of attendance. The fixture
 * spreads three orders over the turn of the year so that opening, burial, branch and attendance
 * differ in ways the counts can tell apart. The tests open a form for those three days, change one
 * filter at a time and compare the printed lines, the grid or the exported sheet. One test counts
 * the whole demo instead and checks the report against its own queries.
 */
#include "support/FormTest.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

/// Three of the demo's orders are moved to the turn of 2001, where there is no other.
class OrderCounts : public FormTest {
protected:
    OrderCounts()
    {
        const QList<int> keys = db.query("select idOS from funOS order by idOS limit 3").integers("idOS");
        // The second and third order lose their services, which provides orders without any
        // service for the report to name as such.
        db.run("delete from funServicoPrestadoOS where idOS = any(?)", keys.mid(1));
        // 900001 is opened in one day and buried the next, 900002 opened and buried on the same
        // day, and 900003 has neither burial nor kind of attendance. All are received by branch 1,
        // but 900003 is registered at branch 2. The casts give the text literals and nulls of the
        // values list their timestamp type.
        db.run(R"(update funOS O
                  set cdOS = N.cdOS, dtOS = N.dtOS::timestamp, dtSepultamento = N.dtSepultamento::timestamp,
                      flAtendimentoPorTelefone = N.porTelefone, idFilialCadastro = N.idFilial, idFilialDestino = 1
                  from (values (?::integer, 900001, '2000-12-30 09:00', '2000-12-31 16:00', false, 1),
                               (?::integer, 900002, '2001-01-01 18:00', '2001-01-01 23:00', true, 1),
                               (?::integer, 900003, '2001-01-01 23:59', null, null, 2))
                      N (idOS, cdOS, dtOS, dtSepultamento, porTelefone, idFilial)
                  where O.idOS = N.idOS)",
               keys[0], keys[1], keys[2]);
    }

    // The period runs from 30 December 2000 to 1 January 2001, so it crosses both a month and a
    // year.
    TfrmSimples& open(const QString& menuCaption, const QString& startCaption)
    {
        auto& form = user.open(menuCaption);
        user.type(form, startCaption, "30122000");
        user.type(form, "Até o dia:", "01012001");
        return form;
    }

    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    static QString branch(int key) { return db.value("select nmFilial from tbgFilial where idFilial = ?", key).text(); }
};

} // namespace

TEST_F(OrderCounts, TheDeceasedOfTheDemoMatchACountByHand)
{
    // Half of the people lose their religion, and their orders must still be counted.
    db.run("update tbgPessoaFisica set idReligiao = null where idPessoa % 2 = 0");
    auto& form = user.open("Relatório de Falecidos");
    user.type(form, "OS's do dia:", "01011990");
    const QString text = run(form, "Falecidos.fr3");

    const auto figure = [](int number) { return formatNumber(number, 0, true); };
    // A condition that carries its own parameter, so the same limit goes into both counts. It has
    // no lower bound, because the start typed above is meant to lie before the demo's orders.
    const Sql untilToday("dtOS::date <= ?", today());
    EXPECT_THAT(text, HasText("Total de OS: " + figure(count("funOS where ?", untilToday)) + '\n'));
    const Rows services = db.query(R"(select nmServicoPrestado, count(*) as n
                                      from funOS join funServicoPrestadoOS using (idOS)
                                      join funServicoPrestado using (idServicoPrestado) where ? group by 1)",
                                   untilToday);
    // Without rows the loop below would check nothing and still pass.
    ASSERT_FALSE(services.isEmpty());
    for (const Record& service : services)
        EXPECT_THAT(text, HasText(service.text("nmServicoPrestado") + ' ' + figure(service.integer("n")) + '\n'));
}

TEST_F(OrderCounts, TheHoursOfTheDeceasedBoundThePeriodOnlyWhileTicked)
{
    auto& form = open("Relatório de Falecidos", "OS's do dia:");
    user.check(form, "Filtrar por Hora (Do dia do Falecimento)");
    user.type(form, "Hora Inicial", "0901");
    user.expect({error("A hora Final Digitada é inválida!")});
    user.click(form, "Visualizar");
    // From 09:01 on the first day to 23:59 on the last: 900001, opened at 09:00, is a minute too
    // early, and 900003, opened at exactly 23:59, is not counted either. That leaves 900002.
    user.type(form, "Hora Final", "2359");
    EXPECT_THAT(run(form, "Falecidos.fr3"), AllOf(HasText("900002"), HasText("SEM SERVIÇO INFORMADO"),
                                                  HasText("Total de OS: 1\n"), Not(HasText("Resumo"))));

    user.check(form, "Filtrar por Hora (Do dia do Falecimento)", false);
    EXPECT_THAT(run(form, "Falecidos.fr3"), AllOf(HasText("Total de OS: 3\n"), HasText("TODAS AS FILIAIS")));
    // Just 900001 is marked as attended in person; 900002 came by telephone and the null of 900003
    // counts as neither.
    user.choose(form, "Tipo de Atendimento", "Presencial");
    EXPECT_THAT(run(form, "Falecidos.fr3"), AllOf(HasText("900001"), HasText("Total de OS: 1\n")));
}

TEST_F(OrderCounts, TheDailySeriesHasEveryDayInTheOrderOfTheCalendar)
{
    // The folder has to be set before the report runs, since the run writes its queries there, and
    // the files are counted afterwards.
    Geral.Ini.WriteString("VORUX", "CaminhoSalvarTextoSQL", folder.path());
    auto& form = open("Serviços Por Dia", "OS do Dia");
    // The first figure counts orders opened, the second those opened or buried that day. 31
    // December has 0 and 1 through the burial of 900001. On 1 January, 900002 is opened and buried
    // but counted once, so with 900003 the day has 2 and 2.
    EXPECT_THAT(run(form, "ServicoDiario.fr3"),
                AllOf(HasText("30 de Dez 1 1\n31 de Dez 0 1\nTotal de Dez 1\n1 de Jan 2 2\nTotal de Jan 2\n"),
                      HasText("2\nJan\n1\nDez\n"), HasText("Empresa: TODAS AS EMPRESAS")));
    EXPECT_EQ(QDir(folder.path()).entryList({"*Serviços por Dia - Monta*.sql"}).size(), 2);

    // The type narrows the orders opened, but not those opened or buried.
    db.run("update funOS set idTipoOS = 5 where cdOS > 900000");
    // The orders were all given type 5 and the filter asks for type 7, so the first figure falls
    // to 0 while the second stays at 2.
    user.tick(form, "Tipo de OS:", db.value("select nmTipoOS from funTipoOS where idTipoOS = 7").text());
    EXPECT_THAT(run(form, "ServicoDiario.fr3"), HasText("1 de Jan 0 2\n"));
}

TEST_F(OrderCounts, GroupingByTheReceivingBranchMovesTheRegionalFilterButNotThatOfTheChart)
{
    // Any regional other than that of branch 1 serves, as the filter must separate the two
    // branches.
    const int other = db.value("select idRegional from tbgRegional except "
                               "select idRegional from tbgFilial where idFilial = 1")
                          .integer();
    db.run("update tbgFilial set idRegional = ? where idFilial = 2", other);
    auto& form = open("Serviços Por Dia", "OS do Dia");
    user.choose(form, "Regional:", other);
    EXPECT_THAT(run(form, "ServicoDiario.fr3"), HasText("1 de Jan 1 1\n"));
    // By the registering branch the regional holds 900003. By the receiving one it holds nothing,
    // since all three orders go to branch 1, while the chart still shows the 1 of January.
    user.click(form, "Agrupar por Recebedora");
    EXPECT_THAT(run(form, "ServicoDiario.fr3"), AllOf(HasText("1 de Jan 0 0\n"), HasText("1\nJan\n")));
}

TEST_F(OrderCounts, AttendanceIsCountedByBranchWithinTheHours)
{
    auto& form = open("Sintético Por Filial Tipo de Atendimento", "OS do dia:");
    user.check(form, "Filtrar Por Hora");
    // Types the hours, runs the report, turns each grid row into one string and goes back to the
    // filters, so it can be called repeatedly on the same form.
    const auto lines = [&](const QString& from, const QString& until) {
        user.type(form, "Inicio", from);
        user.type(form, "Final", until);
        user.click(form, "Visualizar");
        QStringList found;
        for (const Record& row : user.grid(form).rows())
            found << row.text("nmFilial") + ' ' + row.text("qtPessoal") + ' ' + row.text("qtTelefone");
        user.click(form, "Voltar");
        return found;
    };
    // Both limits are included: 900001 was opened at 09:00 and 900002 at 18:00. Branch 2 has no
    // order in these hours and so no row.
    EXPECT_EQ(lines("0900", "1800"), QStringList({branch(1).toUpper() + " 1 1", "TOTAIS 1 1"}));
    // Here the window does run past midnight and catches 900003 at 23:59. Its branch gets a row,
    // but with zeros, as the order has no kind of attendance.
    EXPECT_EQ(lines("2200", "0600"), QStringList({branch(2).toUpper() + " 0 0", "TOTAIS 0 0"}));

    // Once branch 2 is no longer visible, not even the line of totals remains, and the export is
    // refused.
    db.run("delete from segVisibilidadeFilial where idFilial = 2");
    EXPECT_EQ(lines("2200", "0600"), QStringList());
    user.click(form, "Visualizar");
    user.expect({error("Não Há resultado para exportar")});
    user.click(form, "Excel");
}

TEST_F(OrderCounts, AttendanceGoesToASheetWithItsTotals)
{
    // The visibility is cut down before the form opens, so each of its lists offers a single
    // entry.
    db.run("delete from segVisibilidadeFilial where idFilial <> 1");
    auto& form = open("Sintético Por Filial Tipo de Atendimento", "OS do dia:");
    for (const char* list : {"REGIONAL", "FILIAL ADM", "Filial"})
        EXPECT_EQ(user.find<CheckList>(form, list).count(), 1) << list;
    user.click(form, "Visualizar");
    // The export follows a run, as it takes the rows that the run put in the grid. With no hour
    // filter, 900003 stays out only because its branch is not visible.
    user.click(form, "Excel");

    const QString path = user.openedUrls.value(0).toLocalFile();
    const ReadSheet sheet = readSheet(path);
    EXPECT_EQ(sheet.name, "Tipo Atendimento");
    EXPECT_EQ(sheet.row(3), "Periodo: 30/12/2000 Até 01/01/2001");
    EXPECT_EQ(sheet.row(7), "Filial|Qtd. Presencial|Qtd. Telefone");
    EXPECT_EQ(sheet.row(8), branch(1).toUpper() + "|1|1");
    EXPECT_EQ(sheet["B8"].type + sheet["B8"].fill, "number#d7d9db");
    EXPECT_EQ(sheet.row(9), "TOTAIS|1|1");
    EXPECT_TRUE(sheet["C9"].bold);
    EXPECT_EQ(sheet["C9"].fill, Geral.CorSistema.name());
}
