/*
 * Tests the cost reports: the apportionment between branches, the graves and tombs, partner
 * companies and outside costs. The fixture puts one order on 1 January 2001, and its helpers add
 * services performed and items taken from stock, each with a providing branch. A test adds costs,
 * opens a form for that day and compares totals that can be worked out by hand from the amounts
 * given. Filters are changed step by step on the same form, so each check depends on the choices
 * made before it.
 */
#include "platform/sheet/Sheet.h"
#include "service_orders/instalments/OrderToBill.h"
#include "support/FormTest.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

/// An order of the first day of 2001, when nothing else happened, registered and received by branch 1.
class CostReports : public FormTest {
protected:
    CostReports() { order.set("dtOS", QDateTime(QDate(2001, 1, 1), QTime(10, 0))); }

    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    TfrmSimples& open(const QString& menuCaption, const QString& startCaption, const QString& endCaption)
    {
        auto& form = user.open(menuCaption);
        user.type(form, startCaption, "01012001");
        user.type(form, endCaption, "01012001");
        return form;
    }

    /// A service performed for the order by that branch.
    void perform(int idServicoPrestado, int idFilial, Decimal comissao, Decimal custo, const Value& quantidade) const
    {
        // The helper's commission is fixed at 5, so each service adds 5 to the second column
        // whatever its quantity.
        db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, vlComissaoExecutante,
                                                    vlComissaoAjudante, vlCusto, qtServicoPrestado, idUsuarioCadastro)
                  values (?, ?, ?, ?, 5, ?, ?, ?))",
               order.id, idServicoPrestado, idFilial, comissao, custo, quantidade, Geral.idUsuario);
    }

    /// A movement of an item, each time another, from a stock place of that branch, with its component.
    Record movement(int idFilial, int idGrupo, Decimal quantidade, Decimal valor)
    {
        // The growing offset picks the next stock place of the branch at each call. The counter is
        // shared by all branches, so a call for another branch does not start at its first place.
        const Record stock = db.first(R"(
            select C.idComponente, IL.idItemLocal, IL.idItem
            from vwComponente C join vwItemLocal IL on IL.idItem = C.idItem
            where IL.idFilial = ? order by IL.idItemLocal offset ? limit 1)",
                                      idFilial, supplied++);
        // Moves the item itself into the group, which holds for whatever else uses that item
        // during the test.
        db.run("update estItem set idGrupo = ? where idItem = ?", idGrupo, stock["idItem"]);
        // The component's key is passed through the statement so that one record carries both
        // keys.
        return db.first(R"(insert into estMovimento (idItemLocal, qtMovimento, vlCompraRateio) values (?, ?, ?)
                           returning idMovimento, ? as idComponente)",
                        stock["idItemLocal"], quantidade, valor, stock["idComponente"]);
    }

    /// A line whose item left a stock place of that branch, in that stock group.
    void supply(int idFilial, int idGrupo, Decimal quantidade, Decimal valor)
    {
        const Record moved = movement(idFilial, idGrupo, quantidade, valor);
        // The line has quantity 1 and price 10, unlike the movement, so a report that took its
        // cost from the line would show other totals.
        db.run(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, idMovimento)
                  values (?, ?, 1, 10, ?))",
               order.id, moved["idComponente"], moved["idMovimento"]);
    }

    static QString branch(int key) { return db.value("select nmFilial from tbgFilial where idFilial = ?", key).text(); }
    static QString service(int key)
    {
        return db.value("select nmServicoPrestado from funServicoPrestado where idServicoPrestado = ?", key).text();
    }

    const OrderToBill order;
    int supplied = 0;
    const QList<int> services =
        db.query("select idServicoPrestado from funServicoPrestado order by 1 limit 2").integers("idServicoPrestado");
    // Groups 12 and 45 are the ones that the "Flores" filter takes; otherGroup lies outside them.
    const int flowers = db.value("select min(idGrupo) from estGrupo where idGrupo in (12, 45)").integer();
    const int otherGroup = db.value("select min(idGrupo) from estGrupo where idGrupo not in (12, 45)").integer();
};

} // namespace

TEST_F(CostReports, TheApportionmentCountsEveryLineAndTheGroupOrAServiceChoosesTheKind)
{
    // Two equal services are two lines of money. A missing quantity counts once.
    perform(services[0], 2, 30, 100, 2);
    perform(services[0], 2, 30, 100, 2);
    // The null quantity makes the cost 7 x 1.
    perform(services[1], 2, 10, 7, Null);
    supply(1, flowers, 2, 12.5_dec);
    supply(1, otherGroup, 1, 40);
    auto& form = open("Detalhamento de OS e Rateios", "Do dia:", "Até o dia:");
    const QString flowersLine = "Item (componente) ", itemsTotal = "65,00 0,00 0,00 65,00\n";
    // Branch 2 provides three services: commissions 30 + 30 + 10 = 70, helpers 3 x 5 = 15, costs 2
    // x 100 + 2 x 100 + 7 = 407, in all 492. Quantity multiplies the cost but not the commissions.
    // The items give 2 x 12.50 + 40 = 65, and the grand total is 492 + 65 = 557.
    EXPECT_THAT(run(form, "Rateios.fr3"),
                AllOf(HasText("Filial Prestadora: " + branch(2) + '\n'),
                      HasText("Total da prestadora 70,00 15,00 407,00 492,00\n"),
                      HasText("Total da prestadora " + itemsTotal), HasText("Total geral 135,00 15,00 407,00 557,00\n"),
                      HasText(branch(2) + ' ' + branch(1) + ' '), HasText("70,00 15,00 407,00 492,00\n")));

    user.choose(form, "Grupo do Item", "Flores");
    // Flowers are items, so the list of services is disabled with this choice.
    EXPECT_FALSE(user.canUse(form, "SERVIÇO PRESTADO"));
    EXPECT_THAT(run(form, "Rateios.fr3"),
                AllOf(HasText("Total geral 25,00 0,00 0,00 25,00\n"), Not(HasText(service(services[0])))));
    user.choose(form, "Grupo do Item", "Exequor");
    // Everything but the flowers: the services' 70 plus the other item's 40 make 110, and 110 + 15
    // + 407 = 532.
    EXPECT_THAT(run(form, "Rateios.fr3"), HasText("Total geral 110,00 15,00 407,00 532,00\n"));

    // Ticking a service leaves out the items and the other services: 10 + 5 + 7 = 22.
    user.tick(form, "SERVIÇO PRESTADO", service(services[1]));
    EXPECT_THAT(run(form, "Rateios.fr3"),
                AllOf(HasText("Total geral 10,00 5,00 7,00 22,00\n"), Not(HasText(flowersLine))));
    // The ticked service was performed by branch 2, so branch 1 has nothing to total.
    user.choose(form, "Filial Prestadora", 1);
    EXPECT_THAT(run(form, "Rateios.fr3"), Not(HasText("Total geral")));
}

TEST_F(CostReports, TheApportionmentSummaryLeavesOutReceiversOfADeactivatedCompany)
{
    perform(services[0], 2, 30, 100, 2);
    supply(1, otherGroup, 1, 40);
    auto& form = open("Detalhamento de OS e Rateios", "Do dia:", "Até o dia:");
    user.click(form, "Excel - Resumo");
    ReadSheet sheet = readSheet(user.openedUrls.last().toLocalFile());
    EXPECT_EQ(sheet.name, "Rateio");
    EXPECT_EQ(sheet.row(1) + '/' + sheet.row(2), "/FILIAL PRESTADORA|FILIAL RECEBEDORA|TOTAL");
    // By the name of the providing branch.
    QStringList expected = {branch(1) + '|' + branch(1) + "|40", branch(2) + '|' + branch(1) + "|235"};
    // The rows follow the names in the database, so the expected order is worked out from them.
    if (branch(2) < branch(1))
        std::swap(expected[0], expected[1]);
    EXPECT_EQ((QStringList{sheet.row(3), sheet.row(4), sheet.row(5)}), expected + QStringList{""});
    EXPECT_EQ(sheet["C3"].format, SheetFormat::money);

    // Branch 1 receives the order. With its company deactivated the detailed lines keep their
    // total, 70 + 5 + 200 = 275, while the summary and its sheet become empty.
    db.run(
        "update tbgEmpresa set flDesativado = true where idEmpresa = (select idEmpresa from tbgFilial where idFilial = 1)");
    EXPECT_THAT(run(form, "Rateios.fr3"), AllOf(HasText("Total geral 70,00 5,00 200,00 275,00\n"),
                                                HasText("Custo Total\nNenhum registro encontrado.")));
    user.click(form, "Excel - Resumo");
    sheet = readSheet(user.openedUrls.last().toLocalFile());
    EXPECT_EQ(sheet.row(3), "");
}

TEST_F(CostReports, ASubItemIsSuppliedByTheStockThatItLeft)
{
    // Branch 3 has no other part in the order, so it can appear as provider only through this
    // movement.
    const Record moved = movement(3, otherGroup, 1, 7);
    // Hangs the sub-item on the order's existing line; the cost is 1 x 7.
    db.run(R"(insert into funSubComponenteOs (idComponenteOS, idSubComponente, idMovimento)
              select idComponenteOS, ?, ? from funComponenteOs where idOS = ?)",
           moved["idComponente"], moved["idMovimento"], order.id);
    auto& form = open("Detalhamento de OS e Rateios", "Do dia:", "Até o dia:");
    EXPECT_THAT(run(form, "Rateios.fr3"),
                AllOf(HasText("Filial Prestadora: " + branch(3) + '\n'), HasText("Total geral 7,00 0,00 0,00 7,00\n")));
}

TEST_F(CostReports, TheGravesAndTombsComeFromTheFinanceSystem)
{
    // The first row is late on the day asked for and the second is at midnight of the next, so the
    // end date must cover its day and stop there.
    db.run(
        R"(insert into dbTARVEL.vwrateioCovaTumulo (cdOS, dtOS, vlPago, ValorLancamento, De, Para, FilialDe, FilialPara)
              values (700001, '2001-01-01 23:00', 150.25, 300, 'Origem', 'Destino', 1, 2),
                     (700002, '2001-01-02 00:00', 99, 99, 'Origem', 'Destino', 1, 2))");
    // Opened without the fixture's open, which would fill the dates and so hide the refusal of an
    // empty one.
    auto& form = user.open("Rateio de Túmulos e Covas");
    user.expect({error("A data inicial é inválida")});
    user.click(form, "Visualizar");
    user.type(form, "Do Dia", "01012001");
    user.type(form, "Ao Dia", "01012001");
    EXPECT_THAT(run(form, "RateioCovaTumulo.fr3"),
                AllOf(HasText("700001 01/01/2001 Origem Destino 150,25 300,00"), Not(HasText("700002")),
                      HasText("De: --  TODAS AS FILIAIS  --")));
    // The entry goes from branch 1 to branch 2, so asking for branch 1 as receiver finds none.
    user.choose(form, "Para:", 1);
    EXPECT_THAT(run(form, "RateioCovaTumulo.fr3"), HasText("Nenhum rateio no período."));
}

TEST_F(CostReports, APartnersLinesAreWorthTheirQuantityAndOnlyVisibleBranchesCount)
{
    const int partner = db.value("select min(idParceira) from funEmpresaParceira").integer();
    // The discount belongs to the whole line: 3 x 100 - 150 = 150. Taken per unit it would be 450,
    // more than the line is worth.
    db.run("update funComponenteOs set qtComponente = 3, vlComponente = 100, vlDesconto = 150, idEmpresaParceira = ? "
           "where idOS = ?",
           partner, order.id);
    auto& form = open("Custos com Empresas Parceiras", "Do Dia", "Ao Dia");
    const QString firm =
        db.value("select nmEmpresaParceira from funEmpresaParceira where idParceira = ?", partner).text();
    // In the company's summary line the 1 counts lines, not the quantity of 3.
    EXPECT_THAT(run(form, "CustosComEmpresasParceiras.fr3"),
                AllOf(HasText(" 3 300,00 150,00 150,00\n"), HasText(firm + " 1 300,00 150,00 150,00\n")));

    user.choose(form, "Tipo  Relatório", "Somente Resumo");
    EXPECT_THAT(run(form, "CustosComEmpresasParceiras.fr3"),
                AllOf(Not(HasText("Componentes fornecidos")), HasText("Resumo por empresa parceira")));
    // The order belongs to branch 1, so losing sight of that branch removes the company from the
    // report.
    db.run("delete from segVisibilidadeFilial where idFilial = 1 and idUsuario = ?", Geral.idUsuario);
    EXPECT_THAT(run(form, "CustosComEmpresasParceiras.fr3"), AllOf(Not(HasText(firm)), HasText("Nenhum componente")));
    user.expect({error("A data de Pagamento Final Informada é Invalida!")});
    user.type(form, "Ao Dia", "");
    user.click(form, "Visualizar");
}

TEST_F(CostReports, EachOutsideCostIsALineAndTheMarkAllBoxesRebuildTheBranches)
{
    const int cost = db.value("select min(idCusto) from funCustoComTerceiros").integer();
    // Two identical rows must stay two lines, 2 x 80 = 160.
    for (int times = 0; times < 2; ++times)
        db.run("insert into funCustoOS (idOS, idCusto, vlCusto) values (?, ?, 80)", order.id, cost);
    const Record regionals = db.first(R"(select R.idRegional as deOutras, R.nmRegional, F.idRegional as daFilial2
                                          from tbgRegional R, tbgFilial F
                                          where F.idFilial = 2 and R.idRegional <> F.idRegional
                                          order by R.idRegional limit 1)");
    // Puts every branch except 2 in one regional, so that branch 2 is alone in its own.
    db.run("update tbgFilial set idRegional = ? where idFilial <> 2", regionals["deOutras"]);
    auto& form = open("Custos com Terceiros", "OS do dia:", "Até o dia");
    // Escape must not close the form, which the rest of the test goes on using.
    user.press(form, Qt::Key_Escape);
    ASSERT_TRUE(form.isVisible());
    EXPECT_THAT(run(form, "CustosComTerceiros.fr3"), HasText("Total geral: 2 custo(s) 160,00"));

    auto& regionais = user.find<CheckList>(form, "Regionais");
    const auto& filiais = user.find<CheckList>(form, "Filiais");
    // Taken before the regionals are touched, to compare with the list after it is rebuilt.
    const int all = filiais.count();
    user.check(regionais, "Marcar todas");
    EXPECT_EQ(regionais.checkedKeys().size(), 2);
    EXPECT_EQ(filiais.count(), all);
    EXPECT_THAT(run(form, "CustosComTerceiros.fr3"), HasText("160,00"));
    // All regionals are marked by now, so this tick unmarks the one holding the other branches.
    // The list of branches shrinks to branch 2, and the costs of the order of branch 1 disappear.
    user.tick(form, "Regionais", regionals.text("nmRegional"));
    EXPECT_EQ(filiais.count(), 1);
    EXPECT_THAT(run(form, "CustosComTerceiros.fr3"), HasText("Nenhum custo no período."));
}
