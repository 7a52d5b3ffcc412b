/*
 * Follows one order's debt through an agreement and back, checking at each stage that the debt
 * report, its sheet and the accounting export agree. The old instalments count first, then the
 * agreement's own once they are overdue, and after the deletion the old ones again. The save is
 * also broken at each of its statements to show that it happens whole or not at all.
 */
#include "agreements/debt/OrderInDefault.h"
#include "platform/values/files.h"
#include "reports/financial/DebtTest.h"
#include "service_orders/ufrmCadOS.h"

using testing::AllOf;
using testing::Not;

using AgreedDebt = DebtTest;

TEST_F(AgreedDebt, IsCountedOnceFromTheAgreementToItsDeletion)
{
    const OrderInDefault order;
    const QDate day(2001, 2, 3), start = today();
    order.set("dtOS", day);
    auto& exporter = openExport(day);
    auto& form = openReport();
    const auto exported = [&] {
        runExport(exporter);
        // Byte 64 starts the 13 bytes of the order's total in the export.
        return readFile(folder.filePath("FMVIM.txt")).mid(64, 13).trimmed();
    };
    const auto expectTheOldDebt = [&] {
        EXPECT_EQ(order.open().integers("idFatura"), order.owed);
        EXPECT_THAT(report(form), AllOf(HasText(order.code), HasText("2 parcela(s) 1.000,00"), Not(HasText("ACORDO"))));
        EXPECT_EQ(identifiers(sheet(form)), QStringList{identifier("OSV", order.owed[0])});
        // The 1000.00 in default plus an invoice of 100.00 that is no part of it.
        EXPECT_EQ(exported(), "1100.00");
    };
    expectTheOldDebt();

    // Each statement of the save fails in turn, until none is left to fail.
    NovoAcordo terms = order.terms();
    terms.vlDesconto = 200;
    // 1000 less 200 leaves two instalments of 400, the first due today.
    terms.parcelas = PlanoDeAcordo{1000, 200, 0, {}, {}, 2, start, {byAgreementSlips, "Boleto de acordo"}}.parcelas();
    const DividaDaOS debt = DividaDaOS::le(order.id);
    AcordoGravado saved{};
    // Accepts whatever dialogs a failed save raises; it is reset after the loop so that later
    // surprises count again.
    user.otherwise = [](QDialog&) {};
    for (int n = 1; saved.idAcordo == 0; ++n) {
        // Every attempt must start from the untouched debt, which is why debt is read once and
        // reused.
        ASSERT_EQ(order.open().integers("idFatura"), order.owed) << n;
        failStatement(n);
        const bool done = guarded([&] { saved = GravaAcordo(debt, terms); });
        // The save succeeds exactly when no statement was made to fail.
        ASSERT_NE(done, failureHappened()) << n;
    }
    user.otherwise = {};

    auto& editor = Geral.CriaForm<TfrmCadOS>();
    editor.Localiza(order.id);
    EXPECT_EQ(user.grid(user.page(editor, "Parcelas")).rows().texts("vlFatura"), (QStringList{"100", "400", "400"}));
    // 100 + 400 + 400; the replaced instalments no longer count.
    EXPECT_EQ(exported(), "900.00");
    EXPECT_THAT(report(form), Not(HasText("Total: 1 OS")));
    expectNoSheet(form);

    // An instalment due today is not yet overdue; one day later the agreement is.
    setClock(start.addDays(1));
    const QString overdue = report(form);
    EXPECT_EQ(overdue.count("ACORDO VENCIDO"), 2);
    EXPECT_THAT(overdue, HasText("1 OS, 2 parcela(s) 800,00"));
    EXPECT_EQ(identifiers(sheet(form)), QStringList{identifier("OSA", order.open().first().integer("idFatura"))});

    ExcluiAcordo(order.id, saved.idAcordo);
    expectTheOldDebt();
    EXPECT_EQ(order.open().integers("idBoleto"), (QList{0, 0}));
}
