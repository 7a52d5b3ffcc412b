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

namespace {

/// In January 2001: sale 1 of user 2 at branch 2, with two lines (100,00, and 2 × 50,00 less 10,00), a paid invoice of
/// 100,00, an open one of 90,00 and a deleted one of 500,00; sale 2 of user 5 at branch 1, with a line of 200,00 and no
/// invoice; sale 3 of user 2 at branch 1, with no line and a paid invoice of 30,00.
class ComponentSales : public SalesTest {
protected:
    ComponentSales()
    {
        saleLine(primeira, tanatopraxia, 1, 100, 0, 2, 2);
        saleLine(primeira, 46, 2, 50, 10, 2, 2);
        invoice(primeira, 100, true, false, true);
        invoice(primeira, 90, false, false, true);
        invoice(primeira, 500, true, true, true);
        saleLine(segunda, tanatopraxia, 1, 200, 0, 5);
        invoice(terceira, 30, true, false, true);
        const int ordem = order("2001-01-20 10:00", TipoOS::Particular, 2, 1);
        db.run(R"(insert into funVendaOSCreditoFuturo (idVenda, idOS, vlCredito, idUsuarioRegistro)
                  values (?, ?, 10, 2))",
               primeira, ordem);
        creditOrder = QString::number(ordem);
    }

    QString code(int idVenda) const
    {
        return db.value("select cdVenda from funVenda where idVenda = ?", idVenda).text();
    }

    const int primeira = sale("2001-01-10 10:00", 2, 2);
    const int segunda = sale("2001-01-11 10:00", 5, 1);
    const int terceira = sale("2001-01-12 10:00", 2, 1);
    const QString paymentForm =
        db.value("select nmFormaPagamento from tbgFormaPagamento where idFormaPagamento = 1").text();
    QString creditOrder;
};

} // namespace

// Each line and each payment is added once, however many rows the other multiplies it into.
TEST_F(ComponentSales, EachLineAndEachPaymentCountsOnce)
{
    auto& form = open("Venda de Componentes", "Do Dia", "Ao Dia");
    const QString text = run(form, "VendaDeComponentes.fr3");
    EXPECT_THAT(text, AllOf(HasText(code(primeira) + " 10/01/2001 " + creditOrder + " " + component(tanatopraxia) +
                                    " 1 100,00 0,00 100,00 01/02/2001 25/01/2001 " + paymentForm + " 100,00\n"),
                            HasText("Total geral: 3 venda(s) 10,00 390,00 130,00\n"), Not(HasText("500,00")),
                            HasText(paymentForm + " 130,00\n"), HasText("NÃO INFORMADO! 1\n"),
                            HasText(component(46) + " 1\n")));

    user.choose(form, "Status:", "Em Aberto");
    EXPECT_THAT(run(form, "VendaDeComponentes.fr3"),
                AllOf(HasText("Total geral: 2 venda(s) 10,00 390,00 0,00\n"), Not(HasText(code(terceira) + " "))));
    user.choose(form, "Status:", "Pago");
    user.choose(form, "Estoque", "Pendente");
    EXPECT_THAT(run(form, "VendaDeComponentes.fr3"), HasText("Total geral: 2 venda(s) 10,00 190,00 130,00\n"));
    user.choose(form, "Estoque", "Baixo");
    EXPECT_THAT(run(form, "VendaDeComponentes.fr3"), HasText("Nenhuma venda no período."));
}

TEST_F(ComponentSales, OnlyTheBranchesThatTheUserMaySeeSell)
{
    db.run("delete from segVisibilidadeFilial where idUsuario = ? and idFilial = 2", Geral.idUsuario);
    auto& form = open("Venda de Componentes", "Do Dia", "Ao Dia");
    EXPECT_THAT(run(form, "VendaDeComponentes.fr3"),
                AllOf(HasText("Total geral: 2 venda(s) 0,00 200,00 30,00\n"), Not(HasText(code(primeira) + " "))));
    EXPECT_EQ(user.find<KeyedCombo>(form, "Filial:").findText(branch(2)), -1);
    user.choose(form, "Tipo Venda", "Uso Futuro");
    EXPECT_THAT(run(form, "VendaDeComponentes.fr3"), HasText("Nenhuma venda no período."));
    user.type(form, "Ao Dia", "");
    user.expect({info("Data final inválida.")});
    user.click(form, "Visualizar");
}

namespace {

using OutsourcedAssistance = SalesTest;
using ServiceSaleMonitoring = SalesByAttendant;

} // namespace

TEST_F(OutsourcedAssistance, ListsOnlyTheServicesPaidByTheHour)
{
    const int ordem = order("2001-01-10 10:00", TipoOS::Particular, 2, 2);
    const auto perform = [ordem](int idServicoPrestado, Decimal comissao, const Value& inicio) {
        db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idUsuarioCadastro,
                                                    vlComissaoExecutante, dtHrInicioVeiculo, dtHrFimVeiculo)
                  values (?, ?, 2, 2, ?, ?::timestamp, ?::timestamp + interval '6 hours'))",
               ordem, idServicoPrestado, comissao, inicio, inicio);
    };
    const int plantao = 6, remocao = 1;
    perform(plantao, 80, "2001-01-10 12:00");
    perform(plantao, 60, Null);
    perform(remocao, 999, "2001-01-10 12:00");
    auto& form = open("Assistências Terceirizadas", "Período de:", "a");
    EXPECT_THAT(run(form, "AssistenciasTerceirizadas.fr3"),
                AllOf(HasText("Filial: " + branch(1) + "\n"), HasText("10/01/2001 12:00 10/01/2001 18:00 80,00\n"),
                      HasText(" 60,00\n"), HasText("Total geral: 2 serviço(s) 140,00\n"), Not(HasText("999,00"))));
    user.choose(form, "Regional:", db.value("select idRegional from tbgFilial where idFilial = 4").integer());
    EXPECT_THAT(run(form, "AssistenciasTerceirizadas.fr3"), HasText("Nenhuma assistência no período."));
    user.type(form, "a", "3101");
    user.expect({info("Data Final Inválida.")});
    user.click(form, "Visualizar");
}

// The order of user 2 is registered by branch 1 and received by branch 1; the sale is of branch 1.
TEST_F(ServiceSaleMonitoring, APackageIsCreditedWithItsCommissionAndASaleWithItsBranch)
{
    auto& form = open("Monitoramento Venda de Serviço", "Do Dia", "Ao Dia");
    // Packages at their 10,00 of commission, other lines at their value, the donation's too; a package without
    // commission is left out.
    const QString text = run(form, "MonitoramentoVendaServico.fr3");
    EXPECT_THAT(
        text,
        AllOf(HasText(" " + component(pacote) + " 1 10,00\n"), HasText(" " + component(tanatopraxia) + " 2 180,00\n"),
              HasText("VENDA " +
                      QString::number(db.value("select cdVenda from funVenda where idVenda = ?", venda).integer())),
              Not(HasText(name(5) + " " + component(pacote))), HasText(branch(1) + " 6 1.050,00\n")));

    user.choose(form, "Filial Prestadora:", branch(1));
    user.choose(form, "Filial Recebedora:", branch(2));
    EXPECT_THAT(run(form, "MonitoramentoVendaServico.fr3"), HasText("Nenhum componente vendido no período."));
    user.choose(form, "Filial Recebedora:", branch(1));
    EXPECT_THAT(run(form, "MonitoramentoVendaServico.fr3"), HasText(branch(1) + " 6 1.050,00\n"));
    user.choose(form, "Usuário Venda:", name(5));
    EXPECT_THAT(run(form, "MonitoramentoVendaServico.fr3"), HasText(branch(1) + " 2 750,00\n"));
}
