/*
 * Checks the discount limit and the instalment plan as plain functions, then drives the agreement
 * windows over an order that owes two slips of 500,00. The fixture's helpers queue the answers to
 * the boxes a step will raise, then take the step, so a test reads as a user's session. What a
 * step did is checked in the window and in the database, through the order's open instalments, the
 * slips' movements and row counts. Several tests hook into a statement of the write, to make it
 * fail or to let a second workstation act at that moment.
 */
#include "agreements/debt/OrderInDefault.h"
#include "agreements/debt/ufrmLocalizaOSResgate.h"
#include "agreements/debt/ufrmPropAcordo.h"
#include "billing/slips/gerador.h"
#include "core/documents/ufrmEnvioEmail.h"
#include "registries/ufrmCadastraCEP.h"
#include "support/FormTest.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// A band is matched by the full years since the order, then by its minimum of days. At 364 days
// there are 0 years and the 5% band applies; at 365 there is 1 and 10% applies; at 800 there are
// 2, which have no band, so nothing may be discounted.
TEST(AgreementRules, TheDiscountLimitGoesByTheAgeOfTheOrder)
{
    // The bands are out of order on purpose: the result must not depend on how the rows come. The
    // band of 5 years also covers 2600 days, which are 7 years, although its minimum of days is
    // 9999.
    Rows bands({"nnPeriodoDivida", "qtdDiasMinimo", "prDesconto"});
    bands.append({5, 9999, 50});
    bands.append({0, 180, 5});
    bands.append({1, 0, 10});
    const QDate today(2025, 6, 1);
    // The limit is cut to cents: 5% of 1000,50 is 50,025 and gives 50,02.
    for (const auto& [days, limit] : {std::pair{179, 0_dec},
                                      {180, 50.02_dec},
                                      {364, 50.02_dec},
                                      {365, 100.05_dec},
                                      {800, 0_dec},
                                      {1826, 500.25_dec},
                                      {2600, 500.25_dec}})
        EXPECT_EQ(limiteDeDesconto(1000.50_dec, bands, today.addDays(-days), today), limit) << days;
    // Without bands there is no discount at all.
    EXPECT_EQ(limiteDeDesconto(1000, Rows(), today, today), 0);
}

// 300,00 less a discount of 60,00 and an entry of 40,00 leaves 200,00, and a third of it rounds to
// 66,67. Each due date is counted from the first, not from the one before: after 29/02 comes 31/03
// again, where counting from February would give 29/03.
TEST(AgreementRules, InstalmentsAreEqualAndCountedFromTheFirstDueDate)
{
    QStringList lines;
    for (const TParcela& each :
         PlanoDeAcordo{300, 60, 40, {2024, 1, 5}, {1, "ESPÉCIE"}, 3, {2024, 1, 31}, {14, "BOLETO"}}.parcelas())
        lines << QStringList{each.cdReferencia, formatDate(each.dtVencimento), formatMoney(each.vlParcela),
                             each.nmFormaPagamento}
                     .join(' ');
    EXPECT_EQ(lines, (QStringList{"001 05/01/2024 40,00 ESPÉCIE", "002 31/01/2024 66,67 BOLETO",
                                  "003 29/02/2024 66,67 BOLETO", "004 31/03/2024 66,67 BOLETO"}));
}

namespace {

class Agreement : public FormTest {
protected:
    // Answers the order finder by picking the fixture's order.
    Answer finding()
    {
        return dialog<TfrmLocalizaOS>([this](auto& finder) { user.pick(finder, "Código da OS", order.code); });
    }

    // The finder comes up while the window is opening, so its answer has to be queued first.
    void open(const QString& entry = "Acordo de OS")
    {
        user.expect({finding()});
        form = &user.open(entry);
    }

    // The answers are given in the order in which the boxes must appear, and are queued before the
    // click that raises them.
    void click(const QString& button, std::vector<Answer> answers = {})
    {
        user.expect(std::move(answers));
        user.click(*form, button);
    }

    void type(const QString& field, const QString& text) { user.type(*form, field, text); }
    static QString typed(QDate date) { return digitsOf(formatDate(date)); }

    // The branch goes first because it narrows the list from which the employee is then chosen.
    void chooseStaff()
    {
        const NovoAcordo staff = order.terms();
        user.choose(*form, "Exibir somente executantes da Filial:", branchOf(staff.idFuncionarioExecutante));
        user.choose(*form, "Executante:", staff.idFuncionarioExecutante);
        user.choose(*form, "Gerente:", staff.idUsuarioGerente);
    }

    // Fills only what each plan needs. Entry and discount keep whatever was typed before, so a
    // test that wants them types them first.
    void launch(const QString& instalments, int idFormaPagamento, std::vector<Answer> answers = {})
    {
        type("Qtd. Parcelas:", instalments);
        type("Primeiro Vencimento:", typed(today().addDays(10)));
        user.choose(*form, "Forma de Pagamento das Parcelas:", idFormaPagamento);
        click("Lançar Faturas", std::move(answers));
    }

    static int branchOf(int employee)
    {
        return db.value("select idFilial from dbFolha.vwCarreiraAtiva where idFuncionario = ?", employee).integer();
    }

    Grid& plan() { return user.grid(*form, "LSVFaturasDoAcordo"); }
    int agreements() const { return count("funAcordoOS where idOS = ?", order.id); }

    /// "01 02": the movements of the invoice's slips.
    static QString movements(int idFatura)
    {
        // Ordered by key, so the codes read in the order in which they were written. A slip
        // without movements gives an empty text.
        return db
            .query("select cdMovimento from cntBoletoArquivoRemessa join cntBoleto using (idBoleto) "
                   "where idFatura = ? order by idBoletoArquivoRemessa",
                   idFatura)
            .texts("cdMovimento")
            .join(' ');
    }

    /// Fails each statement of the write in turn, and expects nothing of it to stay until it goes through.
    void expectWholeOrNothing(const Handler& write)
    {
        // A row that a broken write leaves behind, or takes away, shows as a changed count in one
        // of these tables.
        const auto stored = [] {
            QList<int> rows;
            for (const char* table :
                 {"cntFaturaBAK", "funAcordoOS", "funFaturaAcordoOS", "funFaturaOS", "funHistoricoOS",
                  "funHistoricoCobrancaOS", "cntBoleto", "cntBoletoArquivoRemessa"})
                rows << count(table);
            return rows;
        };
        const QList<int> before = stored();
        // The loop has no bound of its own: it ends at the first n beyond the write's last
        // statement. A write of seven statements fails seven times and goes through on the eighth
        // round.
        for (int n = 1;; ++n) {
            int told = 0;
            // Takes the boxes that no test has announced, here the one that tells of the failure.
            user.otherwise = [&](QDialog&) { ++told; };
            failStatement(n);
            const bool done = guarded(write);
            // The handler refers to told, which ends with this round, so it is removed before
            // anything can leave the loop.
            user.otherwise = {};
            // The write must succeed exactly when no statement was made to fail. This catches a
            // failure that was swallowed as well as a write that breaks by itself.
            ASSERT_NE(done, failureHappened()) << n;
            if (done)
                return;
            // The user hears of the failure once, neither in silence nor in a chain of boxes.
            ASSERT_EQ(told, 1) << n;
            ASSERT_EQ(stored(), before) << n;
        }
    }

    /// Those of the invoices whose slips have not been cancelled.
    static int liveSlips(const QList<int>& idFaturas)
    {
        // An invoice that never had a slip adds nothing, so zero means cancelled or never issued.
        return count("vwBoletoUnificado B where idFatura = any(?) and not slip_has_movement(B.idBancoBoleto, "
                     "B.idBoleto, ?)",
                     idFaturas, MovimentoDeBoleto::Cancelamento);
    }

    const OrderInDefault order;
    const Answer done = info("Operação Concluída!"), sure = yes("Deseja realmente excluir este acordo?");
    // Null until open() has run; click(), type() and the helpers built on them need it set.
    TfrmSimples* form = nullptr;
};

} // namespace

// 1000,00 less 100,00 of discount makes an agreement of 900,00; less the entry of 150,00 it leaves
// 750,00, three slips of 250,00.
TEST_F(Agreement, TakesThePlaceOfTheDebt)
{
    open();
    EXPECT_EQ(user.grid(*form, "LSV").rows().integers("idFatura"), order.owed);
    EXPECT_TRUE(user.sees(*form, "Valor Total: R$ 1.000,00"));
    chooseStaff();
    // The apostrophe must reach the database unchanged; the collection history is searched for it
    // below.
    type("Histórico (máximo 250 caracteres)", "Família d'Ávila");
    type("Valor da Entrada:", "150");
    type("Data da Entrada:", typed(today()));
    user.choose(*form, "Forma de Pagamento da Entrada:", "ESPÉCIE");
    type("Valor Desconto:", "100");
    type("Observações (máximo 250 caracteres)", "Autorizado");
    launch("3", byAgreementSlips);
    EXPECT_TRUE(user.sees(*form, "Valor Total do Acordo: R$ 900,00"));
    click("Gravar", {done});
    // Once saved, the same plan cannot be launched or saved again from this window.
    EXPECT_FALSE(user.canUse(*form, "Gravar") || user.canUse(*form, "Lançar Faturas"));

    const Record saved = db.first("select * from funAcordoOS where idOS = ?", order.id);
    EXPECT_EQ(saved.decimal("vlDesconto"), 100);
    EXPECT_EQ(saved.integer("idStatusAcordo"), 1);
    EXPECT_EQ(saved.integer("idFilialExecutante"), branchOf(saved.integer("idFuncionarioExecutante")));
    const Rows owed = order.open();
    const QString key = QString::number(order.id);
    EXPECT_EQ(owed.texts("vlFatura"), (QStringList{"150", "250", "250", "250"}));
    // The entry is paid in cash and has no document number; the count starts at the first slip.
    EXPECT_EQ(owed.texts("nnDocumento"), (QStringList{"", key + "001", key + "002", key + "003"}));
    EXPECT_EQ(owed.integers("idAcordo"), QList<int>(4, saved.integer("idAcordo")));
    // After the save the grid holds the stored invoices, no longer the plan as launched.
    EXPECT_EQ(plan().rows().integers("idFatura"), owed.integers("idFatura"));
    // The first old slip had been printed and already had its 01, so the cancellation adds 02. The
    // second was never printed, and has no movement to show.
    EXPECT_EQ(movements(order.owed[0]), "01 02");
    EXPECT_EQ(movements(order.owed[1]), "");
    EXPECT_EQ(order.history(), QStringList{"Acordo de OS"});
    EXPECT_EQ(count("funHistoricoCobrancaOS where idOS = ? and dsHistoricoCobranca = ?", order.id,
                    "Acordo de OS - Família d'Ávila"),
              1);

    // Written by another system, with the same key as one of the agreement's slips.
    db.run("insert into itauBoleto (idBoleto, idFatura) select min(idBoleto), ? from cntBoleto where idFatura = any(?)",
           order.owed[0], owed.integers("idFatura"));
    QString text;
    click("Imprimir Boleto", {preview("BoletoUnificado.fr3", text)});
    EXPECT_THAT(text, HasText("Acordo de OS: " + order.code));
    EXPECT_EQ(count("cntBoleto where flImpresso and idFatura = any(?)", owed.integers("idFatura")), 3);
    // Marking the printed slips by idBoleto alone would have marked this row too.
    EXPECT_EQ(count("itauBoleto where idFatura = ? and flImpresso", order.owed[0]), 0);
    click("Gerar Link Boletos", {dialog<TfrmEnvioEmail>([&](auto& link) {
              // All but the first, which is the cash entry and has no slip to send.
              EXPECT_EQ(link.Faturas, owed.integers("idFatura").mid(1));
              link.reject();
          })});
}

TEST_F(Agreement, APlanIsCheckedBeforeItIsLaunched)
{
    open();
    // This box comes from the field itself, before any button is pressed.
    user.expect({error("não pode ser ZERO!")});
    type("Qtd. Parcelas:", "0");
    click("Lançar Faturas", {error("Vencimento inválido!")});
    launch("13", byAgreementSlips, {error("Quantidade máxima de parcelas para particular é 12!")});
    // 1000,00 in 12 instalments; 13 would give 76,92. The refusal has put the quantity back to the
    // maximum.
    EXPECT_EQ(user.read(*form, "Valor das Parcelas:"), "83,33");

    // An entry of 1000,00 leaves nothing for the instalments. One of 400,01 leaves 599,99, which
    // in 12 parts is just under 50,00 before rounding, but the missing date is reported first.
    for (const auto& [entry, refusal] : {std::pair{"-1", "não pode ser negativo"},
                                         {"1000", "Valor da parcela não pode ser ZERO."},
                                         {"400,01", "Data da Entrada inválida!"}}) {
        type("Valor da Entrada:", entry);
        click("Lançar Faturas", {error(refusal)});
    }
    type("Data da Entrada:", typed(today()));
    click("Lançar Faturas", {error("O valor mínimo de boleto para particular é R$ 50,00")});
    // The limits on quantity and value are those of slips: with this payment form 13 instalments
    // of about 46,15 pass, and the entry makes 14 rows.
    launch("13", 18);
    EXPECT_EQ(plan().count(), 14);

    // Changing the payment form discards the launched plan, so once the staff is chosen the save
    // finds no invoice.
    user.choose(*form, "Forma de Pagamento das Parcelas:", 1);
    click("Gravar", {error("selecione o ")});
    chooseStaff();
    click("Gravar", {info("Você deve selecionar alguma fatura!")});
    type("Valor da Entrada:", "0");
    EXPECT_FALSE(user.canUse(*form, "Gravar") || user.canUse(*form, "Data da Entrada:"));
}

TEST_F(Agreement, TheDiscountNeedsTheRightAReasonAndItsLimit)
{
    // The limit for this order is 100,00: one cent more is refused, the exact value is accepted.
    const Answer tooMuch = info("maior que o limite liberado");
    open();
    user.expect({tooMuch});
    type("Valor Desconto:", "100,01");
    // As the button's accelerator does, with the focus still in the edit.
    user.expect({tooMuch});
    // A direct click() leaves the focus where it is, so the button has to bring the edit's check
    // about itself.
    user.find<QPushButton>(*form, "Lançar Faturas").click();
    type("Valor Desconto:", "100");
    launch("1", 1, {error("Informe a justificativa do desconto!")});

    form->reject();
    // Denied between two openings: the window opened next has the field disabled.
    deny(103083001);
    open();
    EXPECT_FALSE(user.canUse(*form, "Valor Desconto:"));
}

TEST_F(Agreement, AnOrderNotInDefaultShowsOnlyItsTotalAndASettledOneIsRefused)
{
    // The oldest instalment is exactly 100 days overdue, which with this value is not yet a
    // default.
    db.run("update cntParametro set vlInteger = 100 where idParametro = 741");
    open();
    EXPECT_EQ(user.grid(*form, "LSV").count(), 0);
    EXPECT_TRUE(user.sees(*form, "Valor Total: R$ 1.000,00"));
    chooseStaff();
    launch("1", 1);
    click("Gravar", {done});
    // The agreement was made with a payment form that issues no slips.
    click("Imprimir Boleto", {info("Não existe boleto para impressão.")});

    // The agreement left a single open instalment, so paying it settles the order.
    order.pay(order.open().first().integer("idFatura"));
    click("Outra OS", {finding(), info("OU Não Possui Fatura Lançada!")});
    EXPECT_FALSE(user.canUse(*form, "Lançar Faturas") || user.canUse(*form, "Imprimir Boleto"));
}

TEST_F(Agreement, AFailedSaveKeepsThePlanAndTheOldSlips)
{
    open();
    chooseStaff();
    launch("2", byAgreementSlips);
    const Record os = LeOS(order.id);
    db.run("update tbgLogradouro set cdCEP = null where idLogradouro = ?", os["idLogradouroSolicitante"]);
    db.run("update tbgPessoaFisica set cdCPF = null where idPessoa = ?", os["idPessoaSolicitante"]);
    // Closing the box without a CEP gives up the save, and the next attempt asks again. With the
    // CEP given, the save goes on to the next missing item, the CPF.
    click("Gravar", {info("CEP do endereço"), dialog<TfrmCadastraCEP>([](auto& box) { box.reject(); })});
    click("Gravar", {info("CEP do endereço"), dialog<TfrmCadastraCEP>([&](auto& box) {
                         box.edtCEP->setValue("60000123");
                         user.click(box, "OK");
                     }),
                     info("Cadastre o CPF do Solicitante.")});
    EXPECT_EQ(user.read(*form, "CEP"), "60000-123");

    db.run("update tbgPessoaFisica set cdCPF = '52998224725' where idPessoa = ?", os["idPessoaSolicitante"]);
    // Fails inside the transaction, when the agreement itself is already written: it must be
    // undone, and the old slip must not have been cancelled.
    failStatementWith("SPIfunFaturaAcordoOS");
    click("Gravar", {error("Erro ao lançar a parcela 001.")});
    EXPECT_EQ(agreements(), 0);
    EXPECT_EQ(movements(order.owed[0]), "01");

    // Without a bank no slip can be made. Slips are issued after the agreement is committed, so
    // each of the two instalments brings its own error and the agreement still stands.
    db.run("update tbgFilial set idBanco = null where idFilial = 1");
    const Answer noSlip = error("Não foi possível gerar um boleto para esta parcela.");
    click("Gravar", {noSlip, noSlip, done});
    EXPECT_EQ(order.open().sum("vlFatura"), 1000);
}

TEST_F(Agreement, ASavedAgreementWhoseInstalmentsCannotBeReadAgainIsToldAsSaved)
{
    open();
    chooseStaff();
    launch("2", byAgreementSlips);
    // This hits the reading back of the instalments, after the commit. The message must say that
    // the agreement exists and the button must go off, or the user would save it twice.
    failStatementWith("P where idAcordo");
    click("Gravar", {error("O acordo foi gravado.\r\rPorém, não foi possível concluir a operação:\rfalha provocada")});
    EXPECT_EQ(agreements(), 1);
    EXPECT_FALSE(user.canUse(*form, "Gravar"));
    EXPECT_TRUE(user.canUse(*form, "Imprimir Boleto"));
}

TEST_F(Agreement, ShowsTheRequestersPhoneLaidOutAsTheListsDo)
{
    db.run("update tbgPessoa set cdTelefones = '85 32221234' where idPessoa = ?",
           LeOS(order.id)["idPessoaSolicitante"]);
    open();
    EXPECT_EQ(user.read(*form, "Telefone:"), "(85) 3222-1234");
}

TEST_F(Agreement, IsRefusedWhenAnotherWorkstationChangedTheDebt)
{
    open();
    chooseStaff();
    launch("2", byAgreementSlips);
    // Plays the other workstation: it replaces the debt that the window read when it opened.
    order.agree();
    click("Gravar", {error("foram alteradas")});
    EXPECT_EQ(agreements(), 1);
}

TEST_F(Agreement, IsSavedAndDeletedWholeOrNotAtAll)
{
    // Read once for all rounds: the save compares it with the stored debt, so a round that left a
    // change behind would make the next one be refused.
    const DividaDaOS debt = DividaDaOS::le(order.id);
    const NovoAcordo terms = order.terms();
    AcordoGravado saved{};
    expectWholeOrNothing([&] { saved = GravaAcordo(debt, terms); });
    ASSERT_EQ(saved.porBoleto.size(), 2);
    // Gives the agreement slips, so that the deletion has them to deal with as well.
    EmiteBoletosDaOS(order.id, saved.porBoleto);
    expectWholeOrNothing([&] { ExcluiAcordo(order.id, saved.idAcordo); });
    EXPECT_EQ(agreements(), 0);
}

TEST_F(Agreement, DeletingItBringsTheOldInstalmentsBackWithoutTheirSlips)
{
    const int first = order.agree();
    const QList<int> ofFirst = order.open().integers("idFatura");
    // The second agreement replaces the instalments of the first, so the two form a chain that can
    // only be undone from its newest end.
    const int second = order.agree();
    const QList<int> ofSecond = order.open().integers("idFatura");
    db.run("update cntBoleto set flImpresso = true where idFatura = any(?)", ofSecond);

    open("Consulta Acordo OS");
    Grid& list = user.grid(*form);
    EXPECT_EQ(list.rows().integers("idAcordo"), (QList{first, second}));
    user.select(list, "idAcordo", first);
    click("Excluir Acordo", {info("Exclua primeiro o acordo mais recente.")});
    user.select(list, "idAcordo", second);
    click("Excluir Acordo", {sure, info("Acordo Excluído!")});
    EXPECT_EQ(order.open().integers("idFatura"), ofFirst);
    EXPECT_EQ(movements(ofSecond[1]), "01 02");

    user.select(list, "idAcordo", first);
    click("Excluir Acordo", {sure, info("Acordo Excluído!")});
    EXPECT_EQ(order.open().integers("idFatura"), order.owed);
    // Zero stands for no slip: the old ones stay cancelled and are not revived with their
    // instalments.
    EXPECT_EQ(order.open().integers("idBoleto"), (QList{0, 0}));
    EXPECT_EQ(order.history().filter("Exclusão do Acordo").size(), 2);
    // The deleted row took the selection with it.
    click("Excluir Acordo", {info("Você deve primeiramente selecionar um acordo")});

    click("Outra OS", {dialog<TfrmLocalizaOSResgate>([&](auto& finder) {
              // The order has no agreement left, so this finder no longer lists it.
              user.expect({info("Não foi localizada nenhuma OS.")});
              user.search(finder, "Código da OS", order.code);
              finder.reject();
          })});
    order.agree();
    // The printed slip was cancelled by the first agreement and must not be cancelled a second
    // time.
    EXPECT_EQ(movements(order.owed[0]), "01 02");
}

TEST_F(Agreement, ShowsItsPropertiesAndStaysOncePaid)
{
    const int agreement = order.agree();
    open("Consulta Acordo OS");
    Grid& list = user.grid(*form);
    user.select(list, "idAcordo", agreement);
    user.expect({dialog<TfrmPropAcordo>([&](auto& properties) {
        EXPECT_EQ(user.read(properties, "Descrição do Acordo:"), "Em duas vezes");
        EXPECT_NE(user.read(properties, "Gerente:"), "");
        EXPECT_EQ(user.grid(properties).rows().sum("vlFaturaAcordo"), 1000);
        properties.reject();
    })});
    user.doubleClick(list);

    // With this user the history line cannot be written, and without it the deletion is refused.
    Geral.idUsuario = -5;
    click("Excluir Acordo", {sure, error("Não foi possível incluir histórico de exclusão na OS.")});
    Geral.Autentica("admin", "demo", 0);
    deny(103040000);
    deny(104230003);
    user.expect({info("não tem permissões para visualizar acordos!")});
    user.doubleClick(list);
    click("Excluir Acordo", {info("não tem permissão para excluir acordos!")});
    order.pay(order.open().first().integer("idFatura"));
    // The right is still denied here, so this box shows that payment is checked before permission.
    click("Excluir Acordo", {info("O acordo possui fatura(s) paga(s).")});
    // The procedure refuses by itself too, whatever the window has checked.
    EXPECT_THROW(db.call("sssExcluiAcordoOS", {{"@idOS", order.id}, {"@idAcordo", agreement}, {"@idPessoa", 1}}),
                 ProcedureRefused);
    EXPECT_EQ(agreements(), 1);
}

TEST_F(Agreement, IssuesNoSlipForAnInstalmentPaidOrDeletedMeanwhile)
{
    open();
    chooseStaff();
    launch("3", byAgreementSlips);
    // Between the commit of the agreement and the issue of its slips, another workstation takes the first instalment
    // at the desk and deletes the second.
    const auto other = otherWorkstation();
    QList<int> made;
    // Runs just before the statement with which the issue reads the invoices, on a connection of
    // its own, so its changes are already committed when they are read.
    beforeStatementWith("as dtEmissao", [&] {
        made = other
                   ->query(R"(select idFatura from funFaturaAcordoOS join funAcordoOS using (idAcordo)
                               where idOS = ? order by idFatura)",
                           order.id)
                   .integers("idFatura");
        other->run("update cntFatura set dtPago = getdate(), vlPago = vlFatura where idFatura = ?", made[0]);
        other->run("update cntFatura set flExcluida = true where idFatura = ?", made[1]);
    });
    const Answer gone = error("não está mais em aberto: foi paga ou excluída por outro usuário.");
    // One box for the paid instalment, one for the deleted one, and the save still ends well for
    // the third.
    click("Gravar", {gone, gone, done});
    // Empty if the hook never ran; the indexes below need the three.
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(liveSlips(made.mid(0, 2)), 0);
    EXPECT_EQ(liveSlips({made[2]}), 1);
}

TEST_F(Agreement, AReplacingAgreementCancelsTheSlipsThatAreBeingIssued)
{
    const AcordoGravado first = GravaAcordo(DividaDaOS::le(order.id), order.terms());
    ASSERT_EQ(first.porBoleto.size(), 2);
    // The child writes to ready, the parent to done.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    db.close(); // each process opens a connection of its own

    const pid_t issuer = fork();
    if (issuer == 0) {
        // The other workstation issues the first agreement's slips, and holds their transaction open once it has
        // read the invoices, until this one has replaced the agreement or waits for it.
        const int backend = db.value("select pg_backend_pid()").integer();
        // The outer hook fires before the invoices are read and sets the inner one. The empty text
        // matches whatever statement comes next, so the inner hook fires after the read, with the
        // transaction still open.
        beforeStatementWith("as dtEmissao", [&] {
            beforeStatementWith("", [&] {
                // The issuer's own connection is in the middle of its transaction, so the watching
                // needs another.
                Database watcher;
                watcher.open({}, databaseName);
                [[maybe_unused]] const auto told = write(ready[1], "r", 1);
                pollfd finished{done[0], POLLIN, 0};
                // Up to 200 waits of 50 ms, ten seconds in all. It ends early when the parent
                // reports that it is done, or when some backend is blocked by this one: the parent
                // then cannot finish until this transaction does, and waiting on would only use up
                // the time.
                for (int wait = 0; wait < 200 && poll(&finished, 1, 50) == 0; ++wait)
                    if (watcher.exists("select from pg_stat_activity where ? = any(pg_blocking_pids(pid))", backend))
                        break;
            });
        });
        int issued = 0;
        for (const Emissao& slip : issueSlipsOf(order.id, first.porBoleto))
            issued += slip ? 1 : 0;
        // Leaves at once, without running the rest of the test or its teardown in the child. The
        // exit code carries the result to the parent.
        _exit(issued == 2 ? 0 : 1);
    }
    char signal = 0;
    // Blocks until the child has read the invoices, so the replacement really falls in the middle
    // of the issue.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_GT(GravaAcordo(DividaDaOS::le(order.id), order.terms()).idAcordo, first.idAcordo);
    [[maybe_unused]] const auto told = write(done[1], "d", 1);
    int status = -1;
    waitpid(issuer, &status, 0);
    // Both slips were issued in spite of the replacement; the checks below are about what became
    // of them.
    EXPECT_EQ(status, 0);

    EXPECT_EQ(count("cntFatura where idFatura = any(?) and flExcluida", first.porBoleto), 2);
    EXPECT_EQ(liveSlips(first.porBoleto), 0);
}

TEST_F(Agreement, DeletingOneThatAnotherWorkstationDeletedSaysSo)
{
    const int agreement = order.agree();
    open("Consulta Acordo OS");
    user.select(user.grid(*form), "idAcordo", agreement);
    // The other workstation deletes it while this one is being asked whether to.
    beforeStatementWith("for update", [&] {
        EXPECT_EQ(otherWorkstation()
                      ->call("sssExcluiAcordoOS", {{"@idOS", order.id}, {"@idAcordo", agreement}, {"@idPessoa", 1}})
                      .integer("@Retorno"),
                  1);
    });
    click("Excluir Acordo", {sure, info("Este acordo já foi excluído por outro usuário.")});
    // The refusal also refreshes the list.
    EXPECT_EQ(user.grid(*form).rows().size(), 0);
    EXPECT_EQ(agreements(), 0);
    EXPECT_EQ(order.open().integers("idFatura"), order.owed);
    // Only the deletion that took effect leaves a line in the history.
    EXPECT_EQ(order.history().filter("Exclusão do Acordo").size(), 1);
}
