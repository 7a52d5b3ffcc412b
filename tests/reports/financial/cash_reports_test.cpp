/*
 * Tests three reports on payments: the cash of a branch's users, the audit of cash payments, and
 * open orders with their contract's fees. The first fixture writes invoices off on 1 January 2001
 * in the name of chosen users, so the expected sums hold nothing else. OpenOrders builds on it,
 * moves the same order to 10 January and ties it to a contract whose earlier fees are marked
 * deleted. Each test sets its payments first and then runs the form under changing filters.
 */
#include "billing/invoices/faturas.h"
#include "platform/sheet/Sheet.h"
#include "service_orders/instalments/OrderToBill.h"
#include "support/FormTest.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

/// Payments of the first day of 2001, when nobody else wrote anything off, on an order of branch 1 opened two days
/// before.
class CashReports : public FormTest {
protected:
    // Opened at 18:00 and paid at 09:00 two dates later, so only 39 hours pass; the audit must
    // count calendar days to show 2.
    CashReports() { order.set("dtOS", QDateTime(QDate(2000, 12, 30), QTime(18, 0))); }

    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        // The click fills text, so the preview is announced before it.
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    TfrmSimples& open(const QString& menuCaption)
    {
        auto& form = user.open(menuCaption);
        user.type(form, "Período de:", "01012001");
        user.type(form, "a", "01012001");
        return form;
    }

    /// Written off at that hour by that user.
    static void writeOff(int idFatura, const Value& idUsuario, const char* hour = "09:00")
    {
        // Pays the invoice in full; the hour is added to a fixed date, and the user's key is
        // stored as the person who wrote it off.
        db.run("update cntFatura set dtPago = '2001-01-01'::date + ?::time, vlPago = vlFatura, idPessoaBaixa = ? "
               "where idFatura = ?",
               QString(hour), idUsuario, idFatura);
    }

    const OrderToBill order;
    /// A user who works at branch 2, and one at branch 1.
    const Record cashier = db.first("select idUsuario, nmUsuario from vwUsuario where idFilial = 2 order by 1 limit 1");
    // Leaves out the logged-in user, so that this payer is somebody else.
    const Record other =
        db.first("select idUsuario, nmUsuario from vwUsuario where idFilial = 1 and idUsuario <> ? order by 1 limit 1",
                 Geral.idUsuario);
};

} // namespace

TEST_F(CashReports, TheCashOfABranchsUsersIsWhatTheyWroteOffOfOrdersAndSales)
{
    // Two equal payments are two.
    writeOff(order.bill(50), cashier["idUsuario"]);
    writeOff(order.bill(50), cashier["idUsuario"]);
    // Gives both invoices the same reference, so the two payments look alike in the report and a
    // query that merges equal rows would lose one. It runs before the cheque is billed, which
    // therefore keeps its own reference, 002.
    db.run(
        "update cntFatura set cdReferencia = '001' where idFatura in (select idFatura from funFaturaOS where idOS = ?)",
        order.id);
    writeOff(order.bill(12.35_dec, 0, FormaPagamento::Cheque), cashier["idUsuario"], "08:00");
    // Written off and then deleted: its 70.00 must not appear although it was paid.
    const int deleted = order.bill(70);
    writeOff(deleted, cashier["idUsuario"]);
    ExcluiFatura(deleted);
    // Paid on the same order by a user of branch 1, so the branch filter must go by the user and
    // not by the order.
    writeOff(order.bill(20), other["idUsuario"]);
    const Record sale = db.first(R"(select F.idFatura, V.cdVenda from funFaturaVenda F join funVenda V using (idVenda)
                                    order by F.idFatura limit 1)");
    writeOff(sale.integer("idFatura"), cashier["idUsuario"], "10:00");
    const Decimal ofSale = db.value("select vlFatura from cntFatura where idFatura = ?", sale["idFatura"]).decimal();

    auto& form = open("Caixa Analítico");
    user.choose(form, "Filial:", 2);
    // Choosing a branch resets the user field to the entry for all users of that branch.
    EXPECT_EQ(user.read(form, "Usuário:"), "-- Todos os usuários de " +
                                               db.value("select nmFilial from tbgFilial where idFilial = 2").text() +
                                               " --");
    const QString text = run(form, "CaixaAnalitico.fr3");
    EXPECT_EQ(text.count("09:00 OS: " + order.code + " 001 "), 2);
    // The cashier's total is 50 + 50 + 12.35 = 112.35 plus the sale.
    EXPECT_THAT(text, AllOf(HasText("08:00 OS: " + order.code + " 002 CHEQUE Não 12,35\n"),
                            HasText("10:00 Venda: " + sale.text("cdVenda") + ' '), Not(HasText("70,00")),
                            Not(HasText(other.text("nmUsuario"))),
                            HasText("Total de " + cashier.text("nmUsuario") + ' ' + formatMoney(112.35_dec + ofSale)),
                            HasText("CHEQUE 1 12,35\n")));

    user.choose(form, "Filial:", "-- SEM FILTRO POR FILIAL --");
    EXPECT_EQ(user.read(form, "Usuário:"), "-- SEM FILTRO POR USUÁRIO --");
    // Without a filter the 20.00 of the other user joins in: 132.35 plus the sale, in 2 + 1 + 1 +
    // 1 = 5 payments.
    EXPECT_THAT(run(form, "CaixaAnalitico.fr3"),
                HasText("Total geral: 5 pagamento(s) " + formatMoney(132.35_dec + ofSale)));
    // An emptied end date is refused before any preview opens.
    user.type(form, "a", "");
    user.expect({info("Data final inválida.")});
    user.click(form, "Visualizar");
}

TEST_F(CashReports, TheAuditTakesCashPaymentsOfOrdersSomeDaysAfterThem)
{
    writeOff(order.bill(12.35_dec), cashier["idUsuario"]);
    // Paid the same day but by cheque, so the audit leaves it out.
    writeOff(order.bill(40, 0, FormaPagamento::Cheque), cashier["idUsuario"]);
    auto& form = open("Auditoria de Pagamentos à Vista");
    user.choose(form, "Filial:", 2);
    EXPECT_EQ(user.read(form, "Usuário:"), "-- ESCOLHA UM USUÁRIO --");
    // The report runs with no user chosen and then covers all users of the branch. The last figure
    // equals a tenth of 12.35, 1.235 rounded up to 1.24.
    EXPECT_THAT(run(form, "PagamentosAVista.fr3"), AllOf(HasText(" 2 À VISTA 12,35 1,24\n"), Not(HasText("40,00")),
                                                         HasText("Usuario: -- ESCOLHA UM USUÁRIO --")));
    // The payment came 2 days after the order, so a limit of 3 excludes it.
    user.type(form, "Acima de:", "3");
    EXPECT_THAT(run(form, "PagamentosAVista.fr3"), HasText("Nenhum pagamento à vista no período."));
    user.type(form, "Acima de:", "2");
    user.choose(form, "Filial:", 1);
    // A user who wrote nothing off in this test, hence the empty report.
    user.choose(form, "Usuário:", other.integer("idUsuario"));
    EXPECT_THAT(run(form, "PagamentosAVista.fr3"), HasText("Nenhum pagamento à vista no período."));
}

namespace {

/// A contract's order of 10 January 2001, whose payments count from that day to 30 days after.
class OpenOrders : public CashReports {
protected:
    OpenOrders()
    {
        // The window's length comes from vlReal with its fraction dropped: 30.9 gives 30 days, up
        // to 9 February. Rounding to 31 would let 10 February in.
        db.run("update cntParametro set vlInteger = 0, vlReal = 30.9 where idParametro = 9315");
        contract = db.value("select min(idContrato) from cntContrato").integer();
        order.set("idContrato", contract);
        order.set("dtOS", QDateTime(QDate(2001, 1, 10), QTime(18, 0)));
        // Marks the contract's existing fees as deleted, so that just those added by fee can
        // count.
        db.run("update cntFatura set flExcluida = true where idContrato = ?", contract);
    }

    void fee(const char* paid, Decimal value, int kind = 2, bool deleted = false) const
    {
        // The value is stored both as owed and as paid. Kind and deleted let a test add fees that
        // must not count.
        db.run(R"(insert into cntFatura (idContrato, idTipoFatura, cdReferencia, dtVencimento, vlFatura, dtPago, vlPago,
                                         flExcluida)
                  values (?, ?, '01/2001', '2001-01-10', ?, ?::timestamp, ?, ?))",
               contract, kind, value, QString(paid), value, deleted);
    }

    int contract = 0;
};

} // namespace

TEST_F(OpenOrders, AContractsFeesCountOnTheDaysOfTheWindow)
{
    // Each amount is double the one before, so a sum tells which fees were counted: 30 can only be
    // 10 + 20. The first was paid ten hours before the order was opened, but on its day; the
    // second falls in the last minute of the window.
    fee("2001-01-10 08:00", 10);
    fee("2001-02-09 23:59", 20);
    // One minute past the window.
    fee("2001-02-10 00:01", 40);
    // Inside the window, but one is of another kind and the next is deleted.
    fee("2001-01-20 10:00", 80, 1);
    fee("2001-01-20 10:00", 160, 2, true);
    auto& form = user.open("OS Aberta - Pagamento");
    user.type(form, "Período OS de:", "10012001");
    user.type(form, "a", "10012001");
    EXPECT_THAT(run(form, "OSAbertaPagamento.fr3"),
                AllOf(HasText(order.code + " 10/01/2001 "), HasText(" 2 30,00\n"), HasText("Total: 1 OS 2 30,00")));

    user.click(form, "Excel");
    const ReadSheet sheet = readSheet(user.openedUrls.last().toLocalFile());
    EXPECT_EQ(sheet.name, "OS_aberta");
    EXPECT_EQ(sheet["A1"].value, "OS Abertas com Pagamentos");
    // The leading bar stands for column A, which is empty in this row.
    EXPECT_EQ(sheet.row(4), "|OS|Data OS|Contrato|Filial|Qt. Paga|Valor");
    EXPECT_THAT(sheet.row(5), HasText("|10/01/2001|"));
    EXPECT_EQ(sheet["C5"].type, "text");
    // The totals sit right under the single data row, so the ranges start and end at row 5.
    EXPECT_EQ((QStringList{sheet["B6"].value, sheet["E6"].formula, sheet["F6"].formula, sheet["G6"].formula,
                           sheet["G6"].value}),
              (QStringList{"TOTAIS", "=COUNT(B5:B5)", "=SUM(F5:F5)", "=SUM(G5:G5)", "30"}));

    // Two fees were paid, so a count starting at 3 finds nothing.
    user.type(form, "Qtd. Paga Inicio", "3");
    user.expect({error("Não Existe dados para ser exibidos!")});
    user.click(form, "Visualizar");
    // Lifts the count limit again, leaving the member filter as the cause of the empty result.
    user.type(form, "Qtd. Paga Inicio", "0");
    user.choose(form, "filtro por OS", "Membro");
    user.expect({error("Não Existe dados para ser exibidos!")});
    user.click(form, "Excel");
    user.choose(form, "filtro por OS", "Convencional");
    // With the matching type chosen again, the lost right to see branch 1 is what hides the order.
    db.run("delete from segVisibilidadeFilial where idFilial = 1 and idUsuario = ?", Geral.idUsuario);
    user.expect({error("Não Existe dados para ser exibidos!")});
    user.click(form, "Visualizar");
}

TEST_F(OpenOrders, AnOrderWithNothingPaidNeedsTheCountToStartAtNothing)
{
    // With no parameter row there is no window, so even a fee paid on the order's own day is not
    // counted.
    db.run("delete from cntParametro where idParametro = 9315");
    fee("2001-01-10 08:00", 10);
    auto& form = user.open("OS Aberta - Pagamento");
    user.type(form, "Período OS de:", "10012001");
    user.type(form, "a", "10012001");
    user.expect({error("Não Existe dados para ser exibidos!")});
    user.click(form, "Visualizar");
    // The order has a count of 0 and shows up only when the count may start there.
    user.type(form, "Qtd. Paga Inicio", "0");
    EXPECT_THAT(run(form, "OSAbertaPagamento.fr3"), HasText("Total: 1 OS 0 0,00"));
    user.type(form, "a", "");
    user.expect({error("Informe uma data Final Válida")});
    user.click(form, "Visualizar");
}
