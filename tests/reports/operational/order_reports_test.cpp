/*
 * Drives five report forms as a user would and checks the text of the report that each one prints.
 * The fixture prepares two orders, a sale and two branches straight in the database; a test may
 * change them further, then opens a form by its menu caption, fills in the filters and calls run,
 * which gives back the text of the preview. Filters stay on the form between runs, so each run
 * builds on the ones before it. The totals of the first two tests are computed by queries of their
 * own, so they do not depend on the amounts that the demo happens to hold.
 */
#include "support/FormTest.h"
#include "support/printing.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

/// Two of the demo's orders with instalments and one sale with instalments are moved to the first day of 2001, where
/// there is no other: order 900001 from branch 1 to branch 2, order 900002 within branch 1, sale 800001 at branch 1.
/// Branches 1 and 2 are put in regionals of their own.
class OrderReports : public FormTest {
protected:
    OrderReports()
    {
        // Taken from the table that links invoices to orders, so both are sure to have an
        // instalment. The grouping keeps one order with several instalments from filling both
        // places.
        orders = db.query("select idOS from funFaturaOS group by idOS order by idOS limit 2").integers("idOS");
        sale = db.value("select min(idVenda) from funFaturaVenda").integer();
        // The casts fix the type of the parameters, which a list of values cannot take from any
        // column.
        db.run(R"(update funOS O
                  set cdOS = N.cdOS, dtOS = '2001-01-01 10:00', idFilialCadastro = 1, idFilialDestino = N.destino
                  from (values (?::integer, 900001, 2), (?::integer, 900002, 1)) N (idOS, cdOS, destino)
                  where O.idOS = N.idOS)",
               orders[0], orders[1]);
        db.run("update funVenda set cdVenda = 800001, dtVenda = '2001-01-01 11:00', idFilialVende = 1 "
               "where idVenda = ?",
               sale);
        // Two different regionals, so that a region chosen in a form can match one branch of order
        // 900001 without the other.
        regionais = db.query("select idRegional from tbgRegional order by idRegional limit 2").integers("idRegional");
        db.run("update tbgFilial set idRegional = ? where idFilial = 1", regionais[0]);
        db.run("update tbgFilial set idRegional = ? where idFilial = 2", regionais[1]);
    }

    // The period is a single day, typed without separators at both ends. The orders stand at 10:00
    // of that day, so a report that took the end date as midnight would lose them.
    TfrmSimples& open(const QString& menuCaption, const QString& startCaption, const QString& endCaption)
    {
        auto& form = user.open(menuCaption);
        user.type(form, startCaption, "01012001");
        user.type(form, endCaption, "01012001");
        return form;
    }

    // The preview comes up while the click is being handled, so it has to be announced before. The
    // answer writes into text, which is complete once the click returns.
    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    /// "FORTALEZA 3 1.200,00 1 400,00": the instalments of these orders and sales, and the paid ones.
    QString instalments(const QList<int>& ofOrders, const QList<int>& ofSales) const
    {
        // Testing each invoice against the two lists counts it once, where a join would repeat an
        // invoice linked to two of the orders. An empty list matches nothing, and coalesce turns
        // the sum over no rows into 0.
        const Record sums = db.first(R"(
            select count(*) as n, coalesce(sum(vlFatura), 0) as v, count(dtPago) as np, coalesce(sum(vlPago), 0) as vp
            from cntFatura
            where not flExcluida
              and (idFatura in (select idFatura from funFaturaOS where idOS = any(?))
                   or idFatura in (select idFatura from funFaturaVenda where idVenda = any(?))))",
                                     ofOrders, ofSales);
        // All five texts go to a single call of arg, which fills the places in one pass; chained
        // calls would also replace a "%2" that came in with the name of a branch. The branch is 1
        // for every line, as it registers both orders and makes the sale.
        return QString("%1 %2 %3 %4 %5")
            .arg(branch(1), QString::number(sums.integer("n")), formatMoney(sums.decimal("v")),
                 QString::number(sums.integer("np")), formatMoney(sums.decimal("vp")));
    }

    static QString branch(int key) { return db.value("select nmFilial from tbgFilial where idFilial = ?", key).text(); }

    // Both lists ascend by key: orders[0] is 900001 and orders[1] is 900002, regionais[0] holds
    // branch 1 and regionais[1] holds branch 2.
    QList<int> orders, regionais;
    int sale = 0;
};

} // namespace

TEST_F(OrderReports, TheSummaryAddsOrdersAndSalesByBranchAndLeavesOutAnOrderThatItsBranchReceives)
{
    // Opened without the helper, because the period must still be empty for the first click to be
    // refused.
    auto& form = user.open("Sintético das OS");
    user.expect({error("A data inicial da OS é inválida")});
    user.click(form, "Visualizar");
    user.type(form, "Do Dia", "01012001");
    user.type(form, "Ao Dia", "01012001");

    // The line break pins the end of the line, so that a longer amount in the last column does not
    // match. Order 900002, registered and received by branch 1, is missing until the box below is
    // ticked.
    EXPECT_THAT(run(form, "SinteticoDasOS.fr3"), HasText(instalments({orders[0]}, {sale}) + '\n'));
    user.check(form, "Exibir Prestadora = Recebedora");
    EXPECT_THAT(run(form, "SinteticoDasOS.fr3"), HasText(instalments(orders, {sale}) + '\n'));

    // A sale has no status, and the receiving branch chosen is its selling branch.
    user.click(form, "Venda");
    user.tick(form, "Status da OS", db.value("select nmStatusOS from funStatusOS order by 1 limit 1").text());
    user.choose(form, "Filial Recebedora", 1);
    EXPECT_THAT(run(form, "SinteticoDasOS.fr3"),
                AllOf(HasText(instalments({}, {sale}) + '\n'), HasText("Filial Recebedora: " + branch(1))));
}

TEST_F(OrderReports, TheAnalyticGivesEachOrderAndSaleItsNetValueAndItsInvoicesOnce)
{
    // The sale gets the number of the first order, so the report has to tell the two apart by
    // their kind.
    db.run("update funVenda set cdVenda = 900001 where idVenda = ?", sale);
    // Both amounts lower the net value: it ends up 15 below the sum of the components.
    db.run("update funOS set vlCredito = 10, vlDesconto = 5 where idOS = ?", orders[0]);
    // Two separate subqueries, since one join of components and invoices would multiply the sums:
    // with 2 components and 3 invoices each component would be added three times.
    const Record order = db.first(R"(
        select (select sum(qtComponente * vlComponente - vlDesconto) from funComponenteOs where idOS = O.idOS)
                   - O.vlCredito - O.vlDesconto as vlAberto,
               (select sum(F.vlFatura) from funFaturaOS L join cntFatura F using (idFatura)
                where L.idOS = O.idOS and not F.flExcluida) as vlTotal
        from funOS O where idOS = ?)",
                                  orders[0]);
    auto& form = open("Analítico das OS", "Do Dia", "Ao Dia");
    EXPECT_THAT(run(form, "AnaliticoDasOS.fr3"),
                AllOf(HasText("900001 OS 01/01/2001 " + branch(1) + ' ' + formatMoney(order.decimal("vlAberto")) + ' ' +
                              formatMoney(order.decimal("vlTotal"))),
                      HasText("\n900001 Venda 01/01/2001"), HasText("Usuário: -- SEM FILTRO POR USUARIO")));

    // Deleted invoices count for nothing.
    db.run("update cntFatura set flExcluida = true "
           "where idFatura in (select idFatura from funFaturaOS where idOS = ?)",
           orders[0]);
    // Narrowing to orders drops the sale, which still bears the number 900001. The net value
    // stays, as it comes from the components, while the amounts taken from invoices fall to 0,00.
    user.click(form, "OS");
    EXPECT_THAT(run(form, "AnaliticoDasOS.fr3"),
                AllOf(HasText(formatMoney(order.decimal("vlAberto")) + " 0,00 0,00\n"), Not(HasText("900001 Venda"))));
}

TEST_F(OrderReports, ObservationsAreListedOneByOneUnderTheReceivingBranch)
{
    const QList<int> users =
        db.query("select idUsuario from vwUsuario order by nmUsuario limit 3").integers("idUsuario");
    // Stored as third, first and second by user name, so that the order of insertion cannot pass
    // for the order expected, which is by name.
    for (int each : {users[2], users[0], users[1]})
        db.run("insert into funObsInforExtra (idOS, dsObservacao, idUsuario) values (?, ?, ?)", orders[0],
               QString("Observação de %1").arg(each), each);
    auto& form = user.open("Observações OS");
    // Escape must leave this form open. The assertion ends the test otherwise, since all that
    // follows needs the form.
    user.press(form, Qt::Key_Escape);
    ASSERT_TRUE(form.isVisible());
    user.expect({info("Data inválida, verifique.")});
    user.click(form, "Visualizar");

    user.type(form, "Início", "01012001");
    user.type(form, "Fim", "01012001");
    const QString text = run(form, "ObservacoesOS.fr3");
    const qsizetype first = text.indexOf(QString("Observação de %1").arg(users[0]));
    EXPECT_LT(first, text.indexOf(QString("Observação de %1").arg(users[1])));
    EXPECT_LT(text.indexOf(QString("Observação de %1").arg(users[1])),
              text.indexOf(QString("Observação de %1").arg(users[2])));
    // Order 900001 was registered by branch 1 and goes to branch 2, which is the one in the
    // heading. Choosing branch 1 below therefore finds nothing.
    EXPECT_THAT(text, AllOf(HasText("Filial: " + branch(2)), HasText("Total: 3 observação(ões)")));

    user.choose(form, "Filial", 1);
    EXPECT_THAT(run(form, "ObservacoesOS.fr3"), HasText("Nenhum registro encontrado."));
}

TEST_F(OrderReports, OnlyAnOrderThatSaysItsCertificateIsMissingIsListed)
{
    // False and null are different answers here: in SQL the negation of null is null, so a
    // condition on it drops the second order.
    db.run("update funOS set flAnexoCertidao = false where idOS = ?", orders[0]);
    db.run("update funOS set flAnexoCertidao = null where idOS = ?", orders[1]);
    auto& form = open("Sem Certidão ou Declaração de Óbito", "OS's do dia:", "Até o dia:");
    EXPECT_THAT(run(form, "OsSemCertidoes.fr3"),
                AllOf(HasText("900001"), Not(HasText("900002")), HasText("Total: 1 OS"),
                      HasText("Filial: -- TODAS AS FILIAIS --")));
    user.choose(form, "Filial Recebedora", 1);
    EXPECT_THAT(run(form, "OsSemCertidoes.fr3"), Not(HasText("900001")));
    // No preview follows a refused date, hence the plain click in place of run.
    user.type(form, "OS's do dia:", "");
    user.expect({info("Data inicial inválida.")});
    user.click(form, "Visualizar");
}

TEST_F(OrderReports, TheRegionOfMonitoringNarrowsBothBranchesButBoundsTheProvidingOne)
{
    auto& form = open("Monitoramento de OS", "Do dia:", "Até o dia:");
    user.choose(form, "Filial Recebedora:", 2);
    // Branch 2 belongs to this region, and yet the choice made before is reset: changing the
    // region refills the lists of branches.
    user.choose(form, "Região:", regionais[1]);
    EXPECT_EQ(user.read(form, "Filial Recebedora:"), "-- TODAS --");
    EXPECT_EQ(user.find<KeyedCombo>(form, "Filial Prestadora:").count(),
              1 + count("tbgFilial where idRegional = ?", regionais[1]));
    // Order 900001 is received in this region but provided by branch 1, outside it, so nothing is
    // found. With the region of branch 1 the same order appears although its receiving branch is
    // outside.
    EXPECT_THAT(run(form, "MonitoramentoOS.fr3"), HasText("Nenhum registro encontrado."));

    user.choose(form, "Região:", regionais[0]);
    EXPECT_THAT(run(form, "MonitoramentoOS.fr3"),
                AllOf(HasText("900001"), HasText("900002"), HasText("Período: de 01/01/2001 a 01/01/2001")));
}
