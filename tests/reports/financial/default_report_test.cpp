/*
 * Checks the report of unpaid orders, in its printed models and in the sheet exported from the
 * same form. The fixture creates one order per test, and the tests bill it with due dates counted
 * in days from today, so the expected delays do not depend on the day of the run. They then open
 * the form, set its filters and look for fragments in the report text. That text is a snapshot, so
 * the report is run again after a change to data or filters.
 */
#include "reports/financial/DebtTest.h"

using testing::AllOf;
using testing::Not;

namespace {

class DefaultReport : public DebtTest {
protected:
    // The 60-day limit in the expected labels comes from this parameter. The order member is
    // already created when this body runs.
    DefaultReport() { db.run("update cntParametro set vlInteger = 60 where idParametro = 741"); }

    // A positive count is days overdue and a negative one days to go: -3 gives a due date three
    // days ahead. The trailing space keeps a count such as 6 from matching 60.
    static QString line(int days, const QString& label)
    {
        return QString("%1 %2 %3 ").arg(formatDate(today().addDays(-days)), label, formatNumber(days, 0, true));
    }

    static QString branch(int key) { return db.value("select nmFilial from tbgFilial where idFilial = ?", key).text(); }

    // The assignments go into the statement as raw SQL through Sql, not as a bound value, so text
    // values must carry their own quotes.
    void setRequester(const char* assignments) const
    {
        db.run("update tbgPessoa set ? where idPessoa = ?", Sql(assignments), LeOS(order.id)["idPessoaSolicitante"]);
    }

    const OrderToBill order;
    const QString one = "Total: 1 OS";
};

} // namespace

TEST_F(DefaultReport, AnOrderIsInDefaultByOneLiveInstalmentAndThenListsThemAll)
{
    // 60 days overdue is not yet more than 60, so these four do not list the order. The deleted
    // and the paid instalments, 200 days overdue, must not count either.
    for (const int days : {60, 1, 0, -3})
        order.bill(10, -days);
    ExcluiFatura(order.bill(20, -200));
    order.pay(order.bill(30, -200));
    auto& form = openReport();
    EXPECT_THAT(report(form), Not(HasText(one)));
    expectNoSheet(form);

    // One day past the limit puts the order in default, and its five open instalments are then
    // listed: 5 × 10,00 = 50,00.
    order.bill(10, -61);
    EXPECT_THAT(report(form), AllOf(HasText(line(61, "VENCIDA > 60 Dias")), HasText(line(60, "VENCIDA < 60 Dias")),
                                    HasText(line(1, "VENCIDA < 60 Dias")), HasText(line(0, "A VENCER")),
                                    HasText(line(-3, "A VENCER")), HasText("1 OS, 5 parcela(s) 50,00")));

    // Only the sheet stops at yesterday when the period has no end.
    EXPECT_EQ(identifiers(sheet(form)).size(), 3);
    // Yesterday and today leave two instalments of 10,00. The 61-day one lies outside this period
    // and still makes the order qualify.
    user.type(form, "Do Dia", typed(-1));
    user.type(form, "Ao Dia (Opcional)", typed(0));
    EXPECT_EQ(identifiers(sheet(form)).size(), 2);
    EXPECT_THAT(report(form), HasText("2 parcela(s) 20,00"));

    user.type(form, "Ao Dia (Opcional)", "3102");
    user.expect({error("A data final digitada é inválida!")});
    user.click(form, "Excel Monest");
}

TEST_F(DefaultReport, DebtOfFiveYearsNeedsTheBoxAndTheBoxTheRight)
{
    // Leap days make this count vary, so it is computed. Exactly five years already needs the box;
    // one day less does not, which leaves just the 20,00 while the box is clear.
    const int fiveYears = daysBetween(today().addYears(-5), today());
    order.bill(10, -fiveYears);
    order.bill(20, 1 - fiveYears);
    auto& form = openReport();
    EXPECT_THAT(report(form), HasText("1 parcela(s) 20,00"));
    user.check(form, "Incluir vencimentos > 5 anos");
    EXPECT_THAT(report(form),
                AllOf(HasText(line(fiveYears, "VENCIDA > 5 ANOS")), HasText(line(fiveYears - 1, "VENCIDA > 60 Dias"))));
    form.reject();
    deny(113052085);
    EXPECT_FALSE(user.canUse(openReport(), "Incluir vencimentos > 5 anos"));
}

TEST_F(DefaultReport, TheRankingCountsEqualInstalmentsApart)
{
    const OrderToBill other;
    other.set("idFilialDestino", 2);
    other.bill(150, -90);
    // Same order, value, due date and reference: a query that merged equal rows would show 1 and
    // 100,00 instead of 2 and 200,00.
    db.run("update cntFatura set cdReferencia = '001' where idFatura = any(?)",
           QList{order.bill(100, -90), order.bill(100, -90)});
    // These names make the two sort orders disagree: Zeta leads with 200,00, Água leads by name.
    db.run("update tbgFilial set nmFilial = case idFilial when 1 then 'Zeta' else 'Água' end where idFilial <= 2");
    auto& form = openReport();
    EXPECT_THAT(report(form, "Ranking"), HasText("Zeta 2 200,00\nÁgua 1 150,00\n"));
    user.check(form, "Ranking por ordem alfabética");
    EXPECT_THAT(report(form, "Ranking"), HasText("Água 1 150,00\nZeta 2 200,00\n"));
}

TEST_F(DefaultReport, EachOrdersCollectionNotesGoOnceUnderIt)
{
    const OrderToBill other;
    for (const OrderToBill* each : {&order, &other}) {
        each->bill(100, -90);
        each->bill(100, -80);
        db.run(R"(insert into funHistoricoCobrancaOS (idOS, dsHistoricoCobranca, dtHistoricoCobranca, idUsuario)
                  values (?, ?, getdate(), 1))",
               each->id, "Recado " + each->code);
    }
    const QString text = report(openReport(), "Analítico");
    // With two instalments per order, a note repeated for each instalment would give 4 here.
    EXPECT_EQ(text.count("Recado"), 2);
    EXPECT_THAT(text.section("OS " + other.code, 0, 0), HasText("Recado " + order.code));
    EXPECT_THAT(text.section("OS " + other.code, 1), HasText("Recado " + other.code));
    EXPECT_THAT(text, HasText("2 OS, 4 parcela(s), R$ 400,00"));
}

TEST_F(DefaultReport, AnOrderNeedsOneOfItsTwoBranchesTickedOrElseVisible)
{
    order.bill(100, -90);
    order.set("idFilialDestino", 2);
    auto& form = openReport();
    for (const auto& [key, listed] : {std::pair{1, true}, {2, true}, {3, false}}) {
        user.tick(form, "Filial", branch(key));
        EXPECT_EQ(report(form).contains(one), listed) << key;
        // A second tick clears the first, so each pass filters by one branch. The loop ends with
        // none ticked, and from there visibility decides.
        user.tick(form, "Filial", branch(key));
    }
    db.run("delete from segVisibilidadeFilial where idFilial = 2");
    EXPECT_THAT(report(form), HasText(one));
    db.run("delete from segVisibilidadeFilial where idFilial = 1");
    EXPECT_THAT(report(form), Not(HasText(one)));
    expectNoSheet(form);
}

TEST_F(DefaultReport, TheRequestersPhonesAndAddressNarrowIt)
{
    order.bill(100, -90);
    setRequester("cdFoneSMS = null, cdTelefones = null");
    auto& form = user.open("Inadimplência de OS");
    EXPECT_EQ(user.read(form, "Do Dia"), formatDate(today()));
    user.type(form, "Do Dia", "01012000");
    const auto listed = [&] { return report(form).contains(one); };
    // The form's initial choices already leave out a requester without an SMS phone.
    EXPECT_FALSE(listed());
    user.check(form, "Sem Fone SMS");
    EXPECT_TRUE(listed());
    user.check(form, "Com Telefone");
    EXPECT_FALSE(listed());
    setRequester("cdFoneSMS = '85999990000', cdTelefones = '3222-0000'");
    EXPECT_FALSE(listed());
    user.check(form, "Com Fone SMS");
    EXPECT_TRUE(listed());

    const Record home =
        db.first("select * from vwEndereco where idLogradouro = ?", LeOS(order.id)["idLogradouroSolicitante"]);
    // It lies in the requester's own city, so the city filter still passes and the neighbourhood
    // alone decides.
    const int elsewhere =
        db.value("insert into tbgBairro (nmBairro, idCidade) values ('Longe', ?) returning idBairro", home["idCidade"])
            .integer();
    EXPECT_FALSE(user.canUse(form, "Bairro"));
    user.choose(form, "Cidade", home.integer("idCidade"));
    user.choose(form, "Bairro", home.integer("idBairro"));
    EXPECT_TRUE(listed());
    user.choose(form, "Bairro", elsewhere);
    EXPECT_FALSE(listed());
    int statements = 0;
    {
        // The observer is replaced within this block alone and restored at its end, so the count
        // covers just the change of city.
        const QScopedValueRollback<decltype(db.observer)> counting(db.observer, [&](const Sql&) { ++statements; });
        user.choose(form, "Cidade", "-- TODAS AS CIDADES");
    }
    EXPECT_EQ(statements, 0) << "no city has no neighbourhoods to ask for";
    EXPECT_FALSE(user.canUse(form, "Bairro"));
    EXPECT_EQ(user.read(form, "Bairro"), "-- TODOS OS BAIRROS");
    EXPECT_TRUE(listed());
}

TEST_F(DefaultReport, TheSheetHasTheLayoutOfTheCollectionService)
{
    const int invoice = order.bill(1234.5_dec, -90);
    setRequester("nmPessoa = ' =José\x01', cdFoneSMS = '85999990000', cdTelefones = '3222', dsEmail = 'j@x.br'");
    db.run("update tbgPessoaFisica set cdCPF = '52998224725' where idPessoa = ?",
           LeOS(order.id)["idPessoaSolicitante"]);
    const ReadSheet read = sheet(openReport());
    EXPECT_EQ(read.name, "Importador Monest");
    EXPECT_EQ(read.row(11) + read.row(14), "");
    EXPECT_EQ(read["A12"].value + '|' + read["Q12"].value, "Nome Completo|UF");
    // The leading space and the control character are gone from the name, and its = survives as
    // text. The value stays a number, while the reference 001 is text and so keeps its zeros.
    EXPECT_THAT(read.row(13),
                HasText(QString("=José|529.982.247-25|1234.5|%1 00:00:00|001|%2|(85) 99999-0000|3222|j@x.br|")
                            .arg(today().addDays(-90).toString(Qt::ISODate), identifier("OSV", invoice))));
    EXPECT_EQ((QStringList{read["A13"].type, read["C13"].type, read["D13"].type, read["E13"].type, read["M13"].value}),
              (QStringList{"text", "number", "date", "text", "120"}));
}

/// Both models print the requester's phone, kept as plain digits, as the lists show it.
TEST_F(DefaultReport, ThePhonesAreLaidOutAsTheListsShowThem)
{
    // 61 days is the shortest delay that lists the order.
    order.bill(10, -61);
    setRequester("cdTelefones = '85999998888'");
    auto& form = openReport();
    for (const char* model : {"Sintético", "Analítico"})
        EXPECT_THAT(report(form, model), AllOf(HasText("(85) 99999-8888"), Not(HasText("85999998888")))) << model;
}
