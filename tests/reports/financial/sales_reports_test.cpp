#include "SalesTest.h"

using testing::AllOf;
using testing::Not;

namespace {

constexpr int pacote = 21, outroPacote = 22, tanatopraxia = 41, cerimonial = 1751;

/// In January 2001, a private order of user 2 with a credit of 1.000,00: two package lines (3.000,00 and 500,00), two
/// lines of the same component (2 × 100,00 less 20,00, and 100,00), and a line of user 5 without commission that holds
/// a ceremonial sub-component twice. A donation with a line of user 5, and a sale of user 5 of 50,00.
class SalesByAttendant : public SalesTest {
protected:
    SalesByAttendant()
    {
        db.run("update funOS set vlCredito = 1000 where idOS = ?", ordem);
        orderLine(ordem, pacote, 1, 3000, 0, 2, 10);
        orderLine(ordem, outroPacote, 1, 500, 0, 2, 10);
        orderLine(ordem, tanatopraxia, 2, 100, 20, 2, 5);
        orderLine(ordem, tanatopraxia, 1, 100, 0, 2, 5);
        const int semComissao = orderLine(ordem, pacote, 1, 10, 0, 5, 0);
        db.run("insert into funSubComponenteOs (idComponenteOS, idSubComponente, qtSubComponenteOs) values (?, ?, 2)",
               semComissao, cerimonial);
        orderLine(doacao, tanatopraxia, 1, 700, 0, 5, 5);
        saleLine(venda, tanatopraxia, 1, 50, 0, 5);
    }

    const int ordem = order("2001-01-10 10:00", TipoOS::Particular, 2, 1);
    const int doacao = order("2001-01-11 10:00", TipoOS::Doacao, 2, 1);
    const int venda = sale("2001-01-12 10:00", 5, 1);
    const QString catalogue =
        formatMoney(2 * db.value("select vlComponente from vwComponente where idComponente = ?", cerimonial).decimal());
};

} // namespace

TEST_F(SalesByAttendant, PackagesLoseTheCreditDonationsCountNothingAndCeremoniesGoAtCataloguePrice)
{
    auto& form = open("Atendente da Venda", "Do Dia", "Ao Dia");
    const QString text = run(form, "VendasAtendente.fr3");
    EXPECT_THAT(
        text,
        AllOf(HasText(" " + component(pacote) + " " + name(2) + " 2.000,00\n"),
              HasText(" " + component(outroPacote) + " " + name(2) + " 0,00\n"),
              HasText("Doação " + component(tanatopraxia) + " " + name(5) + " 0,00\n"),
              HasText("Venda : " +
                      QString::number(db.value("select cdVenda from funVenda where idVenda = ?", venda).integer()) +
                      " Particular " + component(tanatopraxia) + " " + name(5) + " 50,00\n"),
              HasText(" " + component(cerimonial) + " " + name(5) + " " + catalogue + "\n"),
              Not(HasText(component(pacote) + " " + name(5)))));
    // One order of user 2 for the two lines of the same component; the donation and the sale of user 5 are two.
    EXPECT_THAT(text, AllOf(HasText(name(2) + " 1 280,00\n" + name(5) + " 2 50,00\n"),
                            HasText("Total geral: 7 linhas 4.130,00\n")));

    // By lines, the same component twice on one order is two.
    user.choose(form, "Filtrar Por", "OS ");
    EXPECT_THAT(run(form, "VendasAtendente.fr3"),
                AllOf(HasText(name(2) + " 2 280,00\n" + name(5) + " 1 0,00\n"), HasText("Total geral: 6 linhas")));
    // A sale that is not for an order of the types chosen drops out.
    user.choose(form, "Filtrar Por", "Todas");
    user.tick(form, "Tipo de OS:", "Doação");
    EXPECT_THAT(run(form, "VendasAtendente.fr3"), HasText("Total geral: 1 linhas 0,00\n"));
    user.tick(form, "Tipo de OS:", "Doação");
    user.choose(form, "Filtrar Por", "Venda de Componente");
    user.choose(form, "Atendente:", name(2));
    EXPECT_THAT(run(form, "VendasAtendente.fr3"), HasText("Nenhuma venda no período."));
}

TEST_F(SalesByAttendant, AnUpperChoiceRefillsTheListsBelowIt)
{
    auto& form = open("Atendente da Venda", "Do Dia", "Ao Dia");
    user.choose(form, "Atendente:", name(2));
    user.choose(form, "Filial:", branch(1));
    user.choose(form, "Empresa:", 1);
    EXPECT_EQ(user.read(form, "Atendente:"), "-- TODOS OS ATENDENTES --");
    EXPECT_EQ(user.read(form, "Filial:"), "-- TODAS AS FILIAIS --");
    const int regional = db.value("select idRegional from tbgFilial where idFilial = 4").integer();
    user.choose(form, "Regional:", regional);
    EXPECT_FALSE(user.find<KeyedCombo>(form, "Filial:").findText(branch(1)) >= 0);
    EXPECT_TRUE(user.find<KeyedCombo>(form, "Filial da Venda:").findText(branch(4)) >= 0);
    user.type(form, "Do Dia", "");
    user.expect({info("Data inicial inválida.")});
    user.click(form, "Visualizar");
}
