/*
 * Tests the instalments of an order from its form: billing by plan or one at a time, slips and
 * receipts, deletion and change of payment form. The fixture queues the answers to the dialogs and
 * presses the buttons, and the tests compare the grid with the stored instalments, slips and
 * history. Many answers take a handler that runs while the dialog is still open, to change the
 * data or arm a failure between what the user saw and what is written. A few tests call the
 * billing functions directly, to count or break their statements.
 */
#include "billing/history/ufrmHistoricoFaturaAdm.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/instalments/ufrmEscolherFormaPagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento_Parcelas.h"
#include "billing/receipts/ufrmImpAjudaCustoFamilia.h"
#include "billing/slips/impressao.h"
#include "core/documents/ufrmEnvioEmail.h"
#include "core/documents/ufrmEnvioEmailOS.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

#include <thread>

using testing::AllOf;

namespace {

// The key of the payment form that is charged by slips.
constexpr int bySlips = 13;

class OrderBilling : public FormTest {
protected:
    /// Shows the page anew, with these references ticked.
    void open(const QStringList& ticked = {})
    {
        // Data written past the form shows only after the reload, and the ticks come last because
        // they belong to the rows just loaded.
        form = &AbreOS(order.id);
        user.page(*form, "Dados");
        user.page(*form, "Parcelas");
        form->contexto.recarrega();
        for (const QString& reference : ticked)
            user.tick(list(), "cdReferencia", Value(reference));
    }

    Grid& list() { return user.grid(*form, "LsvParcelas"); }

    // The answers are queued first, as the dialogs run inside the click. An empty list means that
    // no dialog may appear.
    void click(const QString& button, std::vector<Answer> answers)
    {
        user.expect(std::move(answers));
        user.click(*form, button);
    }

    void print(const QString& entry, Answer answer)
    {
        user.expect({std::move(answer)});
        user.menu(*form, entry);
    }

    // Chooses a plan of three slips. The handler runs with the plan already chosen but not yet
    // launched, so it can change what the form relied on.
    Answer threeSlips(Handler meanwhile = [] {})
    {
        return dialog<TfrmPlanoDePagamento>([this, meanwhile](auto& plan) {
            Grid& offers = user.grid(plan);
            // The first offer by slips has one instalment and the next ones have one more each, so
            // two rows further down are the three slips.
            offers.select(offers.rows()[int(offers.rows().integers("idFormaPagamento").indexOf(bySlips)) + 2]);
            meanwhile();
            // The review opens from within the plan, so its answer must be queued before the
            // button that shows it.
            user.expect(
                {dialog<TfrmPlanoDePagamento_Parcelas>([this](auto& review) { user.click(review, "Lançar"); })});
            user.click(plan, "Ver Parcelas");
        });
    }

    Answer oneMore(
        const QString& amount, int idFormaPagamento, Handler meanwhile = [] {})
    {
        // The handler runs with the fields filled in and before OK, so the checks made on writing
        // meet data newer than the dialog's.
        return dialog<TfrmEditaParcelas>([=, this](auto& editor) {
            user.type(editor, "Valor", amount);
            user.choose(editor, "Forma de Pagamento", idFormaPagamento);
            meanwhile();
            user.click(editor, "OK");
        });
    }

    Answer reason(
        const QString& text, Handler meanwhile = [] {})
    {
        return dialog<TfrmSimples>([=, this](auto& box) {
            user.type(box, "edtMotivo", text);
            meanwhile();
            user.click(box, "OK");
        });
    }

    void billInThreeSlips()
    {
        open();
        click("Gerar Parcelas", {threeSlips()});
    }

    QStringList references() const { return order.instalments().texts("cdReferencia"); }
    // The condition becomes part of the SQL, so it can name any column of the slip or of its link
    // to the order; the default counts them all.
    int slips(const char* condition = "true") const
    {
        return count("cntBoleto join funFaturaOS using (idFatura) where idOS = ? and ?", order.id, Sql(condition));
    }

    // Created with each test, before its body runs, so every test starts from an order worth 1000
    // without instalments.
    const OrderToBill order;
    const Answer sure = yes("Deseja realmente excluir as parcelas marcadas?");
    const QString why = "Lançada em duplicado";
    // Null until the form is first opened, so a test must open it before it clicks or prints.
    TfrmCadOS* form = nullptr;
};

} // namespace

TEST_F(OrderBilling, APlanIsBilledPrintedPaidAndReceipted)
{
    billInThreeSlips();
    // 1000 in three leaves one cent over, and the first instalment takes it.
    EXPECT_EQ(list().rows().texts("vlFatura"), (QStringList{"333,34", "333,33", "333,33"}));
    EXPECT_EQ(list().rows().texts("BancoBoleto"), QStringList(3, "Bradesco"));
    // One line for each instalment, though they were launched together.
    EXPECT_EQ(order.history(), QStringList(3, "INCLUSÃO DE PARCELA(S) NA OS: " + QString::number(order.id)));
    click("Gerar Parcelas", {info("Já existe(m) parcela(s) lançada(s)")});
    click("Incluir Parcela", {info("A soma das parcelas já cobre")});

    QString text;
    print("Boleto Bancário", info("Selecione no mínimo uma parcela"));
    open({"001", "003"});
    // A receipt is for money received, so an open instalment is refused; further down, the slip of
    // a paid one is refused likewise.
    print("Recibo", info("alguma parcela aberta"));
    print("Boleto Bancário", preview("BoletoUnificado.fr3", text));
    EXPECT_THAT(text, AllOf(HasText("333,34"), HasText("OS: " + order.code)));
    // Printing marks the two ticked slips and leaves 002 as it was.
    EXPECT_EQ(slips("flImpresso"), 2);

    order.pay(order.instalments().first().integer("idFatura"));
    open({"001"});
    print("Boleto Bancário", info("alguma parcela paga"));
    // Phones kept as plain digits are printed as the lists show them.
    db.run("update tbgFilial set cdTelefones = '8532221234'");
    db.run("update tbgPessoa set cdTelefones = '85999998888' "
           "where idPessoa = (select idPessoaSolicitante from funOS where idOS = ?)",
           order.id);
    print("Recibo", preview("ReciboDePagamentoOS.fr3", text));
    EXPECT_THAT(text, AllOf(HasText("333,34"), HasText("(85) 3222-1234")));
    print("Duplicata", preview("Duplicata.fr3", text));
    // The duplicata is for the whole order and not for the ticked instalment: it spells out the
    // 1000 and carries the due date of the last one.
    EXPECT_THAT(text, AllOf(HasText("mil reais"), HasText(formatDate(order.instalments()[2].date("dtVencimento"))),
                            HasText("(85) 99999-8888")));
    print("Recibo Ajuda de Custo para Familiares", dialog<TfrmImpAjudaCustoFamilia>([&](auto& aid) {
              EXPECT_EQ(user.read(aid, "Familiar Recebedor*"), form->contexto.os().text("nmSolicitante"));
              aid.reject();
          }));

    click("Hist. Fatura", {dialog<TfrmHistoricoFaturaAdm>([&](auto& history) {
              EXPECT_EQ(user.grid(history).count(), 2);
              history.reject();
          })});
    click("Gerar Link Boletos", {dialog<TfrmEnvioEmail>([&](auto& link) {
              // Only 001 is ticked, but the link takes the invoices of all the instalments, the
              // paid one included.
              EXPECT_EQ(link.Faturas, order.instalments().integers("idFatura"));
              link.reject();
          })});
    click("Gerar Link Pagamentos", {dialog<TfrmEnvioEmailOS>([&](auto& link) {
              EXPECT_EQ(link.cdOS, order.code);
              EXPECT_TRUE(Geral.ValidaCPF(link.cdCPF));
              link.reject();
          })});
}

TEST_F(OrderBilling, AWrittenPlanWhoseOrderCannotBeReadAgainIsToldAsWritten)
{
    open();
    // The failure is armed for after the commit, so it hits the reading that refreshes the page.
    // The message must say that the plan was written, or the user would bill it again.
    click("Gerar Parcelas", {threeSlips([this] { failStatementAfterCommitWith("slip_has_movement"); }),
                             error("A alteração foi gravada.\r\rPorém, não foi possível atualizar a tela:\r"
                                   "falha provocada")});
    EXPECT_EQ(references(), (QStringList{"001", "002", "003"}));
}

/// The order is read for the payer once the instalments are committed: a failure there is not a failed launch.
TEST_F(OrderBilling, InstalmentsWhoseSlipsCannotBeIssuedAreToldAsLaunched)
{
    // A piece of the statement that reads the payer, by which the failure finds it.
    const QString payer = "PS.nmPessoaOriginal as nmSolicitante";
    const QString afterwards = "\r\rPorém, não foi possível gerar os boletos:\rfalha provocada";
    open();
    click("Incluir Parcela", {oneMore("100", bySlips, [&] { failStatementAfterCommitWith(payer); }),
                              error("A parcela 001 foi lançada." + afterwards)});
    EXPECT_EQ(references(), QStringList{"001"});
    // The instalment stays without a slip: it was committed before the slips were begun.
    EXPECT_EQ(slips(), 0);
}

TEST_F(OrderBilling, APlanWhoseSlipsCannotBeIssuedIsToldAsLaunched)
{
    open();
    // The payer is read once for the whole plan, so three slips give a single message.
    click("Gerar Parcelas",
          {threeSlips([&] { failStatementAfterCommitWith("PS.nmPessoaOriginal as nmSolicitante"); }),
           error("As parcelas foram lançadas.\r\rPorém, não foi possível gerar os boletos:\rfalha provocada")});
    EXPECT_EQ(references(), (QStringList{"001", "002", "003"}));
}

TEST_F(OrderBilling, ASlipMarkedPrintedWhosePageCannotBeDrawnIsToldAsMarked)
{
    billInThreeSlips();
    // A bar code without digits cannot be drawn, which makes the page fail after the slips were
    // marked.
    db.run("update cntBoleto set cdCodBarras = 'SEM DIGITOS' where idFatura in "
           "(select idFatura from funFaturaOS where idOS = ?)",
           order.id);
    open({"001"});
    print("Boleto Bancário", error("Os boletos foram marcados como impressos.\r\rPorém, não foi possível mostrá-los "
                                   "para impressão:\rBoletoUnificado.fr3"));
    // The mark stays although nothing was shown, and the message says so.
    EXPECT_EQ(slips("flImpresso"), 1);
}

TEST_F(OrderBilling, AnotherBanksSlipWithTheSameKeyIsNotPrinted)
{
    billInThreeSlips();
    const Rows instalments = order.instalments();
    // The slip key can repeat between the tables of two banks. This gives another bank a slip with
    // the key of instalment 001 but the invoice of 002, so matching by key alone would print and
    // mark both.
    db.run("insert into itauBoleto (idBoleto, idFatura) select idBoleto, ? from cntBoleto where idFatura = ?",
           instalments[1]["idFatura"], instalments[0]["idFatura"]);
    open({"001"});
    print("Boleto Bancário", preview("BoletoUnificado.fr3"));
    EXPECT_EQ(slips("flImpresso"), 1);
    EXPECT_EQ(count("itauBoleto where idFatura = ? and flImpresso", instalments[1]["idFatura"]), 0);
}

TEST_F(OrderBilling, TwoWorkstationsMakeOnePlan)
{
    const auto other = otherWorkstation();
    Transaction billing(*other);
    // Holding the order's row makes this workstation wait when it comes to launch its plan, while
    // the other's instalment is still uncommitted and cannot be seen.
    other->run("select from funOS where idOS = ? for update", order.id);
    other->run(R"(with F as (insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura)
                             values (4, '001', getdate(), 1000) returning idFatura)
                  insert into funFaturaOS (idFatura, idOS, idFormaPagamento) select idFatura, ?, 1 from F)",
               order.id);
    // Declared after the connection and its transaction, so it is destroyed first: it joins the
    // thread while both still exist.
    std::jthread commits;
    const auto commitOnceWeWait = [&] {
        // The commit needs a thread of its own, because this one is about to block in the database
        // until the other lets the row go.
        commits = std::jthread([&] {
            // True once some session waits for a lock that this connection holds. Committing
            // sooner would let the form see the instalment from the start, and the wait would go
            // untested.
            const Sql waiting(
                "select from pg_locks where not granted and pg_backend_pid() = any(pg_blocking_pids(pid))");
            // After 20 seconds it commits all the same, so a launch that never waits cannot hang
            // the test.
            for (const QDeadlineTimer patience(20'000); !patience.hasExpired() && !other->exists(waiting);)
                QThread::msleep(5);
            billing.commit();
        });
    };

    open();
    click("Gerar Parcelas", {threeSlips(commitOnceWeWait), info("Já existe(m) parcela(s) lançada(s)")});
    // What remains is the single instalment of the other workstation.
    EXPECT_EQ(list().rows().texts("vlFatura"), QStringList{"1000"});
}

TEST_F(OrderBilling, APlanIsWrittenWholeOrNotAtAll)
{
    // 100 down in cash and two slips of 450: three instalments, of which two are to be issued as
    // slips.
    const auto plan = parcelasDoPlano({today(), 1000, 100, 2, {bySlips, "BOLETO"}, {1, "ESPÉCIE"}});
    const int invoices = count("cntFatura");
    // Breaks the first statement, then the second, and so on, until n passes the last one and the
    // launch succeeds.
    for (int n = 1;; ++n) {
        failStatement(n);
        try {
            EXPECT_EQ(LancaPlanoDaOS(order.id, plan).size(), 2);
            // Success with the failure already spent would mean that an error was swallowed on the
            // way.
            ASSERT_FALSE(failureHappened());
            break;
        } catch (const Error&) {
            // An error that was not the provoked one is a real fault, and must not pass for a
            // rollback.
            ASSERT_TRUE(failureHappened());
            ASSERT_EQ(count("cntFatura"), invoices) << n;
            ASSERT_EQ(order.history().size(), 0) << n;
        }
    }
    // Three instalments in all, so the failed attempts left nothing that adds to the last.
    EXPECT_EQ(references().size(), 3);
}

TEST_F(OrderBilling, APlanNeedsAnOpenOrderItsCurrentTotalAndAPayer)
{
    open();
    // The plan was made for 1000, but the discount brings the total to 999 before it is launched.
    // The launch compares the two and refuses.
    click("Gerar Parcelas", {threeSlips([&] { order.set("vlDesconto", 1); }), info("foi alterado")});
    db.run("update tbgPessoaFisica set cdCPF = null where idPessoa = ?", form->contexto.os()["idPessoaSolicitante"]);
    click("Gerar Parcelas", {threeSlips(), info("cadastre o CPF")});
    // 1000 less 1000 is refused before the plan is even shown.
    order.set("vlDesconto", 1000);
    click("Gerar Parcelas", {info("O valor total é Zero!")});
    order.set("idTipoOS", TipoOS::Doacao);
    // A donation still gets to the plan with nothing to charge, while adding a single instalment
    // is refused.
    click("Gerar Parcelas", {dialog<TfrmPlanoDePagamento>([](auto& plan) { plan.reject(); })});
    click("Incluir Parcela", {info("O valor total da OS é zero.")});
    order.set("idStatusOS", StatusOS::Executada);
    click("Gerar Parcelas", {info("Não é possível gerar parcelas")});
    click("Incluir Parcela", {info("Não é possível incluir parcelas")});
    deny(103110016);
    // The order still has the status refused just above, yet the missing right is what is told, so
    // it is checked first.
    click("Gerar Parcelas", {error("Usuário sem permissão para gerar parcelas.")});
    EXPECT_EQ(references().size(), 0);
}

TEST_F(OrderBilling, AFailedSlipIsToldAndLeavesItsInstalment)
{
    open();
    // An error in the database while the account is looked up undoes the launch, which is why the
    // plan can be chosen again below.
    click("Gerar Parcelas",
          {threeSlips([&] { failStatementWith("finContaBancariaFilial"); }), error("Erro ao lançar parcelas.")});
    // A branch without a bank is another matter: the instalments are kept, and each of the three
    // slips tells its own failure.
    db.run("update tbgFilial set idBanco = null where idFilial = 1");
    const Answer failed = error("Não foi possível gerar um boleto para esta parcela.");
    click("Gerar Parcelas", {threeSlips(), failed, failed, failed});
    EXPECT_EQ(list().count(), 3);
    open({"001"});
    // An instalment whose slip was never issued counts as having none to print.
    print("Boleto Bancário", info("não é de boleto bancário"));
    click("Gerar Link Boletos", {info("Não existe boleto para impressão.")});
}

/// Each statement is a round trip on a branch's long line: what every slip reads is read once, and the instalments,
/// the slips and their marks are written in one statement a table.
TEST_F(OrderBilling, TwelveSlipsAreBilledAndPrintedInAFewStatements)
{
    // 87 and eleven times 83 make the 1000 of the order.
    std::vector<TParcela> plan;
    for (int n = 1; n <= 12; ++n)
        plan.push_back({referenciaDaParcela(n), today().addMonths(n), n == 1 ? 87 : 83, bySlips, "BOLETO PARCELADO"});
    const auto sent = [](const Handler& work) {
        int statements = 0;
        // Counts what goes through the connection while the work runs; the previous observer comes
        // back on return, even after an exception.
        const QScopedValueRollback<decltype(db.observer)> counting(db.observer, [&](const Sql&) { ++statements; });
        work();
        return statements;
    };

    QList<int> invoices;
    EXPECT_LE(sent([&] { invoices = LancaPlanoDaOS(order.id, plan); }), 6);
    EXPECT_LE(sent([&] { EmiteBoletosDaOS(order.id, invoices); }), 8);
    EXPECT_EQ(order.history(), QStringList(12, "INCLUSÃO DE PARCELA(S) NA OS: " + QString::number(order.id)));
    // The eleven equal slips, each with a bar code and an entry movement that is in no remittance
    // file yet. The first, of 87, is left out by its amount.
    EXPECT_EQ(count("braBoleto B join funFaturaOS F using (idFatura) where F.idOS = ? and B.vlDocumento = ? and "
                    "B.cdCodBarras like '237%' and exists (select from braBoletoArquivoRemessa M "
                    "where M.idBoleto = B.idBoleto and M.cdMovimento = '01' and M.idArquivoRemessa is null)",
                    order.id, 83),
              11);

    QList<BoletoEscolhido> chosen;
    for (const Record& instalment : order.instalments())
        chosen << BoletoEscolhido::de(instalment);
    // Laying out the pages also marks the slips as printed, so reading and marking share the two
    // statements.
    EXPECT_LE(sent([&] { RelatorioDeBoletos(chosen, BoletosDeOS()).layOut(); }), 2);
    EXPECT_EQ(slips("flImpresso"), 12);
}

/// The slips go together, but one that fails is told alone, and the others are issued.
TEST_F(OrderBilling, OneSlipThatFailsLeavesTheOthersIssued)
{
    // No invoice has this id. It stands between two good ones, to show that the slips after a
    // failure are issued too.
    constexpr int gone = 0;
    const QList<int> invoices{order.bill(500, 0, bySlips), gone, order.bill(500, 30, bySlips)};
    user.expect({error("A fatura ou o endereço do pagador não foi encontrado.")});
    EmiteBoletosDaOS(order.id, invoices);
    EXPECT_EQ(slips(), 2);
}

TEST_F(OrderBilling, AnApprovedAccountIssuesInPlaceOfTheBranchsBank)
{
    // The account must be approved and accept this type of invoice; it then comes before the bank
    // set in the branch.
    db.run("insert into finContaBancariaFilial select min(idContaBancaria), 1 from finContaBancaria "
           "join finContaBancariaTipoFatura using (idContaBancaria) where flHomologada and idTipoFatura = 4");
    billInThreeSlips();
    EXPECT_EQ(slips("idBanco = 7"), 3);
}

TEST_F(OrderBilling, OneMoreKeepsToTheSlipLimitsAndToTheBalanceAsItIsThen)
{
    // Lowers the limit to two slips an order, so that the third is refused.
    db.run(
        "update cntParametro set vlInteger = 2 where nmParametro like '%Qtd. Maxima de boletos por OS (Particular)'");
    open();
    // The first slip passes with 10. The minimum of 100 shows at the second, where 99,99 is
    // refused and 100 accepted.
    click("Incluir Parcela", {oneMore("10", bySlips)});
    click("Incluir Parcela", {oneMore("99,99", bySlips), error("lançamento de boletos é R$ 100,00")});
    // While the dialog is open another instalment takes reference 002, so this one is stored as
    // 003.
    click("Incluir Parcela", {oneMore("100", bySlips, [&] { order.bill(800, 1); })});
    click("Incluir Parcela", {oneMore("90", bySlips), error("Só é permitido lançar até 2 boletos.")});
    // 10, 800, 100 and the 50 billed meanwhile leave 40 of the 1000, so 90 no longer fits.
    click("Incluir Parcela", {oneMore("90", 1, [&] { order.bill(50, 2); }), error("no máximo 40,00")});

    const Rows stored = order.instalments();
    // The list goes by due date: 004 is due in two days and 003 in a month.
    EXPECT_EQ(references(), (QStringList{"001", "002", "004", "003"}));
    // The document number counts the slips and not the instalments: the slip of instalment 003
    // ends in 002. Those billed past the form have none.
    EXPECT_EQ(stored.texts("nnDocumento"), (QStringList{order.code + "001", "", "", order.code + "002"}));
    EXPECT_EQ(stored[3].date("dtVencimento"), today().addMonths(1));
    EXPECT_EQ(slips(), 2);
    EXPECT_EQ(order.history(), QStringList(2, "INCLUSÃO DE PARCELA NA OS: " + QString::number(order.id)));
}

TEST_F(OrderBilling, OnlyTheLastOpenAndRecentInstalmentsAreDeleted)
{
    open();
    click("Excluir Parcela", {info("Não há parcelas para excluir!")});
    // One day over the limit and one day on it: 90 days overdue may still be deleted, 91 may not.
    order.bill(100, -91);
    order.bill(100, -90);
    const int last = order.bill(100);
    // With 002 left out, 001 and 003 would leave a gap, since deletion runs back from the last
    // one. Ticking all three is in order, but takes in the one that is too old.
    for (const auto& [ticked, refusal] : {std::pair{QStringList{}, error("Nenhuma parcela foi marcada")},
                                          {{"001", "003"}, error("marcadas de forma incorreta")},
                                          {{"001", "002", "003"}, info("mais de 90 dias")}}) {
        open(ticked);
        click("Excluir Parcela", {refusal});
    }

    open({"002", "003"});
    // The reason has exactly 20 characters, so without its last one it is too short.
    click("Excluir Parcela", {sure, reason(why.chopped(1)), error("no Mínimo 20 Caracteres")});
    // The payment arrives while the reason is being typed, so the instalments must be checked
    // again on deleting.
    click("Excluir Parcela", {sure, reason(why, [&] { order.pay(last); }), info("há parcelas pagas marcadas")});
    db.run("update cntFatura set dtPago = null, idAcordo = (select min(idAcordo) from funAcordoOS) where idFatura = ?",
           last);
    open({"002", "003"});
    // An agreement is found before the question is asked, so neither the confirmation nor the
    // reason is expected.
    click("Excluir Parcela", {info("há parcelas com Acordo")});
    db.run("update cntFatura set idAcordo = null where idFatura = ?", last);
    click("Excluir Parcela", {sure, reason(why)});
    EXPECT_EQ(list().rows().texts("cdReferencia"), QStringList{"001"});
    // Two instalments are deleted together and make one line of history.
    EXPECT_EQ(order.history(),
              QStringList{QString("EXCLUSÃO DE PARCELA(S) NA OS: %1 MOTIVO: %2").arg(order.id).arg(why)});
}

TEST_F(OrderBilling, NoInstalmentIsDeletedUnlessItsSlipIsCancelled)
{
    billInThreeSlips();
    open({"002", "003"});
    click("Excluir Parcela", {sure, reason(why, [&] { failStatementWith("SPD_Boleto"); }), error("ERRO: ")});
    // The slip's cancelling fails, and the deletion is undone with it; otherwise a slip could
    // still be paid for an instalment that is gone.
    EXPECT_EQ(references().size(), 3);

    open({"002", "003"});
    click("Excluir Parcela", {sure, reason(why)});
    EXPECT_EQ(references().size(), 1);
    EXPECT_EQ(slips(), 1);
}

TEST_F(OrderBilling, ThePaymentFormChangesInAnyStatusButNotOnAnOldDebt)
{
    order.bill(100, -91);
    // Paid and exactly 90 days old: neither stops the change of payment form, nor does the order
    // being concluded.
    order.pay(order.bill(100, -90));
    order.set("idStatusOS", StatusOS::Concluida);
    open({"001", "002"});
    click("Alterar Forma de Pag.", {info("mais de 90 dias")});
    open({"002"});
    click("Alterar Forma de Pag.", {dialog<TfrmEscolherFormaPagamento>([&](auto& forms) {
              user.choose(forms, "Forma de Pagamento", "CHEQUE");
              user.click(forms, "OK");
          })});
    EXPECT_EQ(list().rows().texts("nmFormaPagamento"), (QStringList{"À VISTA", "CHEQUE"}));
    EXPECT_EQ(order.history().size(), 1);
}

TEST_F(OrderBilling, APaymentFormChangeKeepsToTheRightAndToTheInstalmentsAsTheyAreThen)
{
    // Without this right, the dialog leaves out the two restricted payment forms.
    deny(113052083);
    const int first = order.bill(100, -10);
    order.bill(100);
    open({"001"});
    click("Alterar Forma de Pag.",
          {dialog<TfrmEscolherFormaPagamento>([&](auto& forms) {
               const auto& offered = user.find<KeyedCombo>(forms, "Forma de Pagamento");
               // The combo answers -1 for a key that it does not hold.
               for (const int restricted : {FormaPagamento::NotaPromissoria, FormaPagamento::Cheque})
                   EXPECT_EQ(offered.findData(restricted), -1) << restricted;
               EXPECT_GE(offered.findData(FormaPagamento::AVista), 0);
               // The instalment was 10 days overdue when the dialog opened and is 91 when OK is
               // pressed; the limit is checked again on writing.
               otherWorkstation()->run("update cntFatura set dtVencimento = getdate() - interval '91 days' "
                                       "where idFatura = ?",
                                       first);
               user.choose(forms, "Forma de Pagamento", FormaPagamento::AVista);
               user.click(forms, "OK");
           }),
           info("mais de 90 dias")});
    EXPECT_TRUE(order.history().isEmpty());

    open({"002"});
    click("Alterar Forma de Pag.",
          {dialog<TfrmEscolherFormaPagamento>([&](auto& forms) {
               // Here the instalment is deleted elsewhere while the dialog is open. The other
               // order's instalments are spared by the condition, and 001 by its key.
               otherWorkstation()->run("update cntFatura set flExcluida = true where idFatura <> ? "
                                       "and idFatura in (select idFatura from funFaturaOS where idOS = ?)",
                                       first, order.id);
               user.choose(forms, "Forma de Pagamento", FormaPagamento::AVista);
               user.click(forms, "OK");
           }),
           error("não existe mais")});
    EXPECT_TRUE(order.history().isEmpty());
}

TEST_F(OrderBilling, MarksDoNotSurviveAChangeOfOrder)
{
    // A paid instalment would print its receipt, so the refusal below can come only from the lost
    // mark.
    order.pay(order.bill(100));
    open();
    user.check(*form, "Marcar/Desmarcar todas");
    EXPECT_EQ(list().checked().size(), 1u);
    AbreOS(OrderToBill().id);
    print("Recibo", info("Selecione no mínimo uma parcela"));
}

TEST_F(OrderBilling, TheFirstNoticeListsOpenOrdersBilledBelowTheirTotal)
{
    // Takes the other orders out of the open status, so the notice can list just those made here.
    db.run("update funOS set idStatusOS = 3 where idOS <> ?", order.id);
    // Neither of these may be listed: one is billed in full, and the other is a donation with
    // nothing to charge.
    OrderToBill().bill(1000);
    OrderToBill().set("idTipoOS", TipoOS::Doacao);
    // 1000 less 100 of discount is 900, and 850 billed leaves the 50 shown as missing.
    order.set("vlDesconto", 100);
    order.bill(850);
    user.expect({dialog<TfrmSimples>([&](auto& notice) {
        EXPECT_EQ(user.grid(notice).rows().texts("cdOS"), QStringList{order.code});
        EXPECT_EQ(user.grid(notice).rows().sum("vlFalta"), 50);
        user.click(notice, "Fechar");
    })});
    mainWindow->FormActivate();

    // The last 50 covers the total. No answer is queued, so a notice at the activation after the
    // new login would be unexpected.
    order.bill(50);
    logInAs("admin");
    mainWindow->FormActivate();
}
