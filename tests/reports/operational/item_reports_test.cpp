/*
 * Checks the reports on the components, items, urns and discounts of orders, on the grid, in print
 * and in the exported sheets. The fixture isolates one order on a day of its own, and the tests
 * build its lines with two small helpers: one inserts a component line and returns its key, the
 * other hangs sub-components on that key. The form is then opened for that single day and its
 * output compared with the figures the lines imply. Tests whose totals must depend on their own
 * lines alone first delete those the order came with.
 */
#include "support/FormTest.h"
#include "support/printing.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

/// One of the demo's orders, moved to the first day of 2001 where there is no other, as order 900001 of branch 1,
/// with its own lines written off and its sub-component lines taken away, so that each test adds what it shows.
class ItemReports : public FormTest {
protected:
    ItemReports()
    {
        // Chosen from the orders that have component lines, so there is something to write off
        // below.
        order = db.value("select min(idOS) from funComponenteOs").integer();
        db.run("update funOS set cdOS = 900001, dtOS = '2001-01-01 10:00', idFilialCadastro = 1, idFilialDestino = 1 "
               "where idOS = ?",
               order);
        db.run("delete from funSubComponenteOs where idComponenteOS in (select idComponenteOS from funComponenteOs "
               "where idOS = ?)",
               order);
        movimento = db.value("select min(idMovimento) from estMovimento").integer();
        // Any existing movement will do, since it is the filled idMovimento that marks a line as
        // written off.
        db.run("update funComponenteOs set idMovimento = ? where idOS = ?", movimento, order);
        // One component backed by a stock item and one backed by a service: the first can wait to
        // be written off, the second serves as the package that holds sub-components.
        item = db.value("select min(idComponente) from vwComponente where idItem is not null").integer();
        servico = db.value("select min(idComponente) from vwComponente where idServico is not null").integer();
    }

    // Adds a line to the order and returns its key for use with sub. No movement is given, so the
    // line counts as pending. Price and discount come as text and are cast in the database, which
    // keeps them exact. The discount applies to the whole line, not to each unit.
    int line(int component, int quantity, const char* unit, const char* discount) const
    {
        return db
            .value("insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto) "
                   "values (?, ?, ?, ?::numeric, ?::numeric) returning idComponenteOS",
                   order, component, quantity, unit, discount)
            .integer();
    }

    // The parent is the key of a line, as returned by line, not that of a component.
    void sub(int parent, int component, int quantity) const
    {
        db.run("insert into funSubComponenteOs (idComponenteOS, idSubComponente, qtSubComponenteOs) values (?, ?, ?)",
               parent, component, quantity);
    }

    static QString name(int component)
    {
        return db.value("select trim(nmComponente) from vwComponente where idComponente = ?", component).text();
    }

    // Start and end are the same day, that of the order, so the rest of the demo stays out. The
    // captions are passed in because they differ from form to form.
    TfrmSimples& open(const QString& entry, const QString& start, const QString& end)
    {
        auto& form = user.open(entry);
        user.type(form, start, "01012001");
        user.type(form, end, "01012001");
        return form;
    }

    // The preview is announced ahead of the click that opens it, and text is filled by the time
    // the click returns.
    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    int order = 0, movimento = 0, item = 0, servico = 0;
};

} // namespace

TEST_F(ItemReports, PendingItemsListTheOrderOnceAndEachPendingLineWithItsOwnQuantity)
{
    line(item, 2, "100", "0");
    const int pacote = line(servico, 1, "500", "0");
    // Two identical sub-components are added on purpose: they must stay two rows of 3 and not be
    // merged into one of 6.
    sub(pacote, item, 3);
    sub(pacote, item, 3);

    auto& form = open("Monitoramento de OS com pendência de baixa de itens", "Dt. Inicio", "Dt. Final");
    EXPECT_FALSE(user.find<QPushButton>(form, "Imprimir").isVisible());
    auto& pages = *descendants<QTabWidget>(&form).front();
    // Without an order chosen, a switch to the second page is turned back to the first.
    pages.setCurrentIndex(1);
    EXPECT_EQ(pages.currentIndex(), 0) << "the items belong to a chosen order";

    user.click(form, "Visualizar");
    Grid& orders = user.grid(form);
    // Three lines are pending, one direct and two in the package, yet the order appears once.
    ASSERT_EQ(orders.count(), 1);
    EXPECT_EQ(orders.rows()[0].integer("cdOS"), 900001);
    user.select(orders, "cdOS", 900001);
    user.doubleClick(orders);
    ASSERT_EQ(pages.currentIndex(), 1);
    EXPECT_TRUE(user.sees(form, "OS 900001"));
    const QString itemName = name(item), subName = name(servico) + " - " + itemName;
    // The package itself is missing because it is a service with no item to write off. Its
    // sub-components carry its name in front, and the order's earlier lines are gone from the list
    // since the fixture wrote them off.
    EXPECT_EQ(user.grid(form).rows().texts("nmComponente"), (QStringList{subName, subName, itemName}));
    EXPECT_EQ(user.grid(form).rows().integers("qtComponente"), (QList<int>{3, 3, 2}));

    // Written off, the order leaves the list; the print keeps the period of the run that filled it.
    db.run("update funSubComponenteOs set idMovimento = ?", movimento);
    user.click(form, "Voltar");
    // The end date is changed after the list was filled and without a new run, so the printed
    // period shows whether the run's dates or the fields' are used. The order is still listed here
    // because its direct line of 2 is pending.
    user.type(form, "Dt. Final", "02012001");
    QString text;
    user.expect({preview("OSPendenteBaixaItem.fr3", text)});
    user.click(form, "Imprimir");
    EXPECT_THAT(text, AllOf(HasText("900001 01/01/2001"), HasText("Período: de 01/01/2001 a 01/01/2001")));
    // This writes off the remaining lines, so the next run finds nothing.
    db.run("update funComponenteOs set idMovimento = ? where idOS = ?", movimento, order);
    user.click(form, "Visualizar");
    EXPECT_EQ(user.grid(form).count(), 0);
    user.click(form, "Imprimir"); // nothing to print, and no preview

    user.type(form, "Dt. Inicio", "");
    user.expect({info("A Data Inicial Informada é inválida.")});
    user.click(form, "Visualizar");
}

TEST_F(ItemReports, SubComponentsCarryTheWholeValueOfTheirLineAndUrnsTheirPurchaseOnEachUnit)
{
    // A package of three with 150 off its line is worth 150, not 100 less 150.
    const int pacote = line(servico, 3, "100", "150");
    sub(pacote, item, 2);
    auto& form = open("Sub-Componentes da OS", "OS Período de:", "a");
    EXPECT_THAT(run(form, "OS_subComponentes.fr3"), HasText(name(servico) + " 150,00 " + name(item) + " 2 NAO"));
    user.type(form, "a", "");
    user.expect({info("Data final inválida.")});
    user.click(form, "Visualizar");

    // Urns are the sub-components that the catalogue links to the line's own component in the urn group.
    db.run("delete from funComponenteOs where idOS = ?", order);
    // Takes a pair from the catalogue, since a sub-component counts as an urn only through its
    // link to the component of the line it is on.
    const Record urna = db.first("select idComponente, idSubComponente from funSubComponente "
                                 "where idGrupoComponente = 1 order by 1, 2 limit 1");
    // A known purchase price gives known totals: the line of 2 shows 80,00 for each unit, and the
    // 2 + 1 units together come to 3 × 80 = 240.
    db.run("update estItem set vlCompra = 80 where idItem = (select idItem from funComponente where idComponente = ?)",
           urna.integer("idSubComponente"));
    const int comUrna = line(urna.integer("idComponente"), 1, "900", "0");
    sub(comUrna, urna.integer("idSubComponente"), 2);
    sub(comUrna, urna.integer("idSubComponente"), 1);
    // The five services are no urns, so a quantity of 5 must not turn up in the print.
    sub(comUrna, servico, 5);
    auto& urnas = open("Urnas Usadas nos Serviços", "OS's do dia:", "Até o dia:");
    const QString text = run(urnas, "UrnasOS.fr3");
    EXPECT_THAT(text, AllOf(HasText(name(urna.integer("idSubComponente")) + " 2 80,00"),
                            HasText(name(urna.integer("idSubComponente")) + " 3 240,00"), Not(HasText(" 5 "))));
}

TEST_F(ItemReports, AuxiliaryItemsCountTheirLines)
{
    const int auxiliar = db.value("select min(idItemAuxiliar) from funItemAuxiliar").integer();
    db.run("delete from funItemAuxiliarOS where idOS = ?", order);
    // Two lines of the same item tell the two figures apart: the quantities add up to 5 + 7 = 12,
    // while the count by item is 2.
    db.run("insert into funItemAuxiliarOS (idOS, idItemAuxiliar, qtdItem) values (?, ?, 5), (?, ?, 7)", order, auxiliar,
           order, auxiliar);
    const QString nome =
        db.value("select nmItemAuxiliar from funItemAuxiliar where idItemAuxiliar = ?", auxiliar).text();
    auto& form = user.open("Itens Auxiliares por OS");
    // This form is opened without typing a period, so the first click must be refused.
    user.expect({error("A data inicial é inválida!")});
    user.click(form, "Visualizar");
    user.type(form, "Do dia", "01012001");
    user.type(form, "Até o dia", "01012001");
    // Nothing ticked in the lists of places: every branch.
    for (const char* list : {"Somente itens das Regionais relecionadas:", "Somente itens das Filiais  Administrativas",
                             "Somente itens das Filiais selecionadas:"})
        user.find<CheckList>(form, list).checkAll(false);
    EXPECT_THAT(run(form, "ItensAux.fr3"), AllOf(HasText("Total de itens 12"), HasText(nome + " 2\nTotal 2")));
}

TEST_F(ItemReports, ComponentsUsedGoToFourSheetsThatAgreeWithTheLines)
{
    // Only the package is left, so the order's share is one line worth 3 × 100 - 150 = 150.
    db.run("delete from funComponenteOs where idOS = ?", order);
    const int pacote = line(servico, 3, "100", "150");
    sub(pacote, item, 2);
    // A sale tied to no order counts as private.
    const int sale = db.value("select min(idVenda) from funComponenteVenda").integer();
    db.run("update funVenda set cdVenda = 800001, dtVenda = '2001-01-01 11:00', idFilialVende = 1, idOS = null "
           "where idVenda = ?",
           sale);
    // The expected values are summed by the database with the same rule for orders and sales:
    // quantity times price, less the discount of the line.
    const Decimal vendido =
        db.value("select sum(qtComponente * vlComponente - vlDesconto) from funComponenteOs where idOS = ?", order)
            .decimal();
    const Decimal venda =
        db.value("select sum(qtComponente * vlComponente - vlDesconto) from funComponenteVenda where idVenda = ?", sale)
            .decimal();
    const int linhas = db.value("select count(*) from funComponenteOs where idOS = ?", order).integer();

    auto& form = open("Componentes Usados", "Período de:", "a");
    EXPECT_TRUE(form.parentWidget()->isMaximized());
    user.click(form, "Excel");
    // value(0) gives an empty address instead of failing hard when no file was opened, so the
    // mistake shows up in the checks of the sheets.
    const QString path = user.openedUrls.value(0).toLocalFile();
    QStringList names;
    for (int index = 0; index < 4; ++index)
        names << readSheet(path, index).name;
    EXPECT_EQ(names, (QStringList{"Analítico", "ComponenteAtendimento", "Componente", "Tipo"}));
    const ReadSheet analitico = readSheet(path, 0);
    EXPECT_EQ(analitico["A1"].value, "Componentes Usados - Analítico");
    EXPECT_EQ(analitico.row(6), "Período: de 01/01/2001 a 01/01/2001");
    EXPECT_EQ(analitico.row(7),
              "|Componente|Tipo|Código|Prestadora|Recebedora|Qtd|vl.Componente|vl.Desconto|Sub-Total");
    const ReadSheet tipo = readSheet(path, 3);
    EXPECT_EQ(tipo.row(8), "|OS|" + QString::number(linhas) + '|' + vendido.toString());
    // Sub-components are counted as lines but add no value of their own, because the price of the
    // package already includes them.
    EXPECT_EQ(tipo.row(9), "|SUB-COM.|1|0");
    EXPECT_EQ(tipo.row(10).section('|', 1, 1), "VENDA");
    EXPECT_EQ(tipo["D10"].value, venda.toString());

    // Private and component sale together leave the sale alone, and the order of the fixture drops
    // out.
    user.click(form, "Particular");
    user.click(form, "Venda Componente");
    EXPECT_THAT(run(form, "ComponentesOS.fr3"), AllOf(HasText("VENDA 800001"), Not(HasText("900001"))));
}

TEST_F(ItemReports, TheSubComponentSheetGivesEachComponentItsHeadingAndTitles)
{
    // Looks for the first active service component that has sub-components, which is the one
    // expected to head the sheet.
    const Record primeiro = db.first(R"(
        select C.idComponente, trim(C.nmComponente) as nmComponente
        from vwComponente C
        where C.idServico is not null and not C.ComponenteDesativado
          and exists (select from funSubComponente SC join vwComponente S on S.idComponente = SC.idSubComponente
                      where SC.idComponente = C.idComponente)
        order by C.idComponente limit 1)");
    // All links of that component lose their group, so whichever of its sub-components comes first
    // shows the text for a missing group. That text is compared letter by letter as the sheet
    // writes it.
    db.run("update funSubComponente set idGrupoComponente = null where idComponente = ?",
           primeiro.integer("idComponente"));
    auto& form = user.open("Lista de Componentes/ SubComponentes");
    EXPECT_FALSE(user.find<KeyedCombo>(form, "Tipo").isEnabled());
    user.click(form, "Sub-Componentes");
    user.click(form, "Excel");
    const ReadSheet sheet = readSheet(user.openedUrls.value(0).toLocalFile());
    EXPECT_EQ(sheet.name, "SubComponentes");
    // The blank row 5 comes before the component's heading in row 6, its column titles in row 7
    // and its first sub-component in row 8.
    EXPECT_EQ(sheet.row(5), "");
    EXPECT_EQ(sheet["A6"].value, primeiro.text("nmComponente"));
    EXPECT_TRUE(sheet["A6"].bold);
    EXPECT_EQ(sheet.row(7), "Sub-Componente|Qtd|Grupo");
    EXPECT_EQ(sheet["C8"].value, "Sem Grupo Denifido");
}

TEST_F(ItemReports, DiscountsWeighTheWholeLineAndEachPaymentFormItsShareOfTheOrders)
{
    db.run("delete from funComponenteOs where idOS = ?", order);
    line(servico, 3, "100", "150");
    line(item, 1, "0", "0");
    // Sums the order's invoices by form of payment, leaving out the excluded ones. It is sorted by
    // name, so formas[0] is the same form in every check below.
    const Rows formas = db.query(R"(
        select FP.nmFormaPagamento, sum(F.vlFatura) as vlFatura
        from funFaturaOS L join cntFatura F using (idFatura) join tbgFormaPagamento FP on FP.idFormaPagamento = L.idFormaPagamento
        where L.idOS = ? and not F.flExcluida group by 1 order by 1)",
                                 order);
    // The checks index the first form of payment, which needs at least one row.
    ASSERT_FALSE(formas.isEmpty());
    auto& form = open("Descontos Concedidos", "OS do Dia:", "Até o dia:");
    const QString text = run(form, "DescontosConcedidos.fr3");
    // 150 off a line of 3 × 100 is 50%, and a line worth nothing has no share at all.
    EXPECT_THAT(text, AllOf(HasText(name(servico) + " 3 100,00 300,00 150,00 50,00%"),
                            HasText(name(item) + " 1 0,00 0,00 0,00 0,00%"),
                            HasText("Faturado em " + formas[0].text("nmFormaPagamento") + ' ' +
                                    formatMoney(formas[0].decimal("vlFatura"))),
                            HasText(formatMoney(formas.sum("vlFatura")) + " 100,00%")));

    // An order billed without any component line still shows what it was billed in, as the summary counts it.
    db.run("delete from funComponenteOs where idOS = ?", order);
    EXPECT_THAT(run(form, "DescontosConcedidos.fr3"), HasText("900001 " + formas[0].text("nmFormaPagamento") + ' ' +
                                                              formatMoney(formas[0].decimal("vlFatura"))));

    // With the invoices at zero there is no total to take a share of, and the report must still
    // run and name the form of payment.
    db.run("update cntFatura set vlFatura = 0 where idFatura in (select idFatura from funFaturaOS where idOS = ?)",
           order);
    EXPECT_THAT(run(form, "DescontosConcedidos.fr3"), HasText(formas[0].text("nmFormaPagamento") + " "));
}
