#include "catalogue/credits/ufrmCadServicoTipoOS.h"
#include "catalogue/credits/ufrmDefinirCreditos.h"
#include "catalogue/services/ufrmCadServico.h"
#include "core/forms/versoes.h"
#include "core/ufrmPrincipal.h"
#include "support/FormTest.h"

#include <QTest>

namespace {

/// A plan of its own, and order types that sort as "A 15%", "B 30%", "C 100%", "D 80%", "E Particular", "F Doação".
class Credits : public FormTest {
protected:
    Credits()
    {
        db.run("update funTipoOS set nmTipoOS = 'Z' || idTipoOS");
        db.run(R"(update funTipoOS T set nmTipoOS = N.name
                  from (values (1, 'A 15%'), (2, 'B 30%'), (6, 'C 100%'), (4, 'D 80%'), (5, 'E Particular'),
                               (7, 'F Doação')) N(key, name)
                  where T.idTipoOS = N.key)");
        db.run(R"(insert into cntServico (idServico, dsServico, idGrupoServico, flAtivo, flAdministrativo)
                  values (9000, 'Plano Prata', 1, true, true))");
    }

    void openGrid()
    {
        form = &user.open("Definir valores dos Créditos");
        user.type(*form, "Localiza Por Serviços:", "prata");
        user.click(*form, "Localizar");
        table = &user.find<QTableWidget>(*form, "stgCreditos");
    }

    void type(int column, const QString& text)
    {
        table->setCurrentCell(0, column);
        table->editItem(table->item(0, column));
        QWidget* editor = table->indexWidget(table->currentIndex());
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        user.press(*editor, Qt::Key_Return);
    }

    QString line() const
    {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << table->item(0, column)->text();
        return cells.join('|');
    }

    /// "type:old/current/new"
    static QString stored()
    {
        return db
            .value(R"(select string_agg(format('%s:%s/%s/%s', idTipoOS, trim_scale(vlCreditoAntigo),
                                               trim_scale(vlCredito), trim_scale(vlNovoCredito)), ' ' order by idTipoOS)
                      from funServicoTipoOS where idServico = 9000)")
            .text();
    }

    TfrmSimples* form = nullptr;
    QTableWidget* table = nullptr;
};

} // namespace

TEST(CreditFraction, FollowsTheLastMarkInTheName)
{
    const std::pair<const char*, std::optional<Decimal>> cases[] = {
        {"Associado 15%", 0.15_dec}, {"Associado 60%", 0.6_dec},  {"Suspensos 80%", 0.5_dec},
        {"Doação 30%", 1},           {"suspensos", std::nullopt}, {"100%", std::nullopt}};
    for (const auto& [name, fraction] : cases)
        EXPECT_EQ(fracaoDoCredito(name), fraction) << name;
}

TEST_F(Credits, OnlyTypingDerivesTheReducedOnes)
{
    db.run(R"(insert into funServicoTipoOS (idServico, idTipoOS, vlNovoCredito)
              values (9000, 1, 1), (9000, 2, null), (9000, 6, 5400), (9000, 4, 7))");
    openGrid();
    EXPECT_EQ(line(), "1,00|0,00|5.400,00|7,00||");
    type(2, "1.925,5");
    EXPECT_EQ(line(), "1,00|0,00|1.925,5|1540,4||1925,5");
    type(2, "");
    EXPECT_EQ(line(), "1,00|||||");
    user.expect({error("não é um número válido")});
    type(2, "x");
    EXPECT_EQ(line(), "1,00||x|||");
}

TEST_F(Credits, GridIsWrittenWholeOrNotAtAll)
{
    db.run("insert into funServicoTipoOS (idServico, idTipoOS, vlCredito) values (9000, 1, 3), (9000, 6, 5)");
    openGrid();
    type(0, "");
    type(2, "925");
    user.expect({error("Formato inválido digitado na célula."), error("Formato inválido digitado na célula."),
                 error("Formato inválido digitado na célula."), info("Créditos definidos com sucesso!")});
    // No number, one too large for the column, and one with more places than it keeps.
    for (const char* bad : {"abc", "99999999999999", "1,23456"}) {
        type(4, bad);
        table->setCurrentCell(0, 0);
        user.click(*form, "Definir");
        EXPECT_EQ(table->currentColumn(), 4);
        EXPECT_EQ(stored(), "1:/3/ 6:/5/");
    }
    type(4, "");
    user.click(*form, "Definir");
    EXPECT_EQ(stored(), "1:/3/ 4:/0/740 6:0/5/925 7:/0/925");
    user.choose(*form, "Listar valores dos créditos:", "Valor Atual");
    EXPECT_EQ(line(), "3,00||5,00|0,00||0,00");
}

TEST_F(Credits, DefiningWritesOnlyWhatWasTypedOrDerivedSinceShown)
{
    // Four places, which the grid shows as two.
    db.run("insert into funServicoTipoOS (idServico, idTipoOS, vlNovoCredito) values (9000, 1, 15.0015)");
    openGrid();
    type(2, "100,01");
    user.expect({info("Créditos definidos com sucesso!")});
    user.click(*form, "Definir");
    EXPECT_EQ(stored(), "1://15.0015 4:/0/80.008 6:/0/100.01 7:/0/100.01");
    EXPECT_EQ(line(), "15,00||100,01|80,01||100,01");

    type(4, "10");
    user.expect({info("Créditos definidos com sucesso!")});
    user.click(*form, "Definir");
    EXPECT_EQ(stored(), "1://15.0015 4:/0/80.008 5:/0/10 6:/0/100.01 7:/0/100.01");

    // What the grid derives keeps the four places of the column, rounded half away from zero, as it is shown.
    type(2, "1,0001");
    EXPECT_EQ(line(), "15,00||1,0001|0,8001|10,00|1,0001");
    user.expect({info("Créditos definidos com sucesso!")});
    user.click(*form, "Definir");
    EXPECT_EQ(stored(), "1://15.0015 4:0/0/0.8001 5:/0/10 6:0/0/1.0001 7:0/0/1.0001");
}

// A credit keeps four places and the grid shows two. A cell touched and put back as it was shown is as it was stored,
// and what it derives comes from what it stores: the donation, which had no credit, takes the whole of it.
TEST_F(Credits, ACellPutBackAsItWasShownKeepsWhatItStores)
{
    db.run(R"(insert into funServicoTipoOS (idServico, idTipoOS, vlNovoCredito)
              values (9000, 1, 2.2502), (9000, 6, 15.0015), (9000, 4, 12.0012))");
    openGrid();
    EXPECT_EQ(line(), "2,25||15,00|12,00||");

    table->setCurrentCell(0, 2);
    table->editItem(table->item(0, 2));
    QWidget* editor = table->indexWidget(table->currentIndex());
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "1");
    EXPECT_EQ(line(), "2,25||15,001|12,0008||15,001");
    QTest::keyClick(editor, Qt::Key_Backspace);
    user.press(*editor, Qt::Key_Return);
    EXPECT_EQ(line(), "2,25||15,00|12,00||15,0015");

    user.expect({info("Créditos definidos com sucesso!")});
    user.click(*form, "Definir");
    EXPECT_EQ(stored(), "1://2.2502 4://12.0012 6://15.0015 7:/0/15.0015");
}

TEST_F(Credits, RegistryNeverHandsACreditToAnotherPlan)
{
    auto& registry = user.open("Serviços por Tipo de OS");
    user.click(registry, "Inclui");
    user.expect({dialog<TfrmCadServico>([&](auto& lookup) { user.pick(lookup, "Descrição", "prata"); })});
    user.clickBeside(registry, "Serviço");
    user.choose(registry, "Tipo de OS", 6);
    user.type(registry, "Crédito Atual", "925");
    user.click(registry, "Grava");
    EXPECT_EQ(stored(), "6:0/925/0");

    db.run("update cntServico set flAtivo = false where idServico = 9000");
    user.click(registry, "Altera");
    user.expect({error("Selecione um serviço")});
    user.click(registry, "Grava");
    EXPECT_EQ(stored(), "6:0/925/0");
}

// A credit is being altered in its registry when the grid of the same workstation defines it: the registry's save,
// which would put the old value back, is refused in words that blame nobody.
TEST_F(Credits, ACreditDefinedInTheGridIsNoOtherUsersChange)
{
    const Value credit = db.value(
        "insert into funServicoTipoOS (idServico, idTipoOS, vlCredito) values (9000, 6, 5) returning idServicoTipoOS");
    auto& registry = Geral.CriaForm<TfrmCadServicoTipoOS>();
    registry.Localiza(credit.integer());
    user.click(registry, "Altera");
    openGrid();
    user.choose(*form, "Listar valores dos créditos:", "Valor Atual");
    type(2, "925");
    user.expect({info("Créditos definidos com sucesso!")});
    user.click(*form, "Definir");
    EXPECT_EQ(stored(), "4:/740/ 6:0/925/0 7:/925/");

    TfrmPrincipal::instance().bringForward(registry);
    user.expect({error(VersoesLidas::alteradoEmOutraJanela)});
    user.click(registry, "Grava");
    EXPECT_TRUE(registry.editando());
    EXPECT_EQ(stored(), "4:/740/ 6:0/925/0 7:/925/");
}

/// The credits are stored before the grid is read again: a grid that cannot be read then is told, the credits as
/// defined, and the window goes on.
TEST_F(Credits, DefinedButNotShownAgainAreToldAsDefined)
{
    openGrid();
    type(2, "100");
    failStatementAfterCommitWith("distinct on (idServico, idTipoOS)");
    user.expect({info("Créditos definidos com sucesso!"),
                 error("Os créditos foram definidos.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada")});
    user.click(*form, "Definir");
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(stored(), "4:/0/80 6:/0/100 7:/0/100");

    type(4, "10");
    user.expect({info("Créditos definidos com sucesso!")});
    user.click(*form, "Definir");
    EXPECT_EQ(stored(), "4:/0/80 5:/0/10 6:/0/100 7:/0/100");
    EXPECT_EQ(line(), "||100,00|80,00|10,00|100,00");
}
