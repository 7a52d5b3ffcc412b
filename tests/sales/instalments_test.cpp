/*
 * Checks how a sale is split into instalments and how these are added, paid, printed and deleted.
 * The plan's arithmetic is tested alone, without a database; the rest works on a sale with one
 * line of 100, through the form or through the billing functions that it shares with other
 * callers. Several tests change the sale from elsewhere while a dialog is open, or make statements
 * fail, to show that nothing is left half written.
 */
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/instalments/ufrmEscolherFormaPagamento.h"
#include "sales/SaleTest.h"
#include "sales/instalments/faturamentoDaVenda.h"
#include "sales/instalments/ufrmGeracaoFatura.h"

namespace {

class SaleBilling : public SaleTest {
protected:
    // Every test of this fixture starts from a total of 100,00, on which the amounts below rest.
    SaleBilling() { sale.sell(44, 100); }

    static PlanoDaVenda slips(int count, Decimal downPayment = 0)
    {
        return {count, downPayment, today().addDays(30), {Sale::bySlips, "Boleto Parcelado"}};
    }
    // The callback runs once the fields are filled and before OK, the point at which another
    // workstation's change is hardest to notice.
    Answer oneMore(
        const QString& amount, int idFormaPagamento, Handler meanwhile = [] {})
    {
        return dialog<TfrmEditaParcelas>([=, this](auto& editor) {
            user.type(editor, "Valor", amount);
            user.choose(editor, "Forma de Pagamento", idFormaPagamento);
            meanwhile();
            user.click(editor, "OK");
        });
    }
    QStringList billed(const QStringList& columns) const { return rowsAsText(sale.instalments(), columns); }
    // The row counts from zero, so pay(1) pays instalment 002.
    void pay(int row) const
    {
        BaixaFatura(sale.instalments()[row].integer("idFatura"), "", {Geral.DataServidor(), Geral.idUsuario, 1});
    }

    const Answer sure = yes("Deseja realmente excluir as parcelas marcadas?");
};

} // namespace

TEST(SalePlan, SharesAreEqualWholeCentsAndFallDueFromTheFirstDate)
{
    // In the first case 100 / 3 gives 33,33 and the odd cent is left unbilled. In the second (100
    // - 10) / 2 gives 45,00, and the down payment falls due on the day passed in, with form 1. Due
    // dates are counted from the first one: 31 January leads to 28 February and then back to 31
    // March, not 28 March.
    const struct {
        Decimal total, downPayment;
        int count;
        QStringList expected;
    } cases[] = {
        {100, 0, 3, {"001 31/01/2025 33,33 13", "002 28/02/2025 33,33 13", "003 31/03/2025 33,33 13"}},
        {100, 10, 2, {"001 05/01/2025 10,00 1", "002 31/01/2025 45,00 13", "003 28/02/2025 45,00 13"}},
        {1024.10_dec, 0, 2, {"001 31/01/2025 512,05 13", "002 28/02/2025 512,05 13"}},
    };
    for (const auto& [total, downPayment, count, expected] : cases) {
        QStringList planned;
        for (const TParcela& p :
             PlanoDaVenda{count, downPayment, {2025, 1, 31}, {13, "BOLETO"}}.parcelas(total, {2025, 1, 5}, 1))
            planned << QStringList{p.cdReferencia, formatDate(p.dtVencimento), formatMoney(p.vlParcela),
                                   QString::number(p.idFormaPagamento)}
                           .join(' ');
        EXPECT_EQ(planned, expected);
    }
}

TEST_F(SaleBilling, ABadPlanIsRefusedBeforeAnyWrite)
{
    deny(103110021);
    open("Componente Venda");
    click("Gerar Parcelas",
          {dialog<TfrmGeracaoFatura>([&](auto& plan) {
               EXPECT_EQ(user.find<KeyedCombo>(plan, "Forma de Pagamento:").findData(int(FormaPagamento::BoletoAVista)),
                         -1);
               user.check(plan, "Com Entrada:");
               // The steps build on one another, each curing the last refusal and meeting the
               // next. A down payment of 100 is not below the total of 100; with 99,99 just 0,01
               // is left, which two instalments cannot share in whole cents.
               const std::tuple<const char*, const char*, const char*> steps[] = {
                   {"Qtd. Parcelas:", "0", "no mínimo 1"},
                   {"Qtd. Parcelas:", "2", "maior que zero"},
                   {"EdtVlEntrada", "100", "A data de vencimento digitada é inválida."},
                   {"1º Vencimento", "31012030", "menor que o valor total da Venda"},
                   {"EdtVlEntrada", "99,99", "grande demais"}};
               for (const auto& [field, typed, refusal] : steps) {
                   user.type(plan, field, typed);
                   user.expect({error(refusal)});
                   user.click(plan, "OK");
               }
               // Another workstation bills the sale while the dialog is open.
               LancaParcelasDaVenda(sale.id, slips(1));
               // The plan is now valid, so the refusal has to come from looking at the sale again
               // when writing. The single 100,00 billed by the other workstation must remain
               // alone.
               user.type(plan, "EdtVlEntrada", "10");
               user.click(plan, "OK");
           }),
           info("Já existe(m) parcela(s) lançada(s)")});
    EXPECT_EQ(billed({"vlFatura"}), QStringList{"100,00"});
}

TEST_F(SaleBilling, APlanIsWrittenWholeOrNotAtAll)
{
    const PlanoDaVenda plan{2, 10, today(), {18, "CARTÃO DE CRÉDITO"}};
    // With 001 appended the document number becomes 2147484001, above 2147483647, the largest
    // signed 32-bit integer, so it must not pass through one.
    db.run("update funVenda set cdVenda = 2147484 where idVenda = ?", sale.id);
    const int invoices = count("cntFatura");
    // Fails the first statement, then the second, and so on, until a run gets through without
    // reaching the failing one. After every failed run the invoices and the history must be as
    // they were.
    for (int n = 1;; ++n) {
        failStatement(n);
        try {
            LancaParcelasDaVenda(sale.id, plan);
            // Returning normally although a statement failed would mean that the error was
            // swallowed.
            ASSERT_FALSE(failureHappened());
            break;
        } catch (const Error&) {
            // An error that was not the injected one is a real fault and ends the test.
            ASSERT_TRUE(failureHappened());
            ASSERT_EQ(count("cntFatura"), invoices) << n;
            ASSERT_EQ(sale.history().size(), 0) << n;
        }
    }
    EXPECT_EQ(billed({"nnDocumento"}), (QStringList{"", "2147484001", "2147484002"}));
    EXPECT_EQ(sale.history(), QStringList(2, "GERAÇÃO DE PARCELA(S) NA VENDA: " + QString::number(sale.id)));
}

TEST_F(SaleBilling, AFailedSlipLeavesItsInstalmentWithoutOne)
{
    // The bank's table refuses the slip of the first instalment, whether it comes with the other or alone.
    db.run(R"(
        create function refuses_the_first() returns trigger language plpgsql as $$
        begin
            if new.idFatura = (select min(V.idFatura) from funFaturaVenda V
                               where V.idVenda = (select idVenda from funFaturaVenda where idFatura = new.idFatura))
            then
                raise 'recusado';
            end if;
            return new;
        end $$)");
    db.run(
        "create trigger refuses_the_first before insert on braBoleto for each row execute function refuses_the_first()");
    user.expect({error("Não foi possível gerar um boleto para esta parcela.")});
    // The refused slip costs its instalment nothing but the slip: both instalments are billed, and
    // the second still gets its own.
    LancaParcelasDaVenda(sale.id, slips(2));
    EXPECT_EQ(billed({"BancoBoleto"}), (QStringList{"", "Bradesco"}));
}

TEST_F(SaleBilling, OnlyASingleInstalmentGoesThroughTheApprovedAccount)
{
    // Links every account to the type and, below, to branch 1. Existing links are skipped, so the
    // insert cannot fail on duplicates.
    db.run(
        "insert into finContaBancariaTipoFatura (idContaBancaria, idTipoFatura) select idContaBancaria, 7 from finContaBancaria on conflict do nothing");
    db.run(
        "insert into finContaBancariaFilial (idContaBancaria, idFilial) select idContaBancaria, 1 from finContaBancaria");
    LancaParcelasDaVenda(sale.id, slips(3));
    open("Parcelas");
    EXPECT_EQ(user.grid(form, "dbg").count(), 1);
    // Three times 33,33 is 99,99, so exactly 0,01 is still open. Once it is added the sum reaches
    // 100,00 and the next attempt is turned away.
    click("Incluir Parcela", {oneMore("0,01", Sale::bySlips)});
    click("Incluir Parcela", {info("A soma das parcelas já cobre")});

    db.run("delete from finContaBancariaFilial");
    // With the branch's account links deleted, its own idBanco is set to 7, the bank expected for
    // instalment 005.
    db.run("update tbgFilial set idBanco = 7");
    sale.sell(44, 20);
    click("Incluir Parcela", {oneMore("10", Sale::bySlips)});
    // The total is now 120 and 110 is billed. While the dialog is open 4 more are added, so just
    // 6,00 is left and the typed 10 is refused; the 4 becomes row 006, which has no slip.
    click("Incluir Parcela", {oneMore("10", 18,
                                      [&] {
                                          IncluiParcelaDaVenda(sale.id, {"", today().addYears(1), 4, 18}, false);
                                      }),
                              error("O valor deve ser no máximo 6,00")});
    const QString& c = sale.code;
    EXPECT_EQ(billed({"cdReferencia", "nnDocumento", "idBancoBoleto"}),
              (QStringList{"001|" + c + "001|2", "002|" + c + "002|2", "003|" + c + "003|2", "004|" + c + "004|7",
                           "005|" + c + "005|7", "006||"}));
}

TEST_F(SaleBilling, OnlyTheLastUnpaidInstalmentsAreDeleted)
{
    LancaParcelasDaVenda(sale.id, slips(4));
    // Leaving out 003 makes a gap, which is refused before any confirmation is asked.
    open("Parcelas", {"002", "004"});
    click("Excluir Parcela", {error("marcadas de forma incorreta")});
    open("Parcelas", {"002", "003", "004"});
    // Instalment 002 is paid after being marked, so the refusal comes from a check made after the
    // confirmation.
    pay(1);
    click("Excluir Parcela", {sure, info("há parcelas pagas marcadas")});
    open("Parcelas", {"003", "004"});
    click("Excluir Parcela", {sure});
    EXPECT_EQ(count("funFaturaVenda where idVenda = ?", sale.id), 2);
    EXPECT_EQ(sale.history().filter("EXCLUSÃO DE PARCELA(S) NA VENDA: ").size(), 2);

    open("Parcelas", {"002"});
    // Changing the form of payment leaves the slip in place: 002 moves to form 18 and still shows
    // its bank.
    click("Alterar Forma de Pag.", {dialog<TfrmEscolherFormaPagamento>([&](auto& forms) {
              user.choose(forms, "Forma de Pagamento", 18);
              user.click(forms, "OK");
          })});
    EXPECT_EQ(billed({"idFormaPagamento", "BancoBoleto"}), (QStringList{"13|Bradesco", "18|Bradesco"}));
}

TEST_F(SaleBilling, AnotherBanksSlipWithTheSameKeyIsNotMistakenForIt)
{
    LancaParcelasDaVenda(sale.id, slips(2));
    const Rows instalments = sale.instalments();
    // The planted row has the first instalment's slip key but the second's invoice. Matching on
    // idBoleto alone would give the first slip a second bank.
    db.run("insert into itauBoleto (idBoleto, idFatura) values (?, ?)", instalments[0]["idBoleto"],
           instalments[1]["idFatura"]);
    db.run("insert into itauBoletoArquivoRemessa (idBoleto, cdMovimento, dtMovimento) values (?, '02', getdate())",
           instalments[0]["idBoleto"]);
    EXPECT_EQ(billed({"BancoBoleto"}), (QStringList{"Bradesco", "Bradesco"}));
    open("Parcelas", {"001"});
    print("Boleto Bancário", preview("BoletoUnificado.fr3"));
    // Looks at both instalments, so that marking the wrong slip, or both, as printed would show.
    EXPECT_EQ(count("cntBoleto where idFatura = any(?) and flImpresso", instalments.integers("idFatura")), 1);
}

TEST_F(SaleBilling, AReceiptCountsEachInstalmentAndEachLineOnce)
{
    sale.sell(44, 77.77_dec);
    // The sale comes to 177,77; less 42,77 down, 135,00 is left, or 45,00 for each of three slips.
    // The receipt for two of them is therefore 90,00.
    LancaParcelasDaVenda(sale.id, slips(3, 42.77_dec));
    pay(1);
    pay(2);
    QString text;
    open("Parcelas", {"002", "003"});
    print("Imprimir Recibo", preview("ReciboDePagamentoComponentes.fr3", text));
    EXPECT_THAT(text, HasText("R$ 90,00"));
    EXPECT_EQ(text.count("45,00"), 2) << text;
    // A printed sale total of 177,77 would also contain this text and raise the count.
    EXPECT_EQ(text.count("77,77"), 2) << "once as the price and once as the line's total";
}
