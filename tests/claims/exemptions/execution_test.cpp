/*
 * Executes filed requests without the form and looks at what is left in the tables. A test files a
 * request, evaluates its checks and hands the evaluation to ExecutaDispensa, which waives the fees
 * and closes the request. The cases cover fees kept open, slips, waiting periods, a failure at
 * each statement and a payment made meanwhile. The last one looks at how a band chooses the
 * invoices.
 */
#include "ExemptionTest.h"
#include "billing/slips/gerador.h"
#include "claims/exemptions/cobertura.h"
#include "claims/exemptions/decisao.h"

#include <thread>

namespace {

class ExemptionExecution : public ExemptionTest {
protected:
    // Works on the newest request, so one must be filed before the call. The last value is the
    // acting user, 1, while the request belongs to user 2.
    static AvaliacaoDaDispensa checks()
    {
        AvaliacaoDaDispensa evaluation;
        evaluation.MontaVariaveis({request().integer("idDispensa"), contract, request().integer("idMotivo"), 1});
        return evaluation;
    }

    // The default is evaluated at each call, after the request was filed. Tests that count
    // statements or execute twice pass an evaluation made earlier.
    static AtualizacaoDeFaturas execute(const AvaliacaoDaDispensa& evaluation = checks())
    {
        return ExecutaDispensa(request().integer("idDispensa"), {}, evaluation, {});
    }

    // Gives an empty text when the action succeeds. Exceptions of other types pass through and end
    // the test.
    static QString failureOf(const Handler& action)
    try {
        action();
        return {};
    } catch (const Error& error) {
        return messageOf(error);
    }

    static QDate endOfWait(const char* table)
    {
        // A table name cannot be bound as a value, so it goes in as a name.
        return db.value("select dtCarencia from ? where idContrato = ?", Sql::name(table), contract).date();
    }
};

TEST_F(ExemptionExecution, LeavesTheLastFeesToBePaidAndNeverRunsTwice)
{
    db.run("update audMotivo set qtdParcelasAbertas = 2, flDtBaixaDtAdesao = true where idMotivo = ?", Courtesy);
    // Two fees are linked and the motive keeps two open, so none is left to waive. The request
    // still counts as executed, which is why the second run is refused.
    filed(Courtesy, 2);
    const AvaliacaoDaDispensa evaluation = checks();
    execute(evaluation);
    EXPECT_EQ(feeStates(), "......");
    EXPECT_EQ(failureOf([&] { execute(evaluation); }), "ERRO ao efetuar a Dispensa!");

    db.run("delete from audDispensa where idContrato = ?", contract);
    // Four linked fees less the two kept open leave two to waive, and the earliest ones, March and
    // April, go first.
    filed(Courtesy, 4);
    execute();
    EXPECT_EQ(feeStates(), "ww....");
    // The motive's flag dates the waiver on the day the contract was joined and not on the day of
    // execution.
    EXPECT_EQ(count("cntFatura where idContrato = ? and dtPago = '2020-02-05' and idPessoaBaixa = 1", contract), 2);
    EXPECT_EQ(count("cntServicoFatura where idFatura = any(?) and vlPago = 0 and vlServico = 50", fees), 2);
}

/// A slip issued again leaves the older one at the bank too: a waived fee must have none left that could be paid.
TEST_F(ExemptionExecution, LeavesNoLiveSlipOfAWaivedFee)
{
    // March has two slips, April and May one each. The three slips of the waived fees need a
    // cancellation, so of the four only May's is counted below.
    db.run("insert into itauBoleto (idFatura, flImpresso) values (?, true), (?, true), (?, true), (?, true)", fees[0],
           fees[0], fees[1], fees[2]);
    filed(Courtesy, 2);
    execute();
    EXPECT_EQ(feeStates(), "ww....");
    EXPECT_EQ(count("vwBoletoUnificado B where idFatura = any(?) "
                    "and not slip_has_movement(B.idBancoBoleto, B.idBoleto, ?)",
                    fees.first(3), MovimentoDeBoleto::Cancelamento),
              1);
}

TEST_F(ExemptionExecution, AFailureAtAnyStatementChangesNothing)
{
    // Makes the execution change the waiting period as well, so that more statements can fail and
    // more has to be undone.
    db.run("update audMotivo set flAlteraCarencia = true where idMotivo = ?", Collection);
    const int key = filed(Collection);
    // Made before the loop, so that its own queries are not among the statements counted.
    const AvaliacaoDaDispensa evaluation = checks();

    QSet<QString> messages;
    user.otherwise = [](QDialog&) {}; // the look-up of a slip, after the commit
    // Round n makes the nth statement fail, and the checks at the top of the next round look at
    // what it left behind. The loop ends when the failure falls after the commit: the status is
    // then no longer 1.
    for (int n = 1; status() == 1; ++n) {
        ASSERT_EQ(feeStates(), "......") << n;
        ASSERT_EQ(count("audVariavelDispensa where idDispensa = ?", key), 0) << n;
        ASSERT_EQ(endOfWait("cntContrato"), QDate(2020, 5, 5)) << n;
        failStatement(n);
        // The first line names the step that failed; what follows the carriage return is left out
        // so that the messages can be compared.
        messages << failureOf([&] { ExecutaDispensa(key, {}, evaluation, {}); }).section('\r', 0, 0);
        ASSERT_TRUE(failureHappened());
    }
    // The empty text comes from the last round, where the failure came after the commit and was
    // not thrown.
    EXPECT_EQ(messages, (QSet<QString>{"ERRO ao efetuar a Dispensa!", "ERRO ao Inserir as Variáveis da Dispensa!",
                                       "ERRO ao dispensar as Faturas!", ""}));
    EXPECT_EQ(feeStates(), "ww....");
    EXPECT_EQ(
        db.query("select * from comHistoricoCobranca where idContrato = ?", contract).texts("dsHistoricoCobranca"),
        QStringList{"Negociação da Cobrança - Desempregado"});
}

TEST_F(ExemptionExecution, WaitsForAPaymentInProgressAndKeepsIt)
{
    filed(Courtesy);
    const AvaliacaoDaDispensa evaluation = checks();
    const auto cashier = otherWorkstation();
    Transaction payment(*cashier);
    cashier->run("update cntFatura set dtPago = '2031-06-20', vlPago = 50 where idFatura = ?", fees[1]);
    // The uncommitted payment holds the invoice's row, so the execution has to wait and then find
    // the fee paid. The thread is declared after the transaction and is therefore joined before
    // the transaction is destroyed.
    const std::jthread committer([&] {
        QThread::msleep(300);
        payment.commit();
    });

    EXPECT_EQ(failureOf([&] { execute(evaluation); }),
              "Esta dispensa possui fatura paga! Não é possível efetuar a Dispensa.");
    EXPECT_EQ(feeStates(), ".p....");
    EXPECT_EQ(status(), 1);
}

TEST_F(ExemptionExecution, RestartsEachWaitingPeriodWithItsOwnLength)
{
    db.run(R"(insert into cntDependente (idContrato, idPessoa, dtInclusao, dtCarencia)
              values (?, 2, '2024-01-10', '2024-07-10'))",
           contract);
    db.run(R"(insert into cntAdesoesServicoCliente (idContrato, idServicoContrato, idPessoa, dtCarencia)
              select idContrato, idServicoContrato, 2, '2025-01-10' from cntServicoContrato where idContrato = ?)",
           contract);
    filed(NewWait);
    execute();
    // Counted from the request's date, 18/06/2031, and not from the day of execution: three months
    // for the contract, six for the dependant and twelve for the service.
    EXPECT_EQ(endOfWait("cntContrato"), QDate(2031, 9, 18));
    EXPECT_EQ(endOfWait("cntDependente"), QDate(2031, 12, 18));
    EXPECT_EQ(endOfWait("cntAdesoesServicoCliente"), QDate(2032, 6, 18));

    // The first run has already moved the stored dates, yet the lengths are again three and six
    // months, now from 01/01/2033.
    db.call("SPUaudDispensa_AlteraCarencia2", {{"@idContrato", contract}, {"@dtDispensa", QDate(2033, 1, 1)}});
    EXPECT_EQ(endOfWait("cntContrato"), QDate(2033, 4, 1));
    EXPECT_EQ(endOfWait("cntDependente"), QDate(2033, 7, 1));
}

TEST_F(ExemptionExecution, AFailedRefreshOfTheOpenFeesKeepsTheWaiver)
{
    db.run("update audMotivo set flAtualizarFaturas = true where idMotivo = ?", Courtesy);
    filed(Courtesy);
    // The refresh fails after the waiver is committed, so the failure comes back as a result and
    // is not thrown.
    failStatementWith("SPUcntFatura");
    EXPECT_EQ(execute(), AtualizacaoDeFaturas::Falhou);
    EXPECT_EQ(feeStates(), "ww....");
}

TEST_F(ExemptionExecution, OneBandGivesTheListAndWhatIsLeftToPay)
{
    // Four fees are overdue, which is the band "waive 2, pay 2".
    db.run("update audMotivoReceberDispensar set qtdDispensar = 3 where qtdAtrasoIni = 3");
    // Reads the motive anew at each call, so the updates between the calls take effect.
    const auto covered = [] {
        const CoberturaPorFaixa cover = MontaFaturaVencidas(contract, LeMotivoDaDispensa(Banded));
        return std::pair(cover.faturas.integers("idFatura"), cover.qtdReceber);
    };
    // The list holds the fees to waive and those to pay, 3 + 2 = 5, and so reaches July, which is
    // not due yet.
    EXPECT_EQ(covered(), std::pair(fees.first(5), 2));

    db.run("update audMotivo set flAdiantamento = false");
    // Without advance the list stops at the four overdue fees; the number to pay stays 2.
    EXPECT_EQ(covered(), std::pair(fees.first(4), 2));

    // Fees of an executed request no longer count, even though they are still open here. May and
    // June remain, and two overdue fees fall into another band, with one to pay.
    db.run("update audDispensa set idStatusDispensa = 2 where idDispensa = ?", filed(Courtesy, 2));
    EXPECT_EQ(covered(), std::pair(fees.mid(2, 2), 1));
}

} // namespace
