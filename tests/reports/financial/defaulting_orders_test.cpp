/*
 * Runs four forms about debtors and compares the text of their previews: unpaid orders and sales
 * in detail and in summary, orders served to holders in default, and the history of collection
 * notes. The tests create orders through OrderToBill, then shape them with further calls or plain
 * SQL before running a form. run() clicks the form's button and hands back the previewed text,
 * which is searched for order codes, totals and the messages of an empty result.
 */
#include "billing/invoices/faturas.h"
#include "reports/financial/DebtTest.h"

using testing::AllOf;
using testing::Not;

namespace {

/// Orders and a sale of today, at branch 1, in a firm where nobody else owes anything.
class DefaultingOrders : public DebtTest {
protected:
    // The expectation holds a reference to text, which is filled while the click shows the
    // preview, so it must be set up before the click.
    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    /// A sale tied to no order, with one instalment overdue since yesterday.
    int saleInDefault() const
    {
        // Reuses a sale that already has invoices, so funFaturaVenda must not be empty. Of its
        // invoices, the one with the lowest key is reopened.
        const int sale = db.value("select min(idVenda) from funFaturaVenda").integer();
        db.run("update funVenda set dtVenda = getdate(), idFilialVende = 1, idOS = null where idVenda = ?", sale);
        db.run(R"(update cntFatura set dtPago = null, vlPago = null, dtVencimento = getdate()::date - 1
                  where idFatura = (select min(idFatura) from funFaturaVenda where idVenda = ?))",
               sale);
        // The code that the reports print, not the key.
        return db.value("select cdVenda from funVenda where idVenda = ?", sale).integer();
    }

    /// Its unpaid instalments retired, and those of the agreement in their place.
    static void agree(const OrderToBill& order)
    {
        // Records the agreement and nothing else; the caller deletes the old invoice before this
        // call and bills the new instalments after it.
        db.run("insert into funAcordoOS (idOS, dtAcordo, idUsuario) values (?, getdate(), ?)", order.id,
               Geral.idUsuario);
    }

    static QString branch() { return db.value("select nmFilial from tbgFilial where idFilial = 1").text(); }

    const QString day = typed(0);
};

} // namespace

TEST_F(DefaultingOrders, AnOrderIsListedOnceWhetherOrNotItHasAnAgreement)
{
    const OrderToBill plain, agreed, dueToday, notYet;
    // Expected for plain: 3 instalments of 100 + 30 + 50 = 180,00, one paid at 30,00, 150,00 left.
    // The one due in ten days counts too, because an overdue instalment brings in the whole order.
    plain.bill(100, -5);
    plain.pay(plain.bill(30, -10));
    plain.bill(50, 10);
    ExcluiFatura(agreed.bill(400, -30));
    agree(agreed);
    agreed.bill(120, -1);
    agreed.bill(120, 29);
    // The limit falls between these two: due today is listed, due tomorrow is not. With plain,
    // agreed and the sale that makes 4.
    dueToday.bill(10, 0);
    notYet.bill(10, 1);
    const int sale = saleInDefault();

    auto& form = user.open("Inadimplência - Analítico");
    user.expect({error("A data inicial da OS é inválida")});
    user.click(form, "Visualizar");
    user.type(form, "Do Dia", day);
    user.type(form, "Ao Dia", day);
    const QString text = run(form, "InadimplenciaAnalitico.fr3");
    EXPECT_EQ(text.count(agreed.code + " OS"), 1);
    EXPECT_THAT(text, AllOf(HasText(plain.code + " OS "), HasText(" 3 180,00 1 30,00 150,00\n"),
                            HasText(" 2 240,00 0 0,00 240,00\n"), HasText(dueToday.code + " OS "),
                            Not(HasText(notYet.code + " OS ")), HasText(QString::number(sale) + " VENDA "),
                            HasText("Total geral: 4 OS/venda(s)")));

    auto& summary = user.open("Inadimplência - Sintético");
    EXPECT_EQ(user.read(summary, "Do Dia"), formatDate(today()));
    // The orders without an agreement are plain and dueToday: 3 + 1 instalments, 180,00 + 10,00 =
    // 190,00, less 30,00 paid leaves 160,00.
    const QString synthetic = run(summary, "InadimplenciaSintetico.fr3");
    // With an agreement, without one, and the sale.
    EXPECT_THAT(synthetic,
                AllOf(HasText(branch() + " OS 1 2 240,00 0 0,00 240,00\n"),
                      HasText(branch() + " OS 2 4 190,00 1 30,00 160,00\n"), HasText(branch() + " VENDA 1 ")));
    user.choose(summary, "Filial Recebedora", 2);
    EXPECT_THAT(run(summary, "InadimplenciaSintetico.fr3"), HasText("Nenhuma OS ou venda com parcela vencida."));
}

TEST_F(DefaultingOrders, TheOrdersOfDefaultingHoldersShowTheHolder)
{
    const OrderToBill order, upToDate;
    const Record contract = db.first(R"(select C.idContrato, C.cdContrato, P.nmPessoa from cntContrato C
                                        join tbgPessoa P on P.idPessoa = C.idPessoa order by C.idContrato limit 1)");
    const int another =
        db.value("select min(idContrato) from cntContrato where idContrato > ?", contract["idContrato"]).integer();
    order.set("idContrato", contract["idContrato"]);
    upToDate.set("idContrato", another);
    // Status 7 lists the holder's order and status 6 does not, so the two orders need different
    // contracts.
    db.run("update cntContrato set idStatusAdimplencia = 7 where idContrato = ?", contract["idContrato"]);
    db.run("update cntContrato set idStatusAdimplencia = 6 where idContrato = ?", another);

    auto& form = user.open("Serv. Atendidos p/ Clientes Inadimplentes");
    user.type(form, "Do Dia", day);
    user.expect({error("A data final da OS é inválida")});
    user.click(form, "Visualizar");
    user.type(form, "Ao Dia", day);
    const QString text = run(form, "OSParaClientesInadimplentes.fr3");
    // The spaces around the code stop it from matching inside a longer number.
    EXPECT_THAT(text, AllOf(HasText(contract.text("nmPessoa") + ' ' + contract.text("cdContrato") +
                                    " EM COBRANÇA EXTERNA " + order.code),
                            Not(HasText(' ' + upToDate.code + ' ')), HasText("Total: 1 OS"),
                            HasText("Coordenador: TODOS OS COORDENADORES")));
    user.choose(form, "Filial", 2);
    EXPECT_THAT(run(form, "OSParaClientesInadimplentes.fr3"), HasText("Nenhuma OS para clientes inadimplentes"));
}

TEST_F(DefaultingOrders, TheCollectionHistoryFollowsTheOrdersBranchAndTheUsersOwn)
{
    const OrderToBill order;
    // Branch 2 receives the order while the notes come from a user of branch 1, so the two filters
    // can be told apart.
    order.set("idFilialDestino", 2);
    const Record author =
        db.first("select idUsuario, nmLogin from vwUsuario where idFilial = 1 order by nmLogin limit 1");
    // First and last minute of one day: both must fall in a period that starts and ends on it.
    for (const auto& [note, when] : {std::pair{"Primeira ligação", "00:00"}, {"Segunda ligação", "23:59"}})
        db.run(R"(insert into funHistoricoCobrancaOS (idOS, dsHistoricoCobranca, dtHistoricoCobranca, idUsuario)
                  values (?, ?, '2001-01-01'::date + ?::time, ?))",
               order.id, QString(note), QString(when), author["idUsuario"]);

    auto& form = user.open("Histórico de Cobrança de OS");
    EXPECT_EQ(user.read(form, "Do Dia"), formatDate(today()));
    user.type(form, "Do Dia", "02012001");
    user.type(form, "Ao Dia", "01012001");
    user.expect({error("A data inicial não pode ser maior que a final.")});
    user.click(form, "Visualizar");
    user.type(form, "Do Dia", "01012001");
    const QString text = run(form, "HistoricoCobrancaOS.fr3");
    EXPECT_LT(text.indexOf("Primeira ligação"), text.indexOf("Segunda ligação"));
    EXPECT_THAT(text, AllOf(HasText("OS " + order.code + " · "), HasText(author.text("nmLogin") + " Primeira ligação"),
                            HasText("Total: 2 anotação(ões)")));

    // The users are those who work at the branch chosen; the notes, those on orders that it receives.
    user.choose(form, "Filial Recebedora", 1);
    const auto& users = user.find<KeyedCombo>(form, "Usuário");
    // The list has one entry besides the users of the branch.
    EXPECT_EQ(users.count(), 1 + count("segUsuario where idFilial = 1"));
    user.choose(form, "Usuário", author.integer("idUsuario"));
    EXPECT_THAT(run(form, "HistoricoCobrancaOS.fr3"), HasText("Nenhuma anotação de cobrança no período."));
    // Both notes return although their author works at branch 1, since the branch chosen is
    // matched with the order's.
    user.choose(form, "Filial Recebedora", 2);
    EXPECT_THAT(run(form, "HistoricoCobrancaOS.fr3"), HasText("Total: 2 anotação(ões)"));
}
