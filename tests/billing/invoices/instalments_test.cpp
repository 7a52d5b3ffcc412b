/*
 * Covers instalments from the arithmetic of a plan to the dialogs that let the user choose one.
 * The PaymentPlan tests call the calculating functions alone, without a form or a database row.
 * The Instalments tests store invoices through Billed or drive the dialogs, then compare the
 * result with lines made by described(). In the dialogs, refused input comes before accepted
 * input, because the accepted one closes the window.
 */
#include "billing/instalments/dadosDeCobranca.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/instalments/ufrmEscolhaCartaCreditoOS.h"
#include "billing/instalments/ufrmEscolherFormaPagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento_Parcelas.h"
#include "billing/invoices/Billed.h"
#include "registries/ufrmCadastraCEP.h"
#include "support/FormTest.h"

namespace {

// Once this right is denied, the plan dialog no longer offers payment by cheque.
constexpr int allPaymentForms = 113052083;

// Turns each instalment into one line with reference, due date, amount and payment form, so a
// whole plan can be compared at once.
QStringList described(const std::vector<TParcela>& instalments)
{
    QStringList lines;
    for (const TParcela& each : instalments)
        lines << QStringList{each.cdReferencia, formatDate(each.dtVencimento), formatMoney(each.vlParcela),
                             each.nmFormaPagamento}
                     .join(' ');
    return lines;
}

} // namespace

TEST(PaymentPlan, RowsAddUpToTheTotal)
{
    // The totals include ones that do not divide evenly, such as 0.05 in 24 parts, where rounding
    // each row by itself would lose or add cents. The down payments run from nothing to the whole
    // total.
    for (const Decimal total : {0_dec, 0.05_dec, 100_dec, 1024.10_dec, 98765.43_dec})
        for (const Decimal downPayment : {0_dec, valorDaParcela(total, 7), total})
            for (int count = 1; count <= 24; ++count) {
                Decimal sum;
                for (const TParcela& each : parcelasDoPlano({{2025, 1, 15}, total, downPayment, count}))
                    sum += each.vlParcela;
                EXPECT_EQ(sum, total) << downPayment << " down, in " << count;
            }
    EXPECT_EQ(valorDaParcela(1024.10_dec, 2), 512.05_dec);
}

TEST(PaymentPlan, SlipsStartAMonthLaterAndCountFromTheFirstDueDate)
{
    // The 250 down is due on the plan's own date, in its own payment form. The remaining 100 is
    // split in three with the odd cent on the first slip. The 31st becomes 28/02, and later slips
    // keep the 28th instead of returning to the 31st.
    EXPECT_EQ(described(parcelasDoPlano({{2025, 1, 31}, 350, 250, 3, {13, "Boleto"}, {1, "ESPÉCIE"}})),
              (QStringList{"001 31/01/2025 250,00 ESPÉCIE", "002 28/02/2025 33,34 Boleto",
                           "003 28/03/2025 33,33 Boleto", "004 28/04/2025 33,33 Boleto"}));
    // Without a down payment, the first cheque falls on the plan's own date.
    EXPECT_EQ(described(parcelasDoPlano({{2025, 1, 31}, 100, 0, 2, {21, "CHEQUE"}})),
              (QStringList{"001 31/01/2025 50,00 CHEQUE", "002 28/02/2025 50,00 CHEQUE"}));
}

TEST(PaymentPlan, TheSlipCountFallsToMeetTheMinimum)
{
    // A minimum of 100 allows 1000 / 100 = 10 slips, below the maximum of 12. A minimum above the
    // total still gives one slip, a minimum of zero leaves the maximum in force, and a maximum of
    // zero gives none.
    for (const auto& [minimum, maximum, expected] : {std::tuple{100, 12, 10}, {2000, 12, 1}, {0, 12, 12}, {100, 0, 0}})
        EXPECT_EQ((LimitesDeBoleto{minimum, maximum}.quantosPara(1000)), expected);
}

using Instalments = FormTest;

TEST_F(Instalments, DocumentNumbersCountAnOrdersExcludedOnesAndReferencesDoNot)
{
    const Billed order = Billed::order(), sale = Billed::sale();
    for (const Parcelamento& each : {order.instalments, sale.instalments}) {
        // The lock on the order or sale is taken before its instalments are changed.
        ASSERT_TRUE(each.trava());
        // The reference 100 leaves a gap after 003, so the next one must follow the highest
        // reference and not the number of rows. The document number for this key is already beyond
        // a 32-bit integer.
        const int last = each.insere({"100", today(), 10, FormaPagamento::Cheque}, each.proximoDocumento(2'147'484));
        EXPECT_EQ(each.proximaReferencia(), "101");
        each.exclui(last);
        EXPECT_EQ(each.proximaReferencia(), "004");
        // Both the insertion and the exclusion leave a copy in the backup table, under the user's
        // name.
        EXPECT_EQ(db.query("select * from cntFaturaBAK where idFatura = ? and nmUsuarioSeguranca = 'admin' "
                           "order by idBak",
                           last)
                      .texts("cdOperacao"),
                  (QStringList{"I", "D"}));
        // Only the first instalment is passed on, so the other two must keep their payment form.
        each.alteraFormaPagamento(each.relidas({each.parcelas().first().integer("idFatura")}), FormaPagamento::Cheque);
        EXPECT_EQ(each.parcelas().texts("nmFormaPagamento"), (QStringList{"CHEQUE", "À VISTA", "À VISTA"}));
    }
    // The order still counts its excluded document, so it goes on from 2147484001 and ignores the
    // 1 passed in. The sale has forgotten its own and starts afresh from the 7, as 7 × 1000 + 1.
    EXPECT_EQ(order.instalments.proximoDocumento(1), 2'147'484'002);
    EXPECT_EQ(sale.instalments.proximoDocumento(7), 7001);
}

TEST_F(Instalments, APlanIsChosenAndRedated)
{
    deny(allPaymentForms);
    TfrmPlanoDePagamento plan({2025, 1, 15}, 1000, false);
    // The impossible 31 February is refused and leaves the review open. The valid date then moves
    // the first slip to 31/03 and the second to 30/04.
    const auto redate = [&](TfrmPlanoDePagamento_Parcelas& review) {
        user.type(review, "1ª Parcela (fora a entrada)", "31022025");
        user.expect({error("A data digitada é inválida!")});
        user.click(review, "Definir");
        user.type(review, "1ª Parcela (fora a entrada)", "31032025");
        user.click(review, "Definir");
        user.click(review, "Lançar");
    };
    user.expect({dialog<TfrmPlanoDePagamento>([&](auto&) {
        Grid& offers = user.grid(plan);
        EXPECT_FALSE(offers.rows().integers("idFormaPagamento").contains(FormaPagamento::Cheque));
        // One cent more than the total of 1000 leaves no offers, hence nothing to select when the
        // instalments are asked for.
        user.type(plan, "Entrada", "1000,01");
        user.click(plan, "Calcular");
        EXPECT_EQ(offers.count(), 0);
        user.expect({error("Selecione uma forma de pagamento")});
        user.click(plan, "Ver Parcelas");

        user.type(plan, "Entrada", "750");
        const QStringList forms = offers.rows().texts("nmFormaPagamento");
        EXPECT_EQ(forms.count("BOLETO PARCELADO"), 2);
        // BOLETO PARCELADO is offered twice, and the last row is the one with two slips: the
        // remaining 250 becomes 2 × 125.
        offers.select(offers.rows()[int(forms.lastIndexOf("BOLETO PARCELADO"))]);
        user.expect({dialog<TfrmPlanoDePagamento_Parcelas>(redate)});
        user.click(plan, "Ver Parcelas");
    })});
    // The last click was Lançar in the review, and it has to end this dialog with success too.
    ASSERT_TRUE(plan.ShowModal());
    EXPECT_TRUE(plan.flExigeCPF);
    EXPECT_EQ(described(plan.Parcelas),
              (QStringList{"001 15/01/2025 750,00 ESPÉCIE", "002 31/03/2025 125,00 BOLETO PARCELADO",
                           "003 30/04/2025 125,00 BOLETO PARCELADO"}));
}

TEST_F(Instalments, OneMoreIsHeldToItsLimits)
{
    // The limit of 100.004 counts as 100,00: 100,01 is refused and 100 accepted. The 10th itself
    // is too early, and the 20th, ten days on, is the last day allowed.
    TfrmEditaParcelas editor(100.004_dec, QDateTime({2025, 1, 10}, {14, 0}), {});
    editor.idFormaPagamento = FormaPagamento::AVista;
    user.expect({dialog<TfrmEditaParcelas>([&](auto&) {
        for (const auto& [due, amount, refusal] : {std::tuple{"32012025", "1", "é inválida"},
                                                   {"10012025", "1", "Data Mínima: 10/01/2025"},
                                                   {"21012025", "1", "Data Máxima: 20/01/2025"},
                                                   {"20012025", "0", "maior que zero"},
                                                   {"20012025", "100,01", "no máximo 100,00"},
                                                   {"20012025", "100", ""}}) {
            user.type(editor, "Vencimento", due);
            user.type(editor, "Valor", amount);
            // An empty text marks the accepted row. It must stay last, since its OK closes the
            // dialog.
            if (*refusal)
                user.expect({error(refusal)});
            user.click(editor, "OK");
        }
    })});
    ASSERT_TRUE(editor.ShowModal());
    EXPECT_EQ(described({editor.parcela("002")}), QStringList{"002 20/01/2025 100,00 À VISTA"});
    EXPECT_FALSE(editor.formaPagamento().flag("flExigeCPF"));
}

TEST_F(Instalments, TheChoosersHandTheirChoiceBack)
{
    TfrmEscolherFormaPagamento forms;
    user.expect({dialog<TfrmEscolherFormaPagamento>([&](auto&) {
        // Slips must not be on offer in this chooser; -1 means that no entry contains the word.
        EXPECT_EQ(user.find<KeyedCombo>(forms, "Forma de Pagamento").findText("BOLETO", Qt::MatchContains), -1);
        user.choose(forms, "Forma de Pagamento", "CHEQUE");
        user.click(forms, "OK");
    })});
    ASSERT_TRUE(forms.ShowModal());
    EXPECT_EQ(forms.idFormaPagamento(), FormaPagamento::Cheque);

    TfrmEscolhaCartaCreditoOS letters({}, {});
    user.expect({dialog<TfrmEscolhaCartaCreditoOS>([&](auto&) { user.click(letters, "btnOpcaoI"); })});
    ASSERT_TRUE(letters.ShowModal());
    EXPECT_EQ(letters.idSelecionado, TfrmEscolhaCartaCreditoOS::AnteriorMaisDiferenca);
}

TEST_F(Instalments, APayerWithoutAPostalCodeIsAskedForIt)
{
    const int street = db.value("select min(idLogradouro) from tbgLogradouro").integer();
    // A complete postal code comes back unchanged and opens no window.
    EXPECT_EQ(ExigeCEPDeCobranca(street, "30110-001"), "30110-001");
    user.expect({info("fornecimento do CEP"), dialog<TfrmCadastraCEP>([](auto& form) { form.reject(); })});
    // One digit short counts as missing: the user is told and gets the form, and closing it
    // without a code throws Cancelled to the caller.
    EXPECT_THROW(ExigeCEPDeCobranca(street, "30110-00"), Cancelled);
}
