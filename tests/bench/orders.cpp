/*
 * Measures the life of a service order: opening, saving, billing in twelve slips, printing and
 * issuing slips from several processes. Some tests count the statements sent, others compare times
 * on the small and the large data. Orders to save are found by trying, while those to bill are
 * made afresh through OrderToBill.
 */
#include "bench/Bench.h"
#include "billing/slips/impressao.h"
#include "billing/slips/uBoletoUnificado.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/ufrmCadOS.h"

#include <sys/wait.h>

TEST_F(Bench, LoadAnOrder)
{
    useLargeData();
    // Picks the order with the most component rows, and the highest idOS among equals.
    const int withMostLines =
        db.value("select idOS from funComponenteOs group by 1 order by count(*) desc, 1 desc limit 1").integer();
    TfrmCadOS& form = AbreOS(withMostLines);
    // The order is already open at this point, so the count covers turning to the three pages and
    // not AbreOS() itself.
    const size_t sent = statementsOf([&] {
                            for (const char* page : {"Dados", "Solicitante", "Registro de Óbito"})
                                user.page(form, page);
                        }).size();
    report("load an order with its master pages", QString("%1 statements").arg(sent), "", "", "at most 30", sent <= 30);
}

TEST_F(Bench, SaveAnOrder)
{
    // Tries up to 100 orders and times the first that can be saved. Since it runs once on each set
    // of data, the two figures may come from different orders.
    const auto save = [this] {
        // The newest open order that passes the editor's checks as it stands.
        for (const int idOS :
             db.query("select idOS from funOS where idStatusOS = 1 order by idOS desc limit 100").integers("idOS")) {
            TfrmCadOS& form = AbreOS(idOS);
            const auto alter = [&] { user.click(form, "Altera"); };
            const auto grava = [&] { user.click(form, "Grava"); };
            // A trial save comes first. If the form is still in editing afterwards, the save was
            // refused, and the change is cancelled before trying the next order.
            alter();
            grava();
            if (!form.editando())
                return median(grava, alter);
            user.click(form, "Cancela");
        }
        throw Error("No order of the demo data can be saved.");
    };
    const double small = save();
    useLargeData();
    reportTime("save an order", save(), small, 1.5);
}

namespace {

/// Twelve instalments paid by slip.
std::vector<TParcela> twelveSlips(QDate today)
{
    constexpr int bySlips = 13;
    std::vector<TParcela> plan;
    // The first instalment takes the remainder: 87 + 11 × 83 = 1000. Due dates are each counted
    // from today, so a short month does not shift the ones after it.
    for (int n = 1; n <= 12; ++n)
        plan.push_back({referenciaDaParcela(n), today.addMonths(n), n == 1 ? 87 : 83, bySlips, "BOLETO PARCELADO"});
    return plan;
}

} // namespace

/// Each statement is a round trip on a branch's long line. The order that is opened and saved is one that passes the
/// editor's checks; the one billed is made ready for it.
TEST_F(Bench, AnOrdersMainRoad)
{
    // Zero in `saved` means that no order has been saved. It is set back after each refusal, so
    // the assertion below also holds when the last order tried is refused or the list is empty.
    size_t opened = 0, saved = 0;
    for (const int idOS :
         db.query("select idOS from funOS where idStatusOS = 1 order by idOS desc limit 100").integers("idOS")) {
        TfrmCadOS* form = nullptr;
        opened = statementsOf([&] { form = &AbreOS(idOS); }).size();
        saved = statementsOf([&] {
                    user.click(*form, "Altera");
                    user.click(*form, "Grava");
                }).size();
        if (!form->editando())
            break;
        user.click(*form, "Cancela");
        saved = 0;
    }
    ASSERT_GT(saved, 0) << "No order of the demo data can be saved.";

    const OrderToBill order;
    const size_t billed =
        statementsOf([&] { EmiteBoletosDaOS(order.id, LancaPlanoDaOS(order.id, twelveSlips(today()))); }).size();
    // The slips are read back from the database because printing needs their bank and slip
    // numbers. This query lies outside the four counts.
    QList<BoletoEscolhido> slips;
    for (const Record& slip : db.query(R"(select idFatura, idBanco idBancoBoleto, idBoleto
                                          from cntBoleto join funFaturaOS using (idFatura) where idOS = ?)",
                                       order.id))
        slips << BoletoEscolhido::de(slip);
    EXPECT_EQ(slips.size(), 12);
    // Covers building the report and laying it out; nothing is sent to a printer.
    const size_t printed = statementsOf([&] { RelatorioDeBoletos(slips, BoletosDeOS()).layOut(); }).size();

    const size_t sent = opened + saved + billed + printed;
    report("statements of an order's main road: open, save, bill in 12 slips, print them",
           QString("%1 statements (%2 + %3 + %4 + %5)").arg(sent).arg(opened).arg(saved).arg(billed).arg(printed), "",
           "", "at most 60", sent <= 60);
}

TEST_F(Bench, BillAnOrder)
{
    // Each run bills a new order, made before the clock starts, so none is billed twice. After the
    // last run idOS holds that run's order, whose slips are then counted.
    const auto bill = [] {
        const std::vector<TParcela> plan = twelveSlips(today());
        int idOS = 0;
        const double time =
            median([&] { EmiteBoletosDaOS(idOS, LancaPlanoDaOS(idOS, plan)); }, [&] { idOS = OrderToBill().id; });
        EXPECT_EQ(count("cntBoleto join funFaturaOS using (idFatura) where idOS = ?", idOS), 12);
        return time;
    };
    const double small = bill();
    useLargeData();
    reportTime("bill an order in 12 slips", bill(), small, 1.5);
}

TEST_F(Bench, SlipsPerSecond)
{
    useLargeData();
    constexpr int slipsEach = 300;
    const Record payer = db.first("select idLogradouro from vwEndereco where cdCEP is not null limit 1");
    // Returns slips per second. Every run gets new invoices, 300 for each process: with eight,
    // 2400 are inserted before the clock starts.
    const auto rate = [&](int processes) {
        QList<int> invoices;
        const auto makeInvoices = [&] {
            invoices = db.query(R"(insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura)
                                   select 4, '001', getdate(), 100 from generate_series(1, ?) returning idFatura)",
                                processes * slipsEach)
                           .integers("idFatura");
            db.close(); // each process opens a connection of its own
        };
        const auto issue = [&] {
            for (int process = 0; process < processes; ++process) {
                // The parent goes on to start the next child, and the child goes on to the work
                // below. Child 2 takes invoices 600 to 899, so no two share one.
                if (fork() != 0)
                    continue;
                for (const int idFatura : invoices.mid(process * slipsEach, slipsEach))
                    if (!GeraBoleto(BancoBoleto::Bradesco,
                                    {idFatura, payer.integer("idLogradouro"), true, "MARIA", "52998224725", "1", 1}))
                        _exit(1);
                _exit(0);
            }
            // wait() returns -1 once no child is left. A status of 0 means a normal exit with code
            // 0, so a refused slip or a crash fails the test.
            for (int status = 0; wait(&status) > 0;)
                EXPECT_EQ(status, 0);
        };
        // The median is in milliseconds, hence the 1000: 2400 slips in 2000 ms make 1200 a second.
        return processes * slipsEach * 1000 / median(issue, makeInvoices, 3);
    };
    const double one = rate(1), eight = rate(8);
    report("slips issued by 8 processes", QString("%1 a second").arg(int(eight)), QString("%1 a second").arg(int(one)),
           QString::number(eight / one, 'f', 2), "at least 4", eight >= 4 * one);
}
