/*
 * Drives the invoice history, the collection note and the cost aid receipt through their windows
 * and checks what they show or store. Rows are planted or typed first, then each modal dialog is
 * handled by a callback queued before ShowModal. The results are read from the grid, the printed
 * text or the history tables.
 */
#include "billing/history/ufrmEditaHistoricoCobranca.h"
#include "billing/history/ufrmHistoricoFaturaAdm.h"
#include "billing/invoices/Billed.h"
#include "billing/receipts/ufrmImpAjudaCustoFamilia.h"
#include "support/FormTest.h"

using testing::HasSubstr;
using Histories = FormTest;

TEST_F(Histories, AnInvoiceShowsEverySourceAndSortsByAmount)
{
    const Billed order = Billed::order();
    const int paid = order.invoices[1];
    order.pay(1);
    ExcluiFatura(order.invoices[2]);
    // The dates in 2099 place these events after the ones the application has just recorded, each
    // a day apart, which fixes the order expected in the grid.
    db.run("insert into cntBoletosRecebidos (idFatura, dtSeguranca) values (?, '2099-01-01')", paid);
    // The second row is an unpaid return and must not appear: PROC. BOLETO is expected only once.
    db.run(R"(insert into cntBoletoArquivoRetorno (idFatura, flBoletoPago, dtProcessamentoRetorno)
              values (?, true, '2099-01-02'), (?, false, '2099-01-02'))",
           paid, paid);
    db.run(R"(insert into cntDebitoArquivoRetorno (idFatura, flDebitoPago, dtProcessamentoRetorno)
              values (?, true, '2099-01-03'))",
           paid);
    db.run(R"(insert into cntCartaoTransacao (idFatura, flRecorrencia, flPago, dtGerado)
              values (?, true, true, '2099-01-04'), (?, false, true, '2099-01-05'))",
           paid, paid);

    const auto firstAfterClicking = [&](QWidget& form, int column) {
        Grid& events = user.grid(form);
        const QHeaderView* header = events.horizontalHeader();
        // The click lands 20 pixels inside the section's left edge, at the position it has on
        // screen, so it hits the header of the given column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {header->sectionViewportPosition(column) + 20, 8});
        events.selectFirst();
        return events.current();
    };
    // Index 0 is left out, so the windows cover the paid 200 and the excluded 1000. The grid lists
    // the seven events of the first before the two of the second.
    TfrmHistoricoFaturaAdm first(order.invoices.mid(1), "OS: 1"), second(order.invoices.mid(1), "OS: 1");
    user.expect({dialog<TfrmHistoricoFaturaAdm>([&](auto& form) {
        EXPECT_EQ(user.grid(form).rows().texts("Tipo"),
                  (QStringList{"INCLUSÃO", "ALTERAÇÃO", "CORBAN", "PROC. BOLETO", "PROC. DEBITO", "PROC. RECORRENCIA",
                               "PROC. VEND.DIRETA", "INCLUSÃO", "EXCLUSAO"}));
        EXPECT_EQ(firstAfterClicking(form, 0).text("Tipo"), "PROC. VEND.DIRETA");
        form.reject();
    })});
    first.ShowModalSobre(*mainWindow);

    // Another window and another column go on in the same direction.
    user.expect({dialog<TfrmHistoricoFaturaAdm>([&](auto& form) {
        // Amounts have to be compared as numbers, since as text 200 would sort above 1000. The
        // second click on the same column turns the order round.
        EXPECT_EQ(firstAfterClicking(form, 6).decimal("vlFatura"), 1000);
        EXPECT_EQ(firstAfterClicking(form, 6).decimal("vlFatura"), 200);
        form.reject();
    })});
    second.ShowModal();
}

TEST_F(Histories, ACollectionNoteNeedsItsRightAndMayBeEmpty)
{
    const int order = Billed::order().key;
    // An empty note is stored as it is, while 260 characters are cut to 250. The two lengths
    // differ, so each pass finds exactly one row of its own.
    for (const auto& [typed, stored] : {std::pair{0, 0}, {260, 250}}) {
        user.expect({dialog<TfrmEditaHistoricoCobranca>([&, length = typed](auto& form) {
            user.type(form, "Digite o texto:", QString(length, 'x'));
            user.click(form, "Salvar");
        })});
        TfrmEditaHistoricoCobranca(order).ShowModal();
        EXPECT_EQ(count("funHistoricoCobrancaOS where idOS = ? and length(dsHistoricoCobranca) = ?", order, stored), 1);
    }
    // Revoked only after the notes above were saved, because from here on the window refuses to
    // include one.
    deny(102031015);
    user.expect({error("Sem permissão para Incluir nesta janela!")});
    guarded([&] { TfrmEditaHistoricoCobranca(order).ShowModal(); });
}

TEST_F(Histories, EveryCostAidReceiptLeavesALine)
{
    const int order = Billed::order().key;
    QString receipt;
    // Opens with no recipient name and with a 14-digit document, so both the name and the CPF are
    // refused until they are typed in.
    TfrmImpAjudaCustoFamilia form(order, "", "11222333000181");
    user.expect({dialog<TfrmImpAjudaCustoFamilia>([&](auto&) {
        // Each refusal leaves the dialog open, so the steps below mend one field at a time and
        // meet the checks in their order: type, name, CPF, amount.
        const auto refused = [&](const QString& message) {
            user.expect({error(message)});
            user.click(form, "Visualizar");
        };
        refused("Informe o Tipo de Ajuda de Custo!");
        user.choose(form, "Tipo de Ajuda de Custo", db.value("select min(idTipo) from funTipoAjudaCusto").integer());
        refused("Informe o Nome do CLiente Recebedor!");
        user.type(form, "Familiar Recebedor*", "Joana D'Arc");
        refused("CPF Inválido!");
        user.type(form, "CPF*", "52998224725");
        refused("Informe o Valor!");
        user.type(form, "Valor*", "1234,5");
        // Printing twice from the same window must leave two history lines, as counted below.
        for (int copy = 0; copy < 2; ++copy) {
            user.expect({preview("AjudaCustoFamilia.fr3", receipt)});
            user.click(form, "Visualizar");
        }
        user.click(form, "Cancelar");
    })});
    form.ShowModal();

    // The percent sign inside the amount matches with or without a thousands separator. The
    // apostrophe in the name also checks that it reaches the table intact.
    EXPECT_EQ(count("funHistoricoOS where idOS = ? and dsHistorico like ?", order,
                    "Impressão Recibo Ajuda de Custo Familia: Joana D'Arc CPF: 52998224725 Valor: 1%234,50 Tipo%"),
              2);
    // Whitespace is collapsed first, so a line break in the printed text cannot split a phrase.
    // The typed 1234,5 must appear as 1.234,50 and also in words.
    EXPECT_THAT(receipt.simplified().toStdString(),
                testing::AllOf(HasSubstr("Joana D'Arc"), HasSubstr("529.982.247-25"), HasSubstr("1.234,50"),
                               HasSubstr("cinquenta centavos")));
}
