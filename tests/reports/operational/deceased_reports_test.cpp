/*
 * Drives the forms of the reports on deceased persons as a user would and compares the printed
 * text with rows prepared in the database. The fixture first sets up three orders in a period of
 * their own; a test then adjusts rows, opens a form, sets its filters and runs it. The helper that
 * runs a report announces the expected preview before it clicks, and hands back the text the
 * preview captured. Expected figures are either fixed by the test's own updates or read from the
 * database beforehand, so rows must be changed before the run that is to show them.
 */
#include "reports/frame/filters.h"
#include "support/FormTest.h"

using testing::AllOf;
using testing::Not;

namespace {

/// Three of the demo's orders are moved to the first days of 2001, where there is no other: 900001 from branch 1 to
/// branch 2, 900002 within branch 2, and 900003 within branch 3, whose coordinator is taken away. Branches 1 and 2
/// are put in regionals of their own.
class DeceasedReports : public FormTest {
protected:
    DeceasedReports()
    {
        // Sorted by key, so keys[0] becomes 900001, keys[1] 900002 and keys[2] 900003; the tests
        // lean on this order when they pick orders by position.
        keys = db.query("select idOS from funOS order by idOS limit 3").integers("idOS");
        // The casts are needed because a values list gives its parameters and literals no column
        // type to take: untyped they would be text, which PostgreSQL neither compares with an
        // integer key nor assigns to a timestamp. The member flag is cleared on all three, so a
        // test that needs a member's order has to set it itself.
        db.run(R"(update funOS O
                  set cdOS = N.cdOS, dtOS = N.dtOS::timestamp, idFilialCadastro = N.cadastro, idFilialDestino = N.destino,
                      flOSDeMembro = false
                  from (values (?::integer, 900001, '2001-01-01 09:00', 1, 2),
                               (?::integer, 900002, '2001-01-02 10:00', 2, 2),
                               (?::integer, 900003, '2001-01-02 11:00', 3, 3))
                      N (idOS, cdOS, dtOS, cadastro, destino)
                  where O.idOS = N.idOS)",
               keys[0], keys[1], keys[2]);
        // All three deceased get the same time of death, an hour before the first order was
        // opened. A test that filters by the hour of death overrides it.
        db.run("update tbgPessoaFisica set dtFalecimento = '2001-01-01 08:00' "
               "where idPessoa in (select idPessoaFalecida from funOS where idOS = any(?))",
               keys);
        // Two different regionals are needed, since the filters by regional are checked by telling
        // branch 1 from branch 2.
        regionais = db.query("select idRegional from tbgRegional order by idRegional limit 2").integers("idRegional");
        db.run("update tbgFilial set idRegional = ?, idCoordenador = 1 where idFilial = 1", regionais[0]);
        db.run("update tbgFilial set idRegional = ?, idCoordenador = 1 where idFilial = 2", regionais[1]);
        db.run("update tbgFilial set idCoordenador = null where idFilial = 3");
    }

    // Types the period 1 to 2 January 2001, which covers the three orders, with the dates as bare
    // digits in the order day, month, year. A test that wants the form's own default period calls
    // user.open instead.
    TfrmSimples& open(const QString& menuCaption)
    {
        auto& form = user.open(menuCaption);
        user.type(form, periodStart(form), "01012001");
        user.type(form, "Até o dia:", "02012001");
        return form;
    }

    // Reads the caption of the start field from the form's first period filter, so that open works
    // on forms that label it differently. The form must have at least one such filter, as front()
    // on an empty list is undefined.
    static QString periodStart(QWidget& form) { return descendants<PeriodFilter>(&form).front()->start->caption(); }

    // The expectation has to be registered before the click, because the preview appears while the
    // click is handled and fills text by then.
    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    static QString money(const Decimal& value) { return formatMoney(value); }

    // regionais[0] is the regional of branch 1 and regionais[1] that of branch 2.
    QList<int> keys, regionais;
};

} // namespace

TEST_F(DeceasedReports, TheAnalyticGroupsByEitherBranchButItsSummariesByTheProvidingOne)
{
    auto& form = open("Relatório de Falecidos - Analítico");
    const QString branch1 = db.value("select nmFilial from tbgFilial where idFilial = 1").text();
    // The order of the branch without a coordinator is in no part of it.
    EXPECT_THAT(run(form, "FalecidosSintetico.fr3"),
                AllOf(HasText("FILIAL PRESTADORA: " + branch1), HasText("Total de OS: 2\n"), Not(HasText("900003")),
                      HasText("Resumo por plano")));

    // Both orders are received by branch 2, so its regional keeps the two of them once the
    // grouping goes by the receiving branch. By the providing branch, only 900002 would belong to
    // it.
    user.choose(form, "Regional:", regionais[1]);
    user.click(form, "Recebedora");
    const QString text = run(form, "FalecidosSintetico.fr3");
    // The summaries tell the two groupings apart: 900001 is provided by branch 1 and 900002 by
    // branch 2, which gives two totals of 1. Summed by the receiving branch, they would give a
    // single total of 2. The line break after each figure keeps a 2 from matching the start of a
    // longer number.
    EXPECT_THAT(text, AllOf(HasText("900001"), HasText("900002"), HasText("Total de OS: 2\n"),
                            HasText("FILIAL RECEBEDORA: "), HasText("Total 1\n"), Not(HasText("Total 2\n"))));

    // With the start date emptied the click must bring a message and no preview, so the message is
    // what is announced.
    user.type(form, "OS's do dia:", "");
    user.expect({info("Data inicial inválida.")});
    user.click(form, "Visualizar");
}

TEST_F(DeceasedReports, TheAnalyticsPlanIsTheContractsWhateverPlanTheOrderWasOpenedUnder)
{
    // Picks a contract together with its plan. Where several of a contract's services qualify, the
    // not exists keeps the one with the lowest idServico, so the expected name is unambiguous.
    const Record plan = db.first(R"(
        select SC.idContrato, S.dsServico
        from cntServicoContrato SC join cntServico S using (idServico)
        where S.flUnico and S.flAdministrativo and not S.flTaxaDoExequor
          and not exists (select from cntServicoContrato O join cntServico P using (idServico)
                          where O.idContrato = SC.idContrato and P.idServico < S.idServico
                            and P.flUnico and P.flAdministrativo and not P.flTaxaDoExequor)
        order by SC.idContrato limit 1)");
    // The second plan's name must neither contain the first one's nor be contained in it, which is
    // what the two strpos tests ensure. Otherwise a search for one name would also hit the other
    // and the checks below would mean nothing.
    const Record other = db.first(R"(
        select idServico, dsServico from cntServico
        where flUnico and flAdministrativo and not flTaxaDoExequor
          and strpos(dsServico, ?) = 0 and strpos(?, dsServico) = 0
        order by idServico limit 1)",
                                  plan.text("dsServico"), plan.text("dsServico"));
    // The order is tied to the contract of the first plan but carries the second as its own
    // service, so the printed name shows which of the two the report went by.
    db.run("update funOS set idContrato = ?, idServico = ? where cdOS = 900001", plan.integer("idContrato"),
           other.integer("idServico"));
    // Without a contract the order has no plan to print, even though its own idServico is filled.
    db.run("update funOS set idContrato = null, idServico = ? where cdOS = 900002", other.integer("idServico"));
    auto& form = open("Relatório de Falecidos - Analítico");

    const QString text = run(form, "FalecidosSintetico.fr3");
    // Cuts out the printed line from the order number up to the line break, so that a plan name is
    // looked for in that order's line and not in the whole report. It gives an empty string when
    // the number is not in the text.
    const auto line = [&text](const QString& order) {
        const qsizetype at = text.indexOf(order);
        return at < 0 ? QString() : text.mid(at, text.indexOf('\n', at) - at);
    };
    EXPECT_THAT(line("900001"), AllOf(HasText(plan.text("dsServico")), Not(HasText(other.text("dsServico")))));
    EXPECT_THAT(line("900002"), AllOf(Not(HasText(other.text("dsServico"))), Not(HasText(plan.text("dsServico")))));
    // An order with no plan is summed under its type alone, with no dash before an empty plan.
    const QString type =
        db.value("select T.nmTipoOS from funOS O join funTipoOS T using (idTipoOS) where cdOS = 900002").text();
    EXPECT_THAT(text, AllOf(HasText("\n" + type + " 1\n"), Not(HasText(type + " - 1"))));
}

TEST_F(DeceasedReports, TheSyntheticSumsTheValuesOfItsOrdersAndHidesWhatItsBoxesSay)
{
    // The credit is the sum of both columns: 100 + 0 here and 1000000 + 50 for the next order,
    // 1000150 together. The second is made huge so that it exceeds the order's value, while the
    // first is meant to stay below its own.
    db.run("update funOS set vlCredito = 100, vlCreditoTaxaDoExequor = 0 where cdOS = 900001");
    db.run("update funOS set vlCredito = 1000000, vlCreditoTaxaDoExequor = 50 where cdOS = 900002");
    // Sorted by cdOS, so values[0] belongs to 900001 and values[1] to 900002.
    const Rows values = db.query("select cdOS, vlOS from vwOS_Valores where cdOS in (900001, 900002) order by cdOS");
    const Decimal vlOS1 = values[0].decimal("vlOS"), vlOS2 = values[1].decimal("vlOS");
    auto& form = open("Relatório de Falecidos - Sintético");

    const QString text = run(form, "FalecidosSinteticoFilial.fr3");
    // The additional value is what the orders are worth beyond their credit, taken over the total
    // of both.
    const QString adicional = money(vlOS1 + vlOS2 - Decimal(1000150));
    EXPECT_THAT(text, AllOf(HasText("Total: 2 OS " + money(Decimal(1000150)) + ' ' + money(vlOS1 + vlOS2) + ' ' +
                                    adicional + '\n'),
                            Not(HasText("900003")), HasText("Adicional")));

    // Only the order whose value exceeds its credit is left, and neither the credit nor the additional value shows.
    user.check(form, "Ocultar valor crédito (*)");
    // With both boxes ticked the total line ends right after the value, so the line break in the
    // expected text also proves that no further column follows.
    user.check(form, "Ocultar valor adicional");
    EXPECT_THAT(run(form, "FalecidosSinteticoFilial.fr3"),
                AllOf(HasText("Total: 1 OS " + money(vlOS1) + '\n'), Not(HasText("900002")), Not(HasText("Crédito")),
                      Not(HasText("Adicional"))));

    // Ticking a regional refills both lists of branches, which lose their ticks.
    const QString name = db.value("select nmRegional from tbgRegional where idRegional = ?", regionais[0]).text();
    // A receiving branch is ticked first, so that there is a tick to lose when the regional is
    // ticked next.
    user.tick(form, "Filial Recebedora", db.value("select nmFilial from tbgFilial where idFilial = 2").text());
    user.tick(form, "Regional", name);
    EXPECT_TRUE(user.find<CheckList>(form, "Filial Recebedora").checkedKeys().isEmpty());
    EXPECT_EQ(user.find<CheckList>(form, "Filial Prestadora").count(),
              count("tbgFilial where flFilialPrestadoraServico and idRegional = ?", regionais[0]));
}

TEST_F(DeceasedReports, ServicesAreTakenAtTheDeathOfAnOrderAndAtTheTimeOfASale)
{
    // The death is put late on the first day, far from the 09:00 at which the order was opened, so
    // the hour filters show which of the two times they use.
    db.run("update tbgPessoaFisica set dtFalecimento = '2001-01-01 23:30' "
           "where idPessoa = (select idPessoaFalecida from funOS where cdOS = 900001)");
    db.run("delete from funServicoPrestadoOS where idOS = any(?)", keys.mid(1));
    // Keeps just the service with the lowest key, so that 900001 adds exactly one to each total.
    // The assertion further down makes sure that the order had a service to begin with.
    db.run("delete from funServicoPrestadoOS where idOS = ? and idServicoPrestadoOS > "
           "(select min(idServicoPrestadoOS) from funServicoPrestadoOS where idOS = ?)",
           keys[0], keys[0]);
    db.run("update funServicoPrestadoOS set nmExecutante = 'JOSÉ DA ALÇA' where idOS = ?", keys[0]);
    const int sale = db.value("select idVenda from funServicoPrestadoVenda order by idVenda limit 1").integer();
    // The sale is moved into the period at 10:15 on the second day and cut loose from its order,
    // so it stands in the report by its own number and time.
    db.run("update funVenda set dtVenda = '2001-01-02 10:15', cdVenda = 800001, idOS = null where idVenda = ?", sale);
    const int saleServices = count("funServicoPrestadoVenda where idVenda = ?", sale);
    ASSERT_EQ(count("funServicoPrestadoOS where idOS = ?", keys[0]), 1);

    auto& form = open("Serviços Prestados");
    const auto services = [](int n) { return QString("Total de serviços: %1\n").arg(n); };
    EXPECT_THAT(
        run(form, "FalecidosServicoPrestado.fr3"),
        AllOf(HasText("900001"), HasText("JOSÉ DA ALÇA"), HasText("800001"), HasText(services(1 + saleServices))));

    // A window that would run past midnight lets nothing through; one round the sale takes the sale alone.
    user.check(form, "Filtrar Falecidos durante o Horário");
    // The end hour is first typed incomplete, which must be refused with an error. Completed to
    // 06:00, the window from 22:00 would contain the death at 23:30 if it ran past midnight, yet
    // the report comes out empty.
    user.type(form, "EdtHrInicioFalecimento", "2200");
    user.type(form, "EdtHrFimFalecimento", "06");
    user.expect({error("A hora Final Digitada é inválida!")});
    user.click(form, "Visualizar");
    user.type(form, "EdtHrFimFalecimento", "0600");
    EXPECT_THAT(run(form, "FalecidosServicoPrestado.fr3"), HasText("Nenhum registro encontrado."));
    // From 10:00 to 11:00 the sale at 10:15 is inside and the death at 23:30 outside.
    user.type(form, "EdtHrInicioFalecimento", "1000");
    user.type(form, "EdtHrFimFalecimento", "1100");
    EXPECT_THAT(run(form, "FalecidosServicoPrestado.fr3"),
                AllOf(Not(HasText("900001")), HasText(services(saleServices))));

    // The first hours bound the first and the last day; a sale without an order has no member flag.
    user.check(form, "Filtrar Falecidos durante o Horário", false);
    user.check(form, "Filtrar por Hora (Do dia do Falecimento)");
    // The period now runs from 23:00 on the first day to 10:00 on the second. The death at 23:30
    // on the first day falls inside, and the sale misses the end by fifteen minutes, which leaves
    // one service.
    user.type(form, "EdtHrInicio", "2300");
    user.type(form, "EdtHrFim", "1000");
    EXPECT_THAT(run(form, "FalecidosServicoPrestado.fr3"), AllOf(HasText("900001"), HasText(services(1))));
    user.check(form, "Filtrar por Hora (Do dia do Falecimento)", false);
    user.click(form, "Convencional");
    EXPECT_THAT(run(form, "FalecidosServicoPrestado.fr3"), AllOf(Not(HasText("800001")), HasText(services(1))));
    // The choice of order type is set back first, since the conventional one would keep the sale
    // out.
    user.click(form, "Todas");
    user.click(form, "Venda Componente");
    EXPECT_THAT(run(form, "FalecidosServicoPrestado.fr3"), HasText(services(saleServices)));
}

TEST_F(DeceasedReports, TheCeremonialListHasTheConventionalOrdersOfTheMonth)
{
    // The clock is moved before the form is opened because the period it proposes ends with the
    // current month, which the first check reads back. The result of DataServidor is dropped, so
    // the call is there for its effect and belongs between the two.
    setClock(QDate(2001, 1, 15));
    Geral.DataServidor();
    db.run("update funOS set flOSDeMembro = true where cdOS = 900002");
    // An order whose deceased has no religion is listed as long as no religion is ticked, and
    // drops out as soon as one is. Being without a coordinator does not keep 900003 out of this
    // list.
    db.run("update tbgPessoaFisica set idReligiao = null "
           "where idPessoa = (select idPessoaFalecida from funOS where cdOS = 900003)");
    auto& form = user.open("Lista Falecido");
    EXPECT_EQ(user.read(form, "Até o dia:"), "31/01/2001");
    EXPECT_THAT(run(form, "FalecidosCerimonial.fr3"),
                AllOf(HasText("900001"), Not(HasText("900002")), HasText("900003"), HasText("Total: 2 falecido(s)")));

    user.tick(form, "Religião", db.value("select nmReligiao from tbgReligiao order by idReligiao limit 1").text());
    EXPECT_THAT(run(form, "FalecidosCerimonial.fr3"), Not(HasText("900003")));
}
