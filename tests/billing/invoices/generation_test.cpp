/*
 * Checks how monthly fees are dated and how GeraFaturas writes them for a contract. The date tests
 * call plain functions, while the Generation fixture stores a contract, its dependants and its
 * services, runs January to March 2025 and reads the invoices back as short strings. The later
 * tests run it twice, against a second connection holding the contract, and with failures forced
 * into it. Each failure has to come back as false rather than as an exception.
 */
#include "billing/invoices/GeraFaturas.h"
#include "billing/invoices/mensalidades.h"
#include "platform/values/files.h"
#include "support/DatabaseTest.h"

#include <thread>

// Each case uses due day 31, which is fitted to the month: 30/04 in April and 29/02 in February
// 2024. For the adhesion of 15/03/2024, billing the adhesion month moves the first due date from
// 30/04 back to 31/03. A last paid month of 06/2024 moves a May start on to 31/07, while 05/2024
// leaves it at 31/05.
TEST(MonthlyFees, FirstDueDate)
{
    const struct {
        const char *adhesion, *start;
        bool billsAdhesionMonth;
        const char *lastPaid, *expected;
    } cases[] = {
        {"15/03/2020", "01/05/2024", false, "", "31/05/2024"},
        {"15/03/2024", "01/03/2024", false, "", "30/04/2024"},
        {"15/03/2024", "01/03/2024", true, "", "31/03/2024"},
        {"31/03/2024", "01/03/2024", true, "", "31/03/2024"}, // 30 days are less than a month
        {"01/04/2024", "01/03/2024", true, "", "31/05/2024"},
        {"15/03/2004", "01/01/2004", false, "", "31/01/2005"},
        {"15/03/2020", "01/05/2024", false, "06/2024", "31/07/2024"},
        {"15/03/2020", "01/05/2024", false, "05/2024", "31/05/2024"},
        {"", "01/02/2024", false, "", "29/02/2024"},
    };
    for (const auto& each : cases) {
        const InicioDaCobranca contract{parseDate(each.adhesion).startOfDay(), 31, each.billsAdhesionMonth,
                                        each.lastPaid};
        EXPECT_EQ(formatDate(Data_inicial_para_lancamento(contract, parseDate(each.start).startOfDay(), true)),
                  each.expected)
            << each.adhesion << " " << each.start;
    }
}

TEST(MonthlyFees, TheDayIsFittedAnewEachMonth)
{
    // The wanted day 31 is passed apart from the first date, so March gets the 31st back after
    // February's 28th. The end date counts by its month: 1 April still brings in 30 April.
    EXPECT_EQ(vencimentosMensais({2025, 2, 28}, 31, {2025, 4, 1}),
              (QList<QDate>{{2025, 2, 28}, {2025, 3, 31}, {2025, 4, 30}}));
    // A first due date in a month after the end gives an empty list.
    EXPECT_TRUE(vencimentosMensais({2025, 2, 10}, 10, {2025, 1, 31}).isEmpty());
}

namespace {

/// A contract with two living dependants, one of them additional, and a dead one; a plan at 50,00 (40,00 old,
/// 60,00 new), a service of 3,00 a dependant, and a temporary fee of 7,00 for February that asks 1,00 an additional.
class Generation : public DatabaseTest {
protected:
    Generation()
    {
        contract = db.value(R"(insert into cntContrato (cdContrato, idPessoa, idFilial, ddVencimento, dtAdesao)
                               values (987654, ?, 1, 31, '2020-03-15') returning idContrato)",
                            Geral.idUsuario)
                       .integer();
        // The dead dependant is also marked additional, so counting him by mistake would change
        // the amounts. Of the two living ones, row_number makes the one with the lowest idPessoa
        // additional.
        db.run(R"(insert into cntDependente (idContrato, idPessoa, flAdicional)
                  (select ?::integer, idPessoa, row_number() over (order by idPessoa) = 1 from tbgPessoaFisica
                   where dtFalecimento is null order by idPessoa limit 2)
                  union all (select ?, idPessoa, true from tbgPessoaFisica where dtFalecimento is not null limit 1))",
               contract, contract);
        db.run(R"(insert into cntServico (idServico, vlServico, vlServicoAntigo, vlServicoNovo, vlDependenteAdicional,
                                          flPorDependente, flTaxaTemporaria)
                  values (90001, 50, 40, 60, 0, false, false), (90002, 3, 0, 0, 0, true, false),
                         (90003, 7, 0, 0, 1, false, true))");
    }

    bool generate(bool oldPrices = false, bool newPrices = false) const
    {
        return GeraFaturas(contract, TipoFatura::Mensalidade, {2025, 1, 1}, {2025, 3, 1}, false, services, oldPrices,
                           newPrices);
    }

    /// "due amount lines"
    QStringList fees() const
    {
        // Excluded invoices are not filtered out, so they show up in the list as well. The last
        // figure adds up the service lines and can differ from the invoice amount.
        return db
            .query(R"(select concat_ws(' ', to_char(dtVencimento, 'DD/MM'), vlFatura,
                                       (select sum(vlServico) from cntServicoFatura where idFatura = F.idFatura)) as fee
                      from cntFatura F where idContrato = ? order by dtVencimento)",
                   contract)
            .texts("fee");
    }

    // A failed generation leaves its note in the settings file, which is read back from disk here.
    static bool errorNoted() { return readFile(Geral.Ini.FileName()).contains("HOUVE UM ERRO"); }

    int contract;
    std::vector<TServico> services{{90001}, {90002}, {90003, "02/2025", "02/2025"}};
};

} // namespace

TEST_F(Generation, ASecondRunRefreshesTheOpenMonthsAndLeavesThePaidOne)
{
    ASSERT_TRUE(generate());
    // January's 57 is 50 for the plan, 2 × 3 for the living dependants and 1 for the additional
    // one; February adds the temporary 7. The lines hold unit prices, so January's come to 50 + 3
    // = 53.
    EXPECT_EQ(fees(), (QStringList{"31/01 57.00 53.00", "28/02 64.00 60.00", "31/03 57.00 53.00"}));

    db.run("update cntFatura set dtPago = getdate() where idContrato = ? and cdReferencia = '01/2025'", contract);
    db.run("update cntFatura set flExcluida = true, vlDesconto = 5 where idContrato = ? and cdReferencia = '03/2025'",
           contract);
    ASSERT_TRUE(generate(true, true));
    // With both price flags set, the old price of 40 wins over the new 60, and the service lines
    // keep their current prices. January was paid and stays at 57.
    EXPECT_EQ(fees(), (QStringList{"31/01 57.00 53.00", "28/02 40.00 60.00", "31/03 40.00 53.00"}));
    // The 5,00 discount put on the excluded March invoice must be gone after the second run.
    EXPECT_EQ(count("cntFatura where idContrato = ? and vlDesconto is not null", contract), 0);
}

TEST_F(Generation, WaitsForAnotherWorkstationsRunAndSeesItsMonths)
{
    const auto other = otherWorkstation();
    Transaction itsRun(*other);
    // This row lock makes the generation below wait. It does not conflict with the key-share locks
    // of foreign key checks, so the wait has to come from a stronger lock on the contract.
    other->run("select from cntContrato where idContrato = ? for no key update", contract);
    other->run(R"(insert into cntFatura (idTipoFatura, idContrato, cdReferencia, dtVencimento, vlFatura, flPlano)
                  values (2, ?, '02/2025', '2025-02-28', 1, true))",
               contract);
    // Commits only once PostgreSQL reports a session blocked by this connection, which proves that
    // generate() really waited. If it never waited, the loop would not end and the test would
    // hang. From here on the other connection belongs to this thread alone.
    const std::jthread finishes([&] {
        while (!other->exists("select from pg_locks where pg_backend_pid() = any(pg_blocking_pids(pid))"))
            QThread::msleep(10);
        itsRun.commit();
    });
    ASSERT_TRUE(generate());
    // February was already stored by the other run, so a fourth row would mean that its month was
    // billed twice.
    EXPECT_EQ(fees().size(), 3);
}

TEST_F(Generation, AFailureWritesNothingAndSparesTheCallersTransaction)
{
    // The fixture stores no service 99999: generation refuses, but leaves no error note.
    services = {{99999}};
    EXPECT_FALSE(generate());
    EXPECT_FALSE(errorNoted());

    // The failure now happens inside a transaction opened by the caller. PostgreSQL refuses
    // further queries in an aborted transaction, so the fees() call below also shows that this one
    // is still usable.
    Transaction callers(db);
    services = {{90001}};
    failStatementWith("SPIcntServicoFatura");
    EXPECT_FALSE(generate());
    EXPECT_TRUE(errorNoted());
    EXPECT_TRUE(fees().isEmpty());

    // An empty list of services is refused as well.
    services = {};
    EXPECT_FALSE(generate());
}

TEST_F(Generation, AFailureIsToldEvenWhenTheSettingsFileCannotBeWritten)
{
    const QString shared = Geral.Ini.FileName();
    Geral.Ini = IniFile(shared + "/Config.ini"); // a file's path as its folder: nothing can be written there
    failStatementWith("SPIcntServicoFatura");
    // Starts as true so that the later check proves a false was really returned.
    bool generated = true;
    EXPECT_NO_THROW(generated = generate());
    EXPECT_FALSE(generated);
    EXPECT_TRUE(fees().isEmpty());
    EXPECT_FALSE(QFileInfo(shared).isDir());
}
