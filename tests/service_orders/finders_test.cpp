/*
 * Tests the two search dialogs, the one for orders and sales and the one for contracts and their
 * members. Names, documents and owners are first changed in the database, so that a search can
 * match for one reason alone. The finder is then shown modally and worked from a queued handler,
 * and its grid and current record are compared with the rows read beforehand.
 */
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "support/FormTest.h"

namespace {

class Finders : public FormTest {
protected:
    /// Works the finder, which the steps leave open, and then cancels it.
    template <class Finder>
    void use(Finder& finder, Handler steps)
    {
        // ShowModal does not return until the finder closes, so the steps must be queued
        // beforehand. The closing reject lets the call return even when the steps chose nothing.
        user.expect({dialog<Finder>([steps](Finder& form) {
            steps();
            form.reject();
        })});
        finder.ShowModal();
    }

    // Searches with the Return key and gives the rows then in the grid, which are none when the
    // finder reports that nothing was found.
    Rows findContracts(TfrmLocalizaContrato& finder, const QString& mode, const QString& text)
    {
        user.choose(finder, "cmbLocalizaPor", mode);
        user.type(finder, "edtLocaliza", text);
        user.press(user.find<QLineEdit>(finder, "edtLocaliza"), Qt::Key_Return);
        return user.grid(finder).rows();
    }
};

TEST_F(Finders, FindsAnOrderInEveryMode)
{
    const Record order = db.first(R"(
        select idOS, cdOS, cdContrato, cdCPF, idPessoaSolicitante, idPessoaFalecida
        from funOS join cntContrato using (idContrato) join tbgPessoaFisica F on F.idPessoa = idPessoaSolicitante
        where cdCPF <> '' order by idOS)");
    // The apostrophe and the percent sign have a meaning in SQL, and must be searched for as plain
    // characters. The social name is cleared so that it does not stand in for this one.
    db.run("update tbgPessoa set nmPessoa = 'Joana D''Arc 100%', dsNomeSocial = null where idPessoa = ?",
           order["idPessoaSolicitante"]);
    // The deceased gets this name as a social name only, so finding it below proves that the
    // search looks there too.
    db.run("update tbgPessoa set dsNomeSocial = 'Zuleica Quixadá' where idPessoa = ?", order["idPessoaFalecida"]);
    const Record ofFirm =
        db.first("select idOS, cdCNPJ from funOS join tbgPessoaJuridica on idPessoa = idPessoaSolicitante");

    TfrmLocalizaOS finder;
    use(finder, [&] {
        // The names are typed in lower case and from the middle, so the search must ignore case
        // and match inside the name.
        const std::pair<QString, QString> searches[] = {{"Código do Contrato", order.text("cdContrato")},
                                                        {"Código da OS/Venda", order.text("cdOS")},
                                                        {"CPF do Solicitante", order.text("cdCPF")},
                                                        {"Nome do Solicitante", "d'arc 100%"},
                                                        {"Nome do Falecido", "quixadá"}};
        for (const auto& [mode, text] : searches) {
            user.search(finder, mode, text);
            EXPECT_EQ(finder.qry()["idOS"], order["idOS"]) << qPrintable(mode);
        }
        user.search(finder, "CNPJ do Solicitante", ofFirm.text("cdCNPJ"));
        // A firm may have requested several orders, so it is enough that this one is among the
        // rows.
        EXPECT_TRUE(user.grid(finder).rows().integers("idOS").contains(ofFirm.integer("idOS")));
        user.choose(finder, "cmbLocalizaPor", "Nome do Falecido");
        // Changing the mode keeps the text already typed, so the same words can be tried another
        // way.
        EXPECT_EQ(user.read(finder, "EdtTextoLocaliza"), ofFirm.text("cdCNPJ"));

        // After a search without result, OK has nothing to return and the finder stays open.
        user.expect({info("Não foi localizada nenhuma OS.")});
        user.search(finder, "Código da OS/Venda", "abc");
        user.click(finder, "OK");
        EXPECT_TRUE(finder.isVisible());
    });
}

TEST_F(Finders, FindsASaleByItsBuyerButNeverByContract)
{
    // The inner join keeps sales that belong to a contract. The search by contract below therefore
    // fails because of the mode, and not for want of a contract.
    const Record sale = db.first(R"(
        select idVenda, cdVenda, cdContrato, P.nmPessoa
        from funVenda V join vwPessoa P using (idPessoa) join cntContrato using (idContrato))");
    TfrmLocalizaOS finder;
    user.expect({dialog<TfrmLocalizaOS>([&](auto&) {
        user.choose(finder, "rgExequor", "Venda");
        user.expect({info("Não foi localizada nenhuma Venda.")});
        user.search(finder, "Código do Contrato", sale.text("cdContrato"));
        // For sales, the mode named after the deceased looks for the buyer.
        user.search(finder, "Nome do Falecido", sale.text("nmPessoa"));
        EXPECT_TRUE(user.grid(finder).rows().integers("idVenda").contains(sale.integer("idVenda")));
        // Picking a row accepts the finder, which is why ShowModal gives true below; the choice
        // must then be known as a sale and not as an order.
        user.pick(finder, "Código da OS/Venda", sale.text("cdVenda"));
    })});
    ASSERT_TRUE(finder.ShowModal());
    EXPECT_TRUE(finder.escolheuVenda());
    EXPECT_EQ(finder.qry()["idVenda"], sale["idVenda"]);

    TfrmLocalizaOS onlyOrders(TfrmLocalizaOS::SomenteOS);
    // A finder opened for orders alone locks the choice between orders and sales.
    use(onlyOrders, [&] { EXPECT_FALSE(user.canUse(onlyOrders, "rgExequor")); });
}

TEST_F(Finders, ListsTheMembersThatEachModeFinds)
{
    // The holder is not among the dependants, hence the one added.
    const int members = 1 + count("cntDependente where idContrato = 1");
    const Record dependant = db.first(
        "select idPessoa, cdCPF from cntDependente join tbgPessoaFisica using (idPessoa) where idContrato = 1 and cdCPF <> ''");
    // The firm must hold no contract yet, or the search by its CNPJ would bring another contract's
    // members too.
    const Record firm =
        db.first("select * from tbgPessoaJuridica where idPessoa not in (select idPessoa from cntContrato)");
    db.run("update tbgPessoa set nmPessoa = 'Xisto Quixadá', dsNomeSocial = 'Zuleica' where idPessoa = ?",
           dependant["idPessoa"]);
    // The holder becomes a firm and the old number one easy to recognise, so that each mode has
    // something to find in contract 1.
    db.run("update cntContrato set idPessoa = ?, idCliente = 987654 where idContrato = 1", firm["idPessoa"]);

    TfrmLocalizaContrato finder;
    use(finder, [&] {
        // An empty text is refused before any search.
        user.expect({error("Digite a informação a ser pesquisada.")});
        findContracts(finder, "CPF", "");
        // At first the finder looks at holders alone: the contract gives one row, and the
        // dependant's name finds nobody.
        EXPECT_EQ(findContracts(finder, "Contrato", "100001").texts("Tipo"), QStringList{"Titular"});
        user.expect({info("Nenhum Contrato foi localizado!")});
        findContracts(finder, "Nome", "xisto");

        user.choose(finder, "rgMembros", "Associados e Dependentes");
        // Searches by contract, old number or the holder's CNPJ bring the whole family, while the
        // person's own CPF or name brings one row.
        const std::tuple<QString, QString, int> searches[] = {{"Contrato", "100001", members},
                                                              {"Contrato Antigo", "987654", members},
                                                              {"CNPJ", firm.text("cdCNPJ"), members},
                                                              {"CPF", dependant.text("cdCPF"), 1},
                                                              {"Nome Social", "zul", 1},
                                                              {"Nome", "xisto q", 1}};
        for (const auto& [mode, text, expected] : searches)
            EXPECT_EQ(findContracts(finder, mode, text).size(), expected) << qPrintable(mode);
        // The person was found by the legal name, but the list shows the social one.
        EXPECT_EQ(finder.qry().text("nmPessoa"), "Zuleica");
        EXPECT_EQ(finder.qry().text("TipoDePessoa"), "Pes. Jurídica");
        // The first document column holds that of the contract's holder, here the firm's CNPJ; the
        // person's own CPF has a column to itself.
        EXPECT_EQ(finder.qry()["cdCPF"], firm["cdCNPJ"]);
        EXPECT_EQ(finder.qry()["cdCPFdaPessoa"], dependant["cdCPF"]);

        // Here names match from their beginning: 'Xisto Quixadá' is found by 'xisto q' but not by
        // 'quixadá', unlike in the order finder.
        user.expect({info("Nenhum Contrato foi localizado!")});
        findContracts(finder, "Nome", "quixadá");
    });
}

} // namespace
