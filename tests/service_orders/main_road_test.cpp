/*
 * Takes an order through the screens: requester, death and burial data, saving, components,
 * instalments, bank slips, write-off, receipt and history. Both tests start the order in their own
 * way, for a contract's member or for a private person, and then share fillTheRestAndSave and
 * sellBillAndReceive. The second works on the newest stored order, so saving must come first.
 * Amounts on screen are compared with the database rows behind them.
 */
#include "billing/instalments/ufrmPlanoDePagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento_Parcelas.h"
#include "billing/writeoffs/ufrmBaixaRetroativa.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/OrderEditor.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/status/ufrmHistoricoOS.h"

namespace {

/// An order from the attendant's first click to the receipt of its first instalment.
class MainRoad : public OrderEditor {
protected:
    static constexpr int pacoteDiamante = 24;
    static constexpr int tanatopraxia = 41;
    static constexpr int seller = 3;
    static constexpr int bySlips = 13;

    void includeRequester()
    {
        // The registry may open already in edit mode, and then "Inclui" must not be clicked again.
        beside("Nome do Solicitante", {dialog<TfrmCadPessoaFisica>([this](auto& registry) {
                   if (!registry.editando())
                       user.click(registry, "Inclui");
                   user.type(registry, "nmPessoa", "ZULMIRA SOLICITANTE");
                   user.click(registry, "Grava");
               })});
        // The person must be stored before the search on the next line can pick her.
        newPerson("ZENAIDE MAE");
        beside("Nome da Mãe do Solicitante", {picks("ZENAIDE MAE")});
        type({{"cdCPFSolicitante", "52998224725"},
              {"cdRGSolicitante", "123"},
              {"cdTelefoneSolicitante", "3333-1111"},
              {"cdFoneSMS", "11999990000"}});
        fillContacts();
    }

    // The answers are those that saving itself calls for; the filling steps bring their own.
    void fillTheRestAndSave(std::vector<Answer> answers = {})
    {
        includeRequester();
        fillDeath();
        fillBurial();
        beside("Certidão de Óbito", {file(fileWith("certidão.pdf", "pdf"))});
        save(std::move(answers));
    }

    /// Gives by how much the order's total has risen.
    Decimal add(int component, const QString& discount = {})
    {
        QWidget& page = user.page(form, "Componentes");
        // The label is read anew at each call, once before and once after the dialog, so add
        // returns a difference and not the whole total.
        const auto total = [&] { return Value(user.find<QLabel>(page, "LblTotal").text()).decimal(); };
        const Decimal before = total();
        user.expect({dialog<TfrmEscolherComponente>([&](auto& chooser) {
            user.choose(chooser, "cmbComponente", component);
            // The seller is chosen where the dialog lets it be; other components leave the box
            // disabled.
            if (user.canUse(chooser, "cmbUsuario"))
                user.choose(chooser, "cmbUsuario", seller);
            if (!discount.isEmpty())
                user.type(chooser, "EdtVlDesconto", discount);
            user.click(chooser, "OK");
        })});
        user.click(page, "Incluir Comp.");
        return total() - before;
    }

    void sellBillAndReceive()
    {
        // Read once, before any component is added: idOS, cdOS and vlCredito below come from this
        // copy, while line queries the table at each call.
        const Record os = newest();
        const auto line = [&](int component) {
            return db.first("select * from funComponenteOs where idOS = ? and idComponente = ?", os["idOS"], component);
        };
        const Decimal package = add(pacoteDiamante);
        EXPECT_EQ(package, line(pacoteDiamante).decimal("vlComponente"));
        // The stored vlComponente is the price before discount. A line of 500 with 10 off raises
        // the total by 490.
        const Decimal extra = add(tanatopraxia, "10,00");
        EXPECT_EQ(extra, line(tanatopraxia).decimal("vlComponente") - Decimal(10));

        user.page(form, "Parcelas");
        user.expect({dialog<TfrmPlanoDePagamento>([this](auto& plan) {
            Grid& offers = user.grid(plan);
            // Goes to the third offer of the payment form: if its first row is 4, row 6 is
            // selected. This relies on the offers of one form standing together with the one of
            // three instalments third, which the count of 3 below checks.
            offers.select(offers.rows()[int(offers.rows().integers("idFormaPagamento").indexOf(bySlips)) + 2]);
            // The review opens from inside the plan's handler, so its answer is queued there,
            // before the click.
            user.expect(
                {dialog<TfrmPlanoDePagamento_Parcelas>([this](auto& review) { user.click(review, "Lançar"); })});
            user.click(plan, "Ver Parcelas");
        })});
        user.click(form, "Gerar Parcelas");
        // The invoices must add up to the lines less the credit: 3000 and 490 with a credit of
        // 1500 give 1990.
        EXPECT_EQ(
            db.value("select sum(vlFatura) from cntFatura join funFaturaOS using (idFatura) where idOS = ?", os["idOS"])
                .decimal(),
            package + extra - os.decimal("vlCredito"));

        // This reference is used again after AbreOS below, so the form must keep the same grid
        // when the order is reopened.
        Grid& instalments = user.grid(form, "LsvParcelas");
        ASSERT_EQ(instalments.count(), 3);
        for (const char* reference : {"001", "002", "003"})
            user.tick(instalments, "cdReferencia", reference);
        QString text;
        user.expect({preview("BoletoUnificado.fr3", text)});
        user.menu(form, "Boleto Bancário");
        EXPECT_THAT(text, HasText("ZULMIRA SOLICITANTE"));
        EXPECT_EQ(count("cntBoleto join funFaturaOS using (idFatura) where idOS = ? and flImpresso", os["idOS"]), 3);

        auto& writeOff = Geral.CriaForm<TfrmBaixaRetroativa>();
        user.choose(writeOff, "Tipo a ser Baixo:", "OS");
        // The write-off finds the order by cdOS, while the queries here use idOS.
        user.type(writeOff, "EdtCdOs", os.text("cdOS"));
        user.press(user.find<QLineEdit>(writeOff, "EdtCdOs"), Qt::Key_Return);
        user.tick(user.grid(writeOff), "cdReferencia", "001");
        user.expect({info("Faturas Baixadas.")});
        user.click(writeOff, "Baixar");

        // The write-off was made in another form, so the order is opened again before its receipt
        // is asked for.
        AbreOS(os.integer("idOS"));
        user.page(form, "Parcelas");
        user.tick(instalments, "cdReferencia", "001");
        user.expect({preview("ReciboDePagamentoOS.fr3", text)});
        user.menu(form, "Recibo");
        EXPECT_THAT(text, testing::AllOf(HasText("parcela 001"), HasText(os.text("cdOS"))));

        user.expect({dialog<TfrmHistoricoOS>([this](auto& history) {
            // Each of the two add calls leaves a line, and the billing leaves one for each of the
            // three instalments, not one for the whole plan.
            const QStringList lines = user.grid(history).rows().texts("dsHistorico");
            EXPECT_EQ(lines.filter("DE COMPONENTE").size(), 2);
            EXPECT_EQ(lines.filter("INCLUSÃO DE PARCELA(S)").size(), 3);
            history.reject();
        })});
        user.click(form, "Histórico");
    }
};

TEST_F(MainRoad, AMembersOrder)
{
    deny(103110020);
    include();
    user.type(form, "cdContrato", billedNumberOf(idContrato));
    // One click brings both answers: the member is picked, then the form tells the kind of order.
    beside("Nome do Falecido*", {picksMember(holderOf(idContrato)), info("Tipo de OS:  'Associado 100%'")});
    fillTheRestAndSave({info("STATUS DO CONTRATO: ADIMPLENTE")});
    // Without a credit above zero, the subtraction in sellBillAndReceive would prove nothing for
    // this order.
    EXPECT_GT(newest().decimal("vlCredito"), Decimal(0));
    sellBillAndReceive();
}

TEST_F(MainRoad, APrivateOrder)
{
    includePrivate();
    newPerson("ZACARIAS FALECIDO");
    beside("Nome do Falecido*", {picks("ZACARIAS FALECIDO")});
    // No answers are passed: saving a private order brings no message about a contract's status.
    fillTheRestAndSave();
    sellBillAndReceive();
}

} // namespace
