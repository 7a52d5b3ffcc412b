/*
 * Runs three reports on what orders are worth, billed and paid, and checks figures that can be
 * worked out by hand. The fixture puts two orders on one quiet day and gives the first a known
 * value; the tests then add discounts, invoices or payments and run a form for that day. run()
 * returns the text of the preview, and the checks look for fragments of it, where a line break
 * pins a figure to the end of its row.
 */
#include "billing/invoices/faturas.h"
#include "service_orders/instalments/OrderToBill.h"
#include "support/FormTest.h"

using testing::AllOf;
using testing::Not;

namespace {

/// Orders of the first day of 2001, when nothing else happened, registered and received by branch 1. The first is
/// worth 3 × 100,00 less a discount of 150,00 on its line.
class OrderValues : public FormTest {
protected:
    OrderValues()
    {
        for (const OrderToBill* each : {&order, &other})
            each->set("dtOS", QDateTime(QDate(2001, 1, 1), QTime(10, 0)));
        // Members are built before this body, so order.id is already valid. The update reaches all
        // lines of the order, so the total of 150,00 holds for an order with one line.
        db.run("update funComponenteOs set qtComponente = 3, vlComponente = 100, vlDesconto = 150 where idOS = ?",
               order.id);
    }

    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    // Fills both ends of the period with the fixture's day; a test of empty dates has to open the
    // form itself.
    TfrmSimples& open(const QString& menuCaption, const QString& startCaption, const QString& endCaption)
    {
        auto& form = user.open(menuCaption);
        user.type(form, startCaption, "01012001");
        user.type(form, endCaption, "01012001");
        return form;
    }

    static QString formName(int key)
    {
        return db.value("select nmFormaPagamento from tbgFormaPagamento where idFormaPagamento = ?", key).text();
    }

    const OrderToBill order, other;
};

} // namespace

TEST_F(OrderValues, TheAccountingReportValuesAPrivateOrderByItsLines)
{
    // Without lines this order has no value but still counts: 2 OS, 150,00. Its row ends at the
    // branch name, and the row starting with order.code follows directly.
    db.run("delete from funComponenteOs where idOS = ?", other.id);
    auto& form = user.open("Contábil da OS");
    user.expect({error("A data inicial digitada é inválida!")});
    user.click(form, "Visualizar");
    user.type(form, "Do Dia", "01012001");
    user.type(form, "Ao Dia", "01012001");
    const QString branch = db.value("select nmFilial from tbgFilial where idFilial = 1").text();
    const QString text = run(form, "OSContabil.fr3");
    EXPECT_THAT(
        text, AllOf(HasText(branch + " 150,00\n"), HasText(branch + "\n" + order.code), HasText("Total: 2 OS 150,00")));
    // Newest first.
    EXPECT_LT(text.indexOf(other.code + ' '), text.indexOf(order.code + ' '));

    const int contract = db.value("select min(idContrato) from cntContrato").integer();
    // With a contract the order is no longer private and leaves the report.
    other.set("idContrato", contract);
    user.tick(form, "Status da OS", db.value("select nmStatusOS from funStatusOS where idStatusOS = 1").text());
    EXPECT_THAT(run(form, "OSContabil.fr3"), AllOf(HasText("Total: 1 OS 150,00"), Not(HasText(other.code + ' '))));
    // Status 1 is still ticked, so moving the remaining order to status 2 empties the report.
    order.set("idStatusOS", 2);
    EXPECT_THAT(run(form, "OSContabil.fr3"), HasText("Nenhuma OS no período."));
}

TEST_F(OrderValues, TheOrderValuesAddUpAsTheOrdersDoAndShareThePaymentForms)
{
    // Lines of 150 less 10 and 20 leave 120; 100 + 10 = 110 is billed, 10 of that is paid, and 10
    // is still to bill. The deleted 500 must not show.
    order.set("vlDesconto", 10);
    order.set("vlCredito", 20);
    order.bill(100);
    order.pay(order.bill(10, 0, FormaPagamento::Cheque));
    ExcluiFatura(order.bill(500));
    db.run("update funComponenteOs set vlComponente = 40 where idOS = ?", other.id);
    other.bill(40);
    const int sale = db.value("select min(idVenda) from funFaturaVenda").integer();
    db.run("update funVenda set dtVenda = '2001-01-01 11:00', idFilialVende = 1, idOS = null where idVenda = ?", sale);
    const Record ofSale =
        db.first("select cdVenda, vlVenda, VlLancado, vlPago from vwfunVenda_Valores where idVenda = ?", sale);

    auto& form = open("Vendas de OS's", "Período de:", "a");
    const QString text = run(form, "ValoresOS.fr3");
    // Lines less the order's discount and credit; billed 110,00 of it, 10,00 paid.
    EXPECT_THAT(text, AllOf(HasText(order.code + " 01/01/2001 ORDEM DE SERVIÇO "),
                            HasText(" 150,00 10,00 20,00 0,00 120,00 110,00 10,00 10,00\n"),
                            HasText(ofSale.text("cdVenda") + " 01/01/2001 VENDA DE COMPONENTE PARTICULAR " +
                                    formatMoney(ofSale.decimal("vlVenda")))));
    // The 150 billed is 100 + 10 of the first order and 40 of the second; the sale brings its own
    // figures from the view.
    const Decimal total = 120 + 40 + ofSale.decimal("vlVenda"), billed = 150 + ofSale.decimal("VlLancado");
    EXPECT_THAT(text, HasText(QString("Total geral %1 %2 %3 1\n")
                                  .arg(formatMoney(total), formatMoney(billed), formatMoney(total - billed))));
    EXPECT_THAT(text, HasText(formName(FormaPagamento::AVista) + " 140,00 "));

    // A sale has one branch, so a providing and another receiving branch leave only orders.
    order.set("idFilialDestino", 2);
    user.choose(form, "Filial Prestadora:", 1);
    user.choose(form, "Filial Recebedora:", 2);
    EXPECT_THAT(run(form, "ValoresOS.fr3"),
                AllOf(HasText("Total geral 120,00 110,00 10,00 1\n"), Not(HasText("VENDA DE COMPONENTE")),
                      HasText(formName(FormaPagamento::AVista) + " 100,00 90,91% 0,00 0,00%\n"),
                      HasText(formName(FormaPagamento::Cheque) + " 10,00 9,09% 10,00 100,00%\n")));

    user.type(form, "a", "");
    user.expect({info("Data final inválida.")});
    user.click(form, "Visualizar");
}

TEST_F(OrderValues, ANothingPaidPeriodSharesNothingPaid)
{
    // With nothing paid there is a total of zero to take a share of, and the report is expected to
    // print 0,00% for it.
    order.bill(100);
    auto& form = open("Vendas de OS's", "Período de:", "a");
    user.choose(form, "Filial Recebedora:", 1);
    EXPECT_THAT(run(form, "ValoresOS.fr3"), HasText(formName(FormaPagamento::AVista) + " 100,00 100,00% 0,00 0,00%\n"));
}

TEST_F(OrderValues, TheTreasuryListSumsAnOrdersInvoicesByPaymentForm)
{
    // Two invoices of one payment form merge into a row: 100 + 50 = 150,00. With the cheque's 30
    // the total is 180,00, the deleted 70 left out.
    order.bill(100);
    order.bill(50);
    order.bill(30, 0, FormaPagamento::Cheque);
    ExcluiFatura(order.bill(70));
    auto& form = open("Relatório de OS", "Período de:", "a");
    EXPECT_THAT(run(form, "ValoresOSTesouraria.fr3"),
                AllOf(HasText(' ' + formName(FormaPagamento::AVista) + " 150,00\n"),
                      HasText('\n' + formName(FormaPagamento::Cheque) + " 30,00\n"), HasText("Total geral 180,00"),
                      HasText("Filial Prestadora: -- TODAS AS FILIAIS --")));
    user.choose(form, "Filial Recebedora:", 2);
    EXPECT_THAT(run(form, "ValoresOSTesouraria.fr3"), HasText("Nenhuma OS no período."));
}
