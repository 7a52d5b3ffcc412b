/*
 * Checks what cancelling a bank slip or a direct debit leaves behind. A test issues a slip through
 * the SlipTest helpers, puts it in some state, cancels it and reads its movements back as text,
 * where 01 is the registration, 02 the cancellation and @7 the file that carried it. A slip that
 * was neither printed nor sent is deleted, while another gets a 02 queued for the bank.
 */
#include "billing/instalments/boletosDasParcelas.h"
#include "billing/slips/SlipTest.h"
#include "billing/slips/uDebito.h"

#include <thread>

namespace {

using SlipCancellation = SlipTest;
using enum Cancelamento;

// Stamps the movements that the slip has at this moment, so it must run before the cancellation,
// whose 02 has to stay without a file.
void send(int idBoleto)
{
    db.run("update cntBoletoArquivoRemessa set idArquivoRemessa = 7 where idBoleto = ?", idBoleto);
}

TEST_F(SlipCancellation, DeletesWhatNeverLeftAndQueuesTheRest)
{
    for (const int bank : {2, 3, 4, 5, 7, 9, 13, 14, 15, 26, 28}) {
        SCOPED_TRACE(bank);
        const int fresh = issued(bank), printed = issued(bank), sent = issued(bank);
        MarcaBoletoImpresso(bank, printed);
        send(sent);
        // The sent slip is cancelled twice, and this call does not look for an earlier
        // cancellation: the second also answers Cancelado and queues another 02.
        for (const int slip : {fresh, printed, sent, sent})
            EXPECT_EQ(CancelarBoletos(bank, slip), Cancelado);

        EXPECT_EQ(count("cntBoleto where idBoleto = ?", fresh), 0);
        EXPECT_EQ(CancelarBoletos(bank, fresh), NadaACancelar);
        EXPECT_THROW(MarcaBoletoImpresso(bank, fresh), Refusal);
        EXPECT_EQ(movementsOf(printed), "01 02");
        EXPECT_EQ(movementsOf(sent), "01@7 02 02");
    }
}

TEST_F(SlipCancellation, GoesByTheBankThatItIsGiven)
{
    const int slip = issued(BancoBoleto::Bradesco);
    for (const int other : {0, 8, 3, 27})
        EXPECT_EQ(CancelarBoletos(other, slip), NadaACancelar);
    EXPECT_EQ(movementsOf(slip), "01");

    // For this bank the key is not checked against a slip: an unknown one is still answered with
    // Cancelado and gets its movement.
    EXPECT_EQ(CancelarBoletos(BancoBoleto::SantanderQuietela, 999999), Cancelado);
    EXPECT_EQ(count("sanBoletoQuietelaArquivoRemessa where idBoleto = 999999 and cdMovimento = '02'"), 1);
}

TEST_F(SlipCancellation, LeavesAnotherBanksSlipWithTheSameKeyAlone)
{
    const int slip = issued(BancoBoleto::Bradesco);
    // Written by another system, which brings keys of its own.
    db.run(
        "insert into itauBoletoQuietela (idBoleto, idFatura) select idBoleto, idFatura from braBoleto where idBoleto = ?",
        slip);
    db.run(R"(insert into itauBoletoQuietelaArquivoRemessa (idBoleto, cdMovimento, dtMovimento)
              values (?, '01', getdate()))",
           slip);
    EXPECT_EQ(CancelarBoletos(BancoBoleto::Bradesco, slip), Cancelado);
    EXPECT_EQ(count("braBoleto where idBoleto = ?", slip), 0);
    EXPECT_EQ(count("itauBoletoQuietela where idBoleto = ?", slip), 1);
    EXPECT_EQ(count("itauBoletoQuietelaArquivoRemessa where idBoleto = ?", slip), 1);
}

TEST_F(SlipCancellation, AnErrorUndoesItAndWaitsForTheCallersTransaction)
{
    const int slip = issued(BancoBoleto::Bradesco);
    Transaction callers(db);
    failStatementWith("SPD_Boleto(");
    EXPECT_EQ(CancelarBoletos(BancoBoleto::Bradesco, slip), Erro);
    EXPECT_EQ(movementsOf(slip), "01");
    // Expected only now, because the message must not appear while the caller's transaction is
    // open. The movements could be read after the failure, so the transaction was still usable;
    // PostgreSQL would otherwise refuse further statements until a rollback.
    user.expect({error("ERRO: ")});
    callers.rollback();
}

/// The line falls as the cancellation's commit is answered, and the server is out of reach: the slip may be cancelled,
/// and is not told as one whose cancellation failed, which the write-off of its invoice would tell as its own failure.
TEST_F(SlipCancellation, OneInDoubtIsNotToldAsFailed)
{
    const int slip = issued(BancoBoleto::Bradesco);
    LossyLine line;
    db.open(line.server(), databaseName);
    line.loseNextCommitAnswer();
    line.thenUnreachable();
    EXPECT_THROW(CancelarBoletos(BancoBoleto::Bradesco, slip), CommitInDoubt);
    line.setUnreachable(false);
    // A second connection finds the slip gone: the commit took effect although its answer was
    // lost.
    EXPECT_EQ(otherWorkstation()->value("select count(*) from braBoleto where idBoleto = ?", slip).integer(), 0);
}

TEST_F(SlipCancellation, WaitsForARemittanceThatIsTakingTheSlip)
{
    const int slip = issued(BancoBoleto::Bradesco);
    const auto remittance = otherWorkstation();
    Transaction sending(*remittance);
    remittance->run("update braBoletoArquivoRemessa set idArquivoRemessa = 7 where idBoleto = ?", slip);
    // The cancellation blocks this thread on the row lock, so another thread has to commit the
    // remittance once it sees somebody waiting. If the cancellation did not wait, the loop would
    // never end. Had it gone ahead unaware of the file, the slip would have been deleted instead
    // of getting its 02.
    const std::jthread finisher([&] {
        while (!remittance->exists("select from pg_locks where pg_backend_pid() = any(pg_blocking_pids(pid))"))
            QThread::msleep(10);
        sending.commit();
    });
    EXPECT_EQ(CancelarBoletos(BancoBoleto::Bradesco, slip), Cancelado);
    EXPECT_EQ(movementsOf(slip), "01@7 02");
}

TEST_F(SlipCancellation, APaymentCancelsTheInvoicesSlipsAtEveryBankOnce)
{
    const PedidoDeBoleto request = newRequest();
    const int first = issued(2, request), second = issued(2, request), atItau = issued(3, request);
    send(first);
    EXPECT_TRUE(CancelaBoletosDaFaturaPaga(request.idFatura));
    // The repeat also answers true but adds no second 02, unlike CancelarBoletos called twice.
    EXPECT_TRUE(CancelaBoletosDaFaturaPaga(request.idFatura));
    // The slip that the bank knows gets its cancellation once; those that never left, at either bank, are deleted.
    EXPECT_EQ(movementsOf(first) + "|" + movementsOf(second) + "|" + movementsOf(atItau), "01@7 02||");
    EXPECT_EQ(count("vwBoletoUnificado where idFatura = ?", request.idFatura), 1);
}

TEST_F(SlipCancellation, DirectDebits)
{
    // A registration is "0", or "S" once it was sent; a cancellation is "1".
    const struct {
        BancoDebito bank;
        QString table, before;
        Cancelamento outcome;
        QString after;
    } cases[] = {
        {BancoDebito::Itau, "itauDebito", "S", Cancelado, "S1"},
        {BancoDebito::Itau, "itauDebito", "S1", NadaACancelar, "S1"},
        {BancoDebito::BancoDoBrasil, "bbDebito", "S1S", Cancelado, "S1S1"},
        {BancoDebito::Bradesco, "braDebito", "00", Cancelado, "gone"},
        {BancoDebito::Bradesco, "braDebito", "", NadaACancelar, ""},
        {BancoDebito::Caixa, "caixaDebito", "", Cancelado, "gone"},
    };
    const int invoice = newRequest().idFatura;
    for (const auto& each : cases) {
        const Sql debits = Sql::name(each.table), queue = Sql::name(each.table + "ArquivoRemessa");
        const int debit = db.value("insert into ? (idFatura) values (?) returning idDebito", debits, invoice).integer();
        // One row is written per character, and S becomes a 0 with file 7. S1S is thus sent,
        // cancelled and sent again; its last row is a registration, so cancelling appends a 1. S1
        // already ends in a cancellation and stays as it is.
        for (const QChar movement : each.before)
            db.run("insert into ? (idDebito, cdMovimento, idArquivoRemessa, dtMovimento) values (?, ?, ?, getdate())",
                   queue, debit, movement == '1' ? "1" : "0", movement == 'S' ? Value(7) : Null);

        EXPECT_EQ(CancelaDebitoAutomatico(each.bank, debit), each.outcome) << each.before;
        const Record left = db.first(R"(
            select (select string_agg(case when idArquivoRemessa is null then cdMovimento else 'S' end, ''
                                      order by idDebitoArquivoRemessa)
                    from ? where idDebito = D.idDebito) as movements
            from ? D where idDebito = ?)",
                                     queue, debits, debit);
        // A debit without movements reads as empty text, and a deleted one as "gone".
        EXPECT_EQ(left ? left.text("movements") : "gone", each.after);
    }
    EXPECT_EQ(CancelaDebitoAutomatico(BancoDebito::Caixa, 999999), Cancelado);
}

} // namespace
