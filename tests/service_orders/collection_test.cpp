/*
 * Drives an order's form through its collection notes and two printed contracts, using the newest
 * agreement of status 1 in the database. The fixture reads that agreement and opens its order
 * before a test body runs. Each test changes rows directly, queues the dialogs, previews or errors
 * it expects, and only then clicks or opens the menu that raises them. Expected sums are worked
 * out by SQL from the same rows, so they follow the demo data.
 */
#include "billing/history/ufrmEditaHistoricoCobranca.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

namespace {

/// An order of the demo with an agreement in force.
class OrderCollection : public FormTest {
protected:
    OrderCollection() { show(idOS); }

    void show(int order)
    {
        form = &AbreOS(order);
        user.page(*form, "Dados");
    }
    // Answers are queued before the menu item runs, because the previews and errors come up while
    // it is being handled.
    void menu(const QString& caption, std::vector<Answer> answers)
    {
        user.expect(std::move(answers));
        user.menu(*form, caption);
    }

    // Declaration order matters: idOS is initialised from agreement, and both must be ready when
    // the constructor's body calls show(idOS).
    const Record agreement =
        db.first("select * from funAcordoOS where idStatusAcordo = 1 order by idAcordo desc limit 1");
    const int idOS = agreement.integer("idOS");
    TfrmCadOS* form = nullptr;
};

TEST_F(OrderCollection, NotesAreListedOldestFirst)
{
    QWidget& page = user.page(*form, "Histórico de Cobrança");
    Grid& list = user.grid(page, "lvHistoricoCobranca");
    const int before = list.count();
    // The first dialog is cancelled and the second saved, so a count of before + 1 also proves
    // that cancelling stores nothing.
    user.expect({dialog<TfrmEditaHistoricoCobranca>([](auto& dialog) { dialog.reject(); })});
    user.click(page, "Incluir");
    user.expect({dialog<TfrmEditaHistoricoCobranca>([&](auto& dialog) {
        user.type(dialog, "Digite o texto:", "Prometeu pagar na sexta-feira.");
        user.click(dialog, "Salvar");
    })});
    user.click(page, "Incluir");
    ASSERT_EQ(list.count(), before + 1);
    EXPECT_EQ(list.rows()[list.count() - 1].text("dsHistoricoCobranca"), "Prometeu pagar na sexta-feira.");
    EXPECT_EQ(list.rows()[list.count() - 1].text("nmLogin"), Geral.nmLogin);

    // The note is stored by itself: a list that cannot be read again after it must not read as if it were not.
    failStatementAfterCommitWith("from funHistoricoCobrancaOS H");
    user.expect({dialog<TfrmEditaHistoricoCobranca>([&](auto& dialog) {
                     user.type(dialog, "Digite o texto:", "Pediu a segunda via.");
                     user.click(dialog, "Salvar");
                 }),
                 error("A alteração foi gravada.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada")});
    user.click(page, "Incluir");
    // Without this check the test could pass with the provoked failure never reached.
    EXPECT_TRUE(failureHappened());
    // Exactly one row: the note was kept despite the error, and not stored twice.
    EXPECT_EQ(count("funHistoricoCobrancaOS where idOS = ? and dsHistoricoCobranca = 'Pediu a segunda via.'", idOS), 1);
}

TEST_F(OrderCollection, TheRenewalRestatesTheDebtOfTheNewestAgreementInForce)
{
    // An older agreement in force does not count, nor a newer one in another status.
    db.run("insert into funAcordoOS (idOS, idStatusAcordo, dtAcordo, vlDesconto, idUsuario) "
           "select idOS, 2, getdate(), 0, idUsuario from funAcordoOS where idAcordo = ?",
           agreement["idAcordo"]);
    db.run("update funAcordoOS set vlDesconto = 10.5 where idAcordo = ?", agreement["idAcordo"]);
    // The debt is the sum of the instalments with the discount added back: instalments of 300 in
    // all would have to print as 310.50.
    const Record sums =
        db.first("select count(*) as n, sum(vlFaturaAcordo) + 10.5 as debt from funFaturaAcordoOS where idAcordo = ?",
                 agreement["idAcordo"]);
    QString text;
    menu("Contrato de Novação de Dívida", {preview("NovacaoDivida.fr3", text)});
    // Runs of spaces and line breaks become single spaces, so a phrase wrapped on the paper is
    // still found.
    text = text.simplified();
    const QString debt = formatReais(sums.decimal("debt"));
    EXPECT_TRUE(text.contains(debt)) << debt.toStdString() << text;
    EXPECT_TRUE(text.contains(db.value("select NExtenso(?)", sums.decimal("debt")).text())) << text;
    EXPECT_TRUE(text.contains(QString("em %1 parcela(s)").arg(sums.integer("n")))) << text;
    EXPECT_FALSE(text.contains("Exequor")) << "a paper for the customer carries the firm, not the program";

    // The update goes by order, not by agreement, so no older agreement in force is left to be
    // used in its place.
    db.run("update funAcordoOS set idStatusAcordo = 2 where idOS = ?", idOS);
    menu("Contrato de Novação de Dívida", {error("OS Não Possui Acordo!")});
}

TEST_F(OrderCollection, TheRenewalOfAnAgreementWithoutADiscountRestatesItsInstalments)
{
    // In SQL a sum plus null is null, so a missing discount has to count as zero for the debt to
    // print at all.
    db.run("update funAcordoOS set vlDesconto = null where idAcordo = ?", agreement["idAcordo"]);
    const Decimal debt =
        db.value("select sum(vlFaturaAcordo) from funFaturaAcordoOS where idAcordo = ?", agreement["idAcordo"])
            .decimal();
    QString text;
    menu("Contrato de Novação de Dívida", {preview("NovacaoDivida.fr3", text)});
    text = text.simplified();
    EXPECT_TRUE(text.contains(formatReais(debt))) << text;
    EXPECT_TRUE(text.contains(db.value("select NExtenso(?)", debt).text())) << text;
}

TEST_F(OrderCollection, TheServiceContractNamesTheGuarantorWhenThereIsOne)
{
    db.run("update funOS set idPessoaAvalista = null where idOS = ?", idOS);
    // Lines count as quantity times price less discount, then both credits of the order come off
    // once: 2 x 100 - 20 = 180, less credits of 50 and 30, gives 100.
    const Decimal value =
        db.value("select sum(C.qtComponente * C.vlComponente - C.vlDesconto) - O.vlCredito - O.vlCreditoTaxaDoExequor "
                 "from funComponenteOs C join funOS O using (idOS) where idOS = ? group by O.idOS",
                 idOS)
            .decimal();
    QString text;
    menu("Contrato de Prestação de Serviço", {preview("PrestacaoServico.fr3", text)});
    text = text.simplified();
    EXPECT_TRUE(text.contains(formatReais(value))) << text;
    EXPECT_FALSE(text.contains("AVALISTA")) << text;

    // Taking the lowest key among the people with a CPF makes the choice the same on every run
    // over the same data.
    const int guarantor =
        db.value("select idPessoa from tbgPessoaFisica where cdCPF is not null order by 1 limit 1").integer();
    db.run("update funOS set idPessoaAvalista = ? where idOS = ?", guarantor, idOS);
    menu("Contrato de Prestação de Serviço", {preview("PrestacaoServico.fr3", text)});
    EXPECT_TRUE(text.contains("AVALISTA")) << text;
    EXPECT_TRUE(text.contains(db.value("select trim(nmPessoa) from tbgPessoa where idPessoa = ?", guarantor).text()));

    // The guarantor is still set here; clearing this one column is enough to turn the preview into
    // an error.
    db.run("update funOS set idLogradouroSolicitante = null where idOS = ?", idOS);
    menu("Contrato de Prestação de Serviço", {error("OS Não Possui Acordo!")});
}

} // namespace
