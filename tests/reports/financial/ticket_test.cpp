#include "SalesTest.h"

using testing::AllOf;
using testing::Not;

namespace {

/// In January 2001: a member order of user 2 with 500,00 launched and 300,00 paid (and an excluded 50,00), a
/// non-member order of user 5 whose deceased died in January although it was opened in February, with nothing
/// launched, a member order of user 5 with 100,01 launched on the same day as the first, a sale of user 2 with 100,00
/// launched and paid, and a non-member order whose deceased died in December, which stays out.
class AverageTicket : public SalesTest {
protected:
    AverageTicket()
    {
        invoice(membro, 300, true);
        invoice(membro, 200, false);
        invoice(membro, 50, true, true);
        invoice(doOutro, 100.01_dec, false);
        invoice(venda, 100, true, false, true);
        invoice(foraDoPeriodo, 999, true);
    }

    QString code(int idOS) const { return db.value("select cdOS from funOS where idOS = ?", idOS).text(); }

    const int membro = order("2001-01-10 10:00", 1, 2, 2, true);
    const int semLancamento = order("2001-02-03 10:00", TipoOS::Particular, 5, 1, false, "2001-01-31 23:00");
    const int doOutro = order("2001-01-10 15:00", 1, 5, 1, true);
    const int foraDoPeriodo = order("2001-01-15 10:00", TipoOS::Particular, 2, 1, false, "2000-12-31 10:00");
    const int venda = sale("2001-01-20 10:00", 2, 1);
};

} // namespace

// User 2's ticket by hand: 500,00 of the order (the excluded 50,00 is not launched) and 100,00 of the sale, over
// the two of them, is 300,00. User 5's is 100,01 over two orders, 50,005, which is 50,01 to the cent.
TEST_F(AverageTicket, TheTicketDividesWhatWasLaunchedByEveryOrderAndSale)
{
    auto& form = open("Ticket Médio", "Falecidos do dia:", "Até o dia:");
    EXPECT_THAT(
        run(form, "TicketMedio.fr3"),
        AllOf(HasText(code(membro) + " 10/01/2001 Associado 15% " + name(2) + " " + branch(1) +
                      " ESPÉCIE 2 500,00 300,00 25/01/2001\n"),
              HasText(code(semLancamento) + " 31/01/2001 Particular " + name(5) + " " + branch(2) + " 0 0,00 0,00\n"),
              Not(HasText(code(foraDoPeriodo))), HasText(" 20/01/2001 Venda " + name(2)),
              HasText("Total geral: 4 OS e vendas 4 700,01 400,00\n"),
              HasText(name(2) + " 2 600,00 300,00 2 100,00%\n"), HasText(name(5) + " 2 100,01 50,01 1 50,00%\n"),
              HasText("4 700,01 175,00 3 75,00%\n"), HasText("10/01/2001 2 600,01 300,01 2 100,00%\n"),
              HasText("31/01/2001 1 0,00 0,00 0 0,00%\n")));
}

TEST_F(AverageTicket, EachFilterNarrowsOrdersAndSalesByItsOwnColumn)
{
    // The attendants chosen are those who earn on a line; the order still goes to the user who registered it.
    orderLine(semLancamento, 41, 1, 10, 0, 3);
    auto& form = open("Ticket Médio", "Falecidos do dia:", "Até o dia:");
    user.tick(form, "Atendente", name(3));
    EXPECT_THAT(run(form, "TicketMedio.fr3"),
                AllOf(HasText(name(5) + " 1 0,00 0,00 0 0,00%\n"), HasText("Total geral: 1 OS e vendas")));
    user.tick(form, "Atendente", name(3));

    user.choose(form, "Tipos", "OS");
    EXPECT_THAT(run(form, "TicketMedio.fr3"), HasText("Total geral: 3 OS e vendas 3 600,01 300,00\n"));
    user.choose(form, "Filtro por OS", "Convencional");
    EXPECT_THAT(run(form, "TicketMedio.fr3"), HasText("Total geral: 1 OS e vendas 0 0,00 0,00\n"));
    // A sale without an order has no kind of order.
    user.choose(form, "Tipos", "Venda");
    EXPECT_THAT(run(form, "TicketMedio.fr3"), HasText("Nenhuma OS ou venda no período."));
    user.choose(form, "Filtro por OS", "Todas");
    user.tick(form, "Tipo de OS", "Particular");
    EXPECT_THAT(run(form, "TicketMedio.fr3"), HasText("Nenhuma OS ou venda no período."));

    user.choose(form, "Tipos", "Todos");
    const QString admDoDestino =
        db.value("select A.nmFilialAdministrativa from tbgFilialAdministrativa A join tbgFilial F using "
                 "(idFilialAdministrativa) where F.idFilial = 2")
            .text();
    user.tick(form, "Tipo de OS", "Particular");
    user.tick(form, "Filial Administrativa Atendimento", admDoDestino);
    EXPECT_THAT(run(form, "TicketMedio.fr3"), AllOf(HasText("Total geral: 1 OS e vendas 2 500,00 300,00\n"),
                                                    HasText("Filial ADM Atendimento: " + admDoDestino + "\n")));
}

TEST_F(AverageTicket, TheModelHidesTheListAndRankingsOrTheSummaries)
{
    auto& form = open("Ticket Médio", "Falecidos do dia:", "Até o dia:");
    user.choose(form, "Tipo Relatório", "Resumo");
    EXPECT_THAT(run(form, "TicketMedio.fr3"),
                AllOf(Not(HasText("OS e vendas\n")), Not(HasText("Ranking por atendente")), HasText("Resumo diário")));
    user.choose(form, "Tipo Relatório", "Analítico");
    EXPECT_THAT(run(form, "TicketMedio.fr3"),
                AllOf(HasText("OS e vendas\n"), HasText("Ranking por atendente"), Not(HasText("Resumo diário"))));

    user.type(form, "Até o dia:", "");
    user.expect({error("Data final inválida.")});
    user.click(form, "Visualizar");
}

// The member dashboard and the ticket report of member orders agree on what was launched.
TEST_F(AverageTicket, TheMemberDashboardAddsUpToTheTicketOfMemberOrders)
{
    auto& ticket = open("Ticket Médio", "Falecidos do dia:", "Até o dia:");
    user.choose(ticket, "Tipos", "OS");
    user.choose(ticket, "Filtro por OS", "De Membro");
    EXPECT_THAT(run(ticket, "TicketMedio.fr3"), HasText("Total geral: 2 OS e vendas 3 600,01 300,00\n"));

    auto& dashboard = open("Ticket Médio Associado", "OS  do dia:", "Até o dia:");
    user.choose(dashboard, "Filtro por OS", "De Membro");
    const ReadSheet sheet = excel(dashboard);
    EXPECT_EQ(sheet.name, "Dashboard Ticket médio Asso");
    EXPECT_EQ(sheet.row(3),
              "Mês|Regional|Filial Adm.|Filial.|Qt. OS|Qt. OS com Venda|Vl. Total Crédito|Vl. Total Vendido");
    Decimal launched;
    for (int row = 4; !sheet.row(row).isEmpty(); ++row)
        launched += *parseNumber(sheet.row(row).section('|', 7, 7));
    EXPECT_EQ(launched, 600.01_dec);
}
