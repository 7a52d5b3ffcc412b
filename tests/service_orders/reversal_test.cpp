/*
 * Drives the window that reverses a paid instalment, mostly as a user would, and checks the
 * outcome against the database. A test bills and pays instalments, opens the window through the
 * finder dialog, then selects a row, types a reason and clicks, naming the messages it expects.
 * The stored procedure is also called directly, since it judges by the stored rows while the
 * window judges by the list it shows. The last test exercises the window's rule alone, on lists
 * built in memory.
 */
#include "billing/instalments/Parcelamento.h"
#include "billing/invoices/faturas.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/reversal/estorno.h"
#include "service_orders/reversal/ufrmEstornoParcelamento.h"
#include "support/FormTest.h"

namespace {

constexpr char lastPaid[] = "Selecione a última parcela paga para efetuar o estorno.";
constexpr char shortReason[] = "O motivo do estorno deve ser digitado com pelo menos 20 caracteres!";
// Exactly 20 characters, the shortest reason accepted; chopped(1) makes it 19, the longest one
// refused.
const QString reason20 = "Pago no caixa errado";

class Reversal : public FormTest {
protected:
    /// Opens the window on an order, or with `sale` on a sale.
    TfrmEstornoParcelamento& open(const QString& code, bool sale = false)
    {
        // The answer is queued before the window is opened, because opening it brings up the
        // finder, which has to be answered before openHidden can return.
        user.expect({dialog<TfrmLocalizaOS>([=, this](TfrmLocalizaOS& finder) {
            if (sale)
                user.choose(finder, "rgExequor", "Venda");
            user.pick(finder, "Código da OS/Venda", code);
        })});
        return user.openHidden<TfrmEstornoParcelamento>("Estornar Parcelas");
    }
    void reverse(TfrmEstornoParcelamento& form, const QString& reference, const QString& reason,
                 std::vector<Answer> answers)
    {
        user.select(user.grid(form, "LsvParcelamento"), "cdReferencia", Value(reference));
        user.type(form, "edtMotivoEstorno", reason);
        // Expected messages are queued before the click that raises them, in the order they
        // appear; with none queued for a step, an unexpected message has no answer.
        user.expect(std::move(answers));
        user.click(form, "Estornar Parcela");
    }
    // An instalment counts as paid while its dtPago is filled; a reversal sets it back to null.
    static bool paid(int idFatura)
    {
        return !db.value("select dtPago from cntFatura where idFatura = ?", idFatura).isNull();
    }
};

TEST_F(Reversal, UndoesOnlyTheLastPaidInstalmentOfAnOrder)
{
    const OrderToBill order;
    // The third instalment stays open, so the list reads paid, paid, open and 002 is the only row
    // that may be reversed.
    const int first = order.bill(300), second = order.bill(300, 30), third = order.bill(400, 60);
    order.pay(first);
    order.pay(second);

    auto& form = open(order.code);
    EXPECT_TRUE(user.sees(form, order.code));
    reverse(form, "001", reason20, {info(lastPaid)});
    // Row 003 is open and the reason has 19 characters, so both messages come: a wrong row does
    // not stop the reason from being checked.
    reverse(form, "003", reason20.chopped(1), {info(lastPaid), error(shortReason)});
    reverse(form, "002", reason20.chopped(1), {error(shortReason)});
    EXPECT_TRUE(paid(second));

    reverse(form, "002", reason20, {info("Estorno efetivado!")});
    EXPECT_FALSE(paid(second));
    const Record record = db.first("select * from cntEstorno where idFatura = ?", second);
    EXPECT_EQ(record.text("dsComentario"), reason20);
    EXPECT_EQ(record.integer("idAutorizado"), Geral.idUsuario);
    // The reversal record holds a payment date although the invoice has just lost its own.
    EXPECT_FALSE(record.isNull("dtPago"));
    EXPECT_EQ(user.read(form, "edtMotivoEstorno"), reason20);
    EXPECT_TRUE(user.grid(form, "LsvParcelamento").rows()[1].isNull("dtPago"));

    // The procedure judges on what is stored: an open instalment, or one whose next is paid, is refused.
    order.pay(second);
    // Refused because the second is paid again; once that one is reversed below, the same call
    // succeeds.
    EXPECT_THROW(EstornaParcela(first, reason20), Refusal);
    EXPECT_THROW(EstornaParcela(third, reason20), Refusal);
    EXPECT_THROW(EstornaParcela(second, ""), Refusal);
    EstornaParcela(second, reason20);
    EstornaParcela(first, reason20);
    // Three records: the second instalment reversed once in the window and once by the direct
    // call, and the first reversed once. Refused calls leave none.
    EXPECT_EQ(count("cntEstorno where idFatura = any(?)", QList<int>{first, second}), 3);
}

TEST_F(Reversal, AnOrderThatCannotBeShownLeavesTheWindowOnTheOneShown)
{
    const OrderToBill order;
    const int first = order.bill(300);
    order.pay(first);
    auto& form = open(order.code);

    // Another workstation deletes the order chosen next before its header is read.
    const OrderToBill gone;
    user.expect({dialog<TfrmLocalizaOS>([&](TfrmLocalizaOS& finder) {
        user.pick(finder, "Código da OS/Venda", gone.code);
        // Deleting inside the dialog's handler, after the pick, places the loss between the choice
        // and the reading of the order.
        db.run("delete from funOS where idOS = ?", gone.id);
    })});
    user.click(form, "Outra OS");
    EXPECT_TRUE(user.sees(form, order.code));
    // Reversing after the failed switch proves the window still acts on the earlier order, not
    // merely displays its code.
    reverse(form, "001", reason20, {info("Estorno efetivado!")});
    EXPECT_FALSE(paid(first));
    const Rows shown = user.grid(form, "LsvParcelamento").rows();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].integer("idFatura"), first);
}

/// The list is shown again after a refusal too; a list that cannot be read then is told, and the window stays.
TEST_F(Reversal, ARefusalFollowedByAListThatCannotBeReadIsToldAndTheWindowGoesOn)
{
    const OrderToBill order;
    const int first = order.bill(300), second = order.bill(300, 30);
    order.pay(first);
    auto& form = open(order.code);
    // Another workstation takes the next payment, so the one shown as the last paid is not any more.
    order.pay(second);
    // Set up after the window has opened, so the first reading of the list succeeds and the one
    // following the refusal fails.
    failStatementWith("vwBoletoUnificado");
    // The stale list still shows 001 paid and 002 open, so the window lets the request through and
    // the procedure refuses it.
    reverse(form, "001", reason20, {error("Erro na tentativa de Estorno!"), error("falha provocada")});
    EXPECT_TRUE(paid(first));

    // Choosing the same order again reads its list afresh; 002 then shows as paid and can be
    // reversed.
    user.expect(
        {dialog<TfrmLocalizaOS>([&](TfrmLocalizaOS& finder) { user.pick(finder, "Código da OS/Venda", order.code); })});
    user.click(form, "Outra OS");
    reverse(form, "002", reason20, {info("Estorno efetivado!")});
    EXPECT_FALSE(paid(second));
    EXPECT_TRUE(user.grid(form, "LsvParcelamento").rows()[1].isNull("dtPago"));
}

TEST_F(Reversal, UndoesTheLastPaidInstalmentOfASale)
{
    // Copies seller and customer from the sale with the lowest idVenda, so the new sale refers to
    // existing rows and starts without instalments of its own.
    const Record sale = db.first(R"(
        insert into funVenda (dtVenda, idFilialVende, idUsuarioVende, idPessoa)
        select getdate()::date, 1, idUsuarioVende, idPessoa from funVenda order by idVenda limit 1
        returning idVenda, cdVenda)");
    const Parcelamento instalments = Parcelamento::daVenda(sale.integer("idVenda"));
    const QDate today = Geral.DataServidor().date();
    const int first = instalments.insere({"001", today, 100, FormaPagamento::AVista});
    const int second = instalments.insere({"002", today.addMonths(1), 100, FormaPagamento::AVista});
    for (const int each : {first, second})
        BaixaFatura(each, "", {Geral.DataServidor(), Geral.idUsuario, 1});

    auto& form = open(sale.text("cdVenda"), true);
    EXPECT_TRUE(user.sees(form, "Nº Venda"));
    EXPECT_FALSE(user.find<QLabel>(form, "lblStatusOS").isVisible());
    reverse(form, "001", reason20, {info(lastPaid)});
    reverse(form, "002", reason20, {info("Estorno efetivado!")});
    EXPECT_FALSE(paid(second));
    EXPECT_TRUE(paid(first));
}

TEST(ReversalRule, TakesThePaidInstalmentBeforeTheFirstOpenOne)
{
    // Builds rows with dtPago as their sole column, which is all the rule needs: true becomes a
    // date, false a null.
    const auto list = [](std::initializer_list<bool> paid) {
        Rows rows({"dtPago"});
        for (const bool each : paid)
            rows.append({each ? Value(QDateTime::currentDateTime()) : Null});
        return rows;
    };
    // With paid, paid, open, the first open row is index 2, so index 1 qualifies and index 0 does
    // not.
    EXPECT_TRUE(podeEstornar(list({true, true, false}), 1));
    EXPECT_FALSE(podeEstornar(list({true, true, false}), 0));
    // With no open row, the last one in the list qualifies.
    EXPECT_TRUE(podeEstornar(list({true, true}), 1));
    EXPECT_FALSE(podeEstornar(list({true, false}), 1));
    // An index of -1 points at no row and is refused, even though the list holds a paid
    // instalment.
    EXPECT_FALSE(podeEstornar(list({true}), -1));
}

} // namespace
