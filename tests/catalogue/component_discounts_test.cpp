/*
 * Drives the windows that give components their discounts: plans and rooms, second components,
 * partners, imports, entry in bulk, limits for groups and agreement periods. A test queues the
 * coming windows and messages with user.expect, in their order, and then makes the click that
 * brings them up; a window's handler queues its own messages in the same way. Results are read
 * from tables, grids and history texts. Provoked failures, and rows added while a window is open,
 * show that batches are written whole or not at all.
 */
#include "ComponentTest.h"
#include "catalogue/components/ufrmCadDescontoPlanoMultiplo.h"
#include "catalogue/components/ufrmCadMultiploDesconto.h"
#include "catalogue/components/ufrmEscolherParceiroDesconto.h"
#include "catalogue/components/ufrmEscolherServicoDesconto.h"
#include "catalogue/components/ufrmImportarDescontos.h"

using testing::ElementsAre;

class ComponentDiscounts : public ComponentTest {
protected:
    void removeFirst(QWidget& page)
    {
        // Excluir acts on the selected row, so the grid's order decides which one goes.
        user.grid(page).selectFirst();
        user.click(page, "Excluir");
    }
};

TEST_F(ComponentDiscounts, PlansAndRoomsAreOfferedOnceAndWrittenWithTheirHistory)
{
    const auto allRooms = [&](Handler meanwhile) {
        // The handler runs after allRooms has returned, so meanwhile is captured by copy; a
        // reference to it would dangle.
        return dialog<TfrmEscolherServicoDesconto>([=, this](auto& chooser) {
            user.choose(chooser, "Tipo de OS", "Particular");
            EXPECT_THAT(user.grid(chooser).rows().integers("chave"), ElementsAre(salaEsperanca, salaGratidao));
            user.check(chooser, "Marcar  / Desmarcar Todos");
            user.type(chooser, "Desconto ( % )", "12,5");
            user.click(chooser, "Gravar");
            meanwhile();
        });
    };
    QWidget& page = openPage(funeralFamiliar, "Descontos");
    // The first choice is written once its chooser is done, and the failure provoked in the
    // history undoes it. That the second chooser offers the same two rooms shows that no discount
    // was left behind.
    user.expect(
        {allRooms([&] { failStatementWith("SPIfunComponenteHistorico"); }), error("falha provocada"), allRooms([] {})});
    user.click(page, "Incluir");
    user.click(page, "Incluir");
    removeFirst(page);
    // The failed attempt has no line. The figure is written 12,50 on entry but 12,5 on removal,
    // and the texts are compared to the letter.
    EXPECT_THAT(history(funeralFamiliar),
                ElementsAre("INCLUSÃO DESCONTO: Sala de Velório Esperança | Particular | 12,50",
                            "INCLUSÃO DESCONTO: Sala de Velório Gratidão | Particular | 12,50",
                            "EXCLUSÃO DESCONTO: Sala de Velório Esperança | Particular | 12,5"));

    // Once its discount is removed, the plan is the one that can be chosen again. This component
    // takes amounts in R$, so the chooser's field has another caption than for the rooms.
    removeFirst(openPage(ornamentacao, "Descontos"));
    user.expect({dialog<TfrmEscolherServicoDesconto>([&](auto& chooser) {
        EXPECT_THAT(user.grid(chooser).rows().texts("nome"), ElementsAre("Plano Diamante"));
        user.check(chooser, "Marcar  / Desmarcar Todos");
        user.type(chooser, "Desconto ( R$ )", "10");
        user.click(chooser, "Gravar");
    })});
    // page is still the tab opened for the first component, though the form has moved on to this
    // one.
    user.click(page, "Incluir");
    EXPECT_EQ(count("funDescontoComponente where idComponente = 44 and idServico = 4 and pcrDesconto = 10"), 1);

    openPage(copa, "Descontos");
    EXPECT_EQ(user.grid(page).count(), 0);
    EXPECT_FALSE(user.canUse(page, "Incluir"));
}

TEST_F(ComponentDiscounts, ASecondComponentWithoutAFigureHasNone)
{
    openPage(salaSerenidade, "Componente");
    EXPECT_FALSE(user.canUse(form, "2º Componente"));

    QWidget& page = openPage(salaGratidao, "2º Componente");
    user.expect({dialog<TfrmEscolherServicoDesconto>([&](auto& chooser) {
        EXPECT_FALSE(user.canUse(chooser, "Tipo de OS"));
        user.tick(user.grid(chooser), "chave", 1767);
        user.click(chooser, "Gravar");
    })});
    user.click(page, "Incluir");
    // select also makes the row current, and that is the row Excluir then removes. The figure left
    // blank is stored as null; the history shows it as 0,00 on entry and as nothing on removal.
    EXPECT_TRUE(user.select(user.grid(page), "nmComponente", "Cerimonial de 1 Ano").isNull("prDesconto"));
    user.click(page, "Excluir");
    EXPECT_THAT(history(salaGratidao), ElementsAre("INCLUSÃO 2º COMPONENTE: Cerimonial de 1 Ano | 0,00",
                                                   "EXCLUSÃO 2º COMPONENTE: Cerimonial de 1 Ano | "));
}

/// The ceremonials are all offered as second components, those that the component has already among them: one of
/// those is left out and named, with no line in the history, and the rest is added.
TEST_F(ComponentDiscounts, ASecondComponentThatIsThereAlreadyIsLeftOut)
{
    QWidget& page = openPage(salaGratidao, "2º Componente");
    // Taken before the choice: of the two ceremonials ticked, 1751 is there already, so the total
    // may grow by one only.
    const int before = count("funSegundoComponente where idComponente = ?", salaGratidao);
    user.expect({dialog<TfrmEscolherServicoDesconto>([&](auto& chooser) {
                     user.tick(user.grid(chooser), "chave", 1751);
                     user.tick(user.grid(chooser), "chave", 1767);
                     user.click(chooser, "Gravar");
                 }),
                 info("\"Cerimonial de Corpo Presente\" já consta desta lista, e não foi incluído de novo.\r\r"
                      "Os demais foram incluídos.")});
    user.click(page, "Incluir");
    EXPECT_EQ(count("funSegundoComponente where idComponente = ? and idSegundoComponente = 1751", salaGratidao), 1);
    EXPECT_EQ(count("funSegundoComponente where idComponente = ?", salaGratidao), before + 1);
    EXPECT_THAT(history(salaGratidao), ElementsAre("INCLUSÃO 2º COMPONENTE: Cerimonial de 1 Ano | 0,00"));
}

TEST_F(ComponentDiscounts, APartnerIsOfferedOnceAndAFailedRemovalLeavesNoLine)
{
    // With the demo's partners cleared from this component, the partner stored by the first
    // chooser is the one missing from the second, hence the count less 1.
    db.run("delete from funComponenteDescontoParceiro where idComponente = ?", cortejo);
    db.run("insert into funEmpresaParceira (nmEmpresaParceira, cdCNPJ) values ('Acácia', '11222333000181')");
    const QString partner = "Acácia | 11.222.333/0001-81";
    QWidget& page = openPage(cortejo, "Desconto parceiros");
    user.expect({dialog<TfrmEscolherParceiroDesconto>([&](auto& chooser) {
                     // The answers to the first two clicks on Gravar: no partner ticked, then a
                     // partner without a discount. The third click, with 7 typed, is accepted.
                     user.expect({error("Selecione um dos parceiros"), error("Informe o Campo do Desconto.")});
                     user.click(chooser, "Gravar");
                     user.tick(chooser, "Empresas Parceiras", partner);
                     user.click(chooser, "Gravar");
                     user.type(chooser, "Desconto ( % )", "7");
                     user.click(chooser, "Gravar");
                 }),
                 dialog<TfrmEscolherParceiroDesconto>([&](auto& chooser) {
                     EXPECT_EQ(user.find<CheckList>(chooser, "Empresas Parceiras").count(),
                               count("funEmpresaParceira") - 1);
                     chooser.reject();
                 }),
                 info("Erro Ao Remover")});
    user.click(page, "Incluir");
    user.click(page, "Incluir");
    // The failure strikes the first removal alone. The row stays, so the second removal finds it
    // and writes the single line of exclusion.
    failStatementWith("SPDfunComponenteDescontoParceiro");
    removeFirst(page);
    removeFirst(page);
    EXPECT_THAT(history(cortejo), ElementsAre("INCLUSÃO DESCONTO PARCEIRO: " + partner + " | Porcentagem | 7,00",
                                              "EXCLUSÃO DESCONTO PARCEIRO: " + partner + " | 7"));
}

TEST_F(ComponentDiscounts, ADiscountBeyondItsColumnIsRefusedWithItsNameBeforeAnyStatement)
{
    // Thirteen digits before the comma, where the maximum has twelve.
    const QString beyond = "9999999999999,99", refused = "Valor acima do máximo de 999.999.999.999,99 em ";
    QStringList sent;
    // Empties the record and starts it anew. It is called right before Gravar, so that the queries
    // that filled the window do not count.
    const auto watch = [&] {
        sent.clear();
        db.observer = [&](const Sql& statement) { sent << statement.text(); };
    };
    db.run("insert into funEmpresaParceira (nmEmpresaParceira, cdCNPJ) values ('Acácia', '11222333000181')");
    QWidget& page = openPage(cortejo, "Desconto parceiros");
    const int partners = user.grid(page).count();
    user.expect({dialog<TfrmEscolherParceiroDesconto>([&](auto& chooser) {
        user.tick(chooser, "Empresas Parceiras", "Acácia | 11.222.333/0001-81");
        user.type(chooser, "Desconto ( % )", beyond);
        watch();
        user.expect({error(refused + "\"Desconto ( % )\".")});
        user.click(chooser, "Gravar");
        // Taken off at once, since later queries would go into sent as well, and the observer must
        // not outlive that list.
        db.observer = {};
        EXPECT_EQ(sent, QStringList());
        // After the refusal the window stays open for the figure to be corrected, so the test has
        // to close it itself.
        EXPECT_TRUE(chooser.isVisible());
        chooser.reject();
    })});
    user.click(page, "Incluir");
    EXPECT_EQ(user.grid(page).count(), partners);

    const int discounts = count("funDescontoComponente");
    user.expect({dialog<TfrmCadDescontoPlanoMultiplo>([&](auto& many) {
        user.choose(many, "Serviço", "Plano Ouro");
        user.check(many, "Marcar / Desmarcar Todos");
        user.type(many, "Desconto ( % )", beyond);
        watch();
        user.expect({error(refused + "\"Desconto ( % )\".")});
        user.click(many, "Gravar");
        db.observer = {};
        EXPECT_EQ(sent, QStringList());
        EXPECT_TRUE(many.isVisible());
        many.reject();
    })});
    user.menu(form, "Desconto Plano Por Componentes");
    EXPECT_EQ(count("funDescontoComponente"), discounts);
}

TEST_F(ComponentDiscounts, AreImportedOnlyByComponentsOfTheSameKindThatHaveNone)
{
    // Puts three components on the same kind of discount as the main one chosen below. Component
    // 41 is among them and is still not offered, as the list takes only those without discounts.
    db.run("update funComponente set flDescontoValor = true where idComponente in (41, 43, 46)");
    user.expect({dialog<TfrmImportarDescontos>([&](auto& import) {
        // One message for each click on Gravar: no main component, no receiver ticked, a receiver
        // that has got a discount meanwhile, and success.
        user.expect({info("Selecione o Componente Principal"), info("Que Ião Receber"),
                     error("Já têm descontos:\r\rCremação\r\rNada foi gravado."),
                     info("Cadastros Finalizados com Sucesso!")});
        user.click(import, "Gravar");
        user.choose(import, "Componente Principal*", "Ornamentação com Flores Naturais -  R$ 420,00");
        user.click(import, "Gravar");
        user.check(import, "Marcar / Desmarcar Todos");
        EXPECT_THAT(descendants<CheckList>(&import).front()->checkedKeys(), ElementsAre(cortejo, cremacao));

        // Given while the window is open and its list still shows 43 as free. Gravar has to look
        // again, and must then refuse 46 along with it.
        db.run("insert into funDescontoComponente (idComponente, idServico, pcrDesconto) values (43, 1, 1)");
        user.click(import, "Gravar");
        EXPECT_EQ(count("funDescontoComponente where idComponente = ?", cortejo), 0);
        db.run("delete from funDescontoComponente where idComponente = ?", cremacao);
        user.click(import, "Gravar");
    })});
    user.menu(form, "Importar Descontos");
    // Two components with four discounts each make 8. The figures are the main component's, 25
    // times the service's key: service 3 has 75.
    EXPECT_EQ(count("funDescontoComponente where idComponente in (43, 46) and pcrDesconto = 25 * idServico"), 8);
}

TEST_F(ComponentDiscounts, OnePlanGoesOnManyComponentsAllOrNone)
{
    user.expect({dialog<TfrmCadDescontoPlanoMultiplo>([&](auto& many) {
        // Five clicks on Gravar bring these in turn, as the service, the components and the
        // discount are filled in one by one; the fourth meets the row added below.
        user.expect({error("Escolha um Serviço"), error("Escolha O(s) Componentes(s)"), error("Informe o Desconto"),
                     error("Já têm desconto para \"Plano Ouro\":\r\rCremação\r\rNada foi gravado."),
                     info("Desconto Incluido")});
        user.click(many, "Gravar");
        user.choose(many, "Serviço", "Plano Ouro");
        user.click(many, "Gravar");
        user.check(many, "Marcar / Desmarcar Todos");
        user.click(many, "Gravar");
        user.type(many, "Desconto ( % )", "3");

        db.run("insert into funDescontoComponente (idComponente, idServico, pcrDesconto) values (43, 3, 1)");
        user.click(many, "Gravar");
        // A refused batch leaves no history either; the table was empty when the test began.
        EXPECT_EQ(count("funComponenteHistorico"), 0);
        db.run("delete from funDescontoComponente where idComponente = ?", cremacao);
        user.click(many, "Gravar");
    })});
    user.menu(form, "Desconto Plano Por Componentes");
    // The deactivated components are not offered, so the total to reach is that of the others.
    EXPECT_EQ(count("funDescontoComponente where idServico = 3"), count("funComponente where not flDesativado"));
    EXPECT_THAT(history(cortejo), ElementsAre("INCLUSÃO DESCONTO: Plano Ouro | Associado | 3,00"));
}

TEST_F(ComponentDiscounts, AGroupHasOneLimitOnAComponent)
{
    auto& limits = user.open("Desconto Por Grupo");
    user.click(limits, "Inclui");
    // The answers to the first four clicks on Grava; the fifth stores the limit and brings no
    // message.
    user.expect({info("Escolha um Grupo!"), info("Escolha um Componente!"), info("não pode ser Negativo!"),
                 error("Tentativa de Inserir falhou!")});
    user.click(limits, "Grava");
    user.choose(limits, "Nome do Grupo", 1);
    user.click(limits, "Grava");
    user.choose(limits, "Componente", cortejo);
    // The smallest step below zero is already refused.
    user.type(limits, "prDesconto", "-0,01");
    user.click(limits, "Grava");
    // Zero is a valid limit. This click fails because group 1 has a limit on this component
    // already; with the other component chosen, the same zero is stored.
    user.type(limits, "prDesconto", "0");
    user.click(limits, "Grava");
    user.choose(limits, "Componente", cremacao);
    user.click(limits, "Grava");
    EXPECT_EQ(count("funDescontoGrupo where idGrupo = 1 and idComponente = 43 and prDesconto = 0"), 1);
}

TEST_F(ComponentDiscounts, LimitsInBulkSkipThoseThatExistAndAreAllOrNone)
{
    auto& limits = user.open("Desconto Por Grupo");
    const auto fill = [&](const QString& type, int key) {
        // type and key are copied, since the handler runs after fill has returned.
        return dialog<TfrmCadMultiploDesconto>([=, this](auto& many) {
            user.expect({info("Escolha um Tipo!"), info("Nenhum Registro"), error("Tentativa de Inserir falhou!"),
                         info("Itens Salvo com Sucesso")});
            // Each click on Gravar finds the window one step further: a type without a key, a key
            // with nothing ticked, then the provoked failure and the success.
            user.choose(many, "Tipo", type);
            user.click(many, "Gravar");
            user.choose(many, "cbbTipo", key);
            user.click(many, "Gravar");
            user.check(many, "Marcar / Desmar Todos");
            // Counted before failStatement, because the count is a statement itself and would use
            // up one of the three.
            const int before = count("funDescontoGrupo");
            failStatement(3);
            user.click(many, "Gravar");
            EXPECT_EQ(count("funDescontoGrupo"), before);
            user.click(many, "Gravar");
        });
    };
    // The first batch gives every group a limit on tanatopraxia, group 3 included, so the second
    // has to pass over that component.
    user.expect({fill("Componente", tanatopraxia), fill("Grupo", 3)});
    user.click(limits, "Multiplo");
    user.click(limits, "Multiplo");
    // The totals include limits that stood before the batches: each pair of group and component is
    // there once, whether old or new.
    EXPECT_EQ(count("funDescontoGrupo where idComponente = ?", tanatopraxia), count("segGrupo"));
    EXPECT_EQ(count("funDescontoGrupo where idGrupo = 3"), count("funComponente where not flDesativado"));
    user.search(limits, "Nome do Componente", "a");
    EXPECT_EQ(user.grid(limits).count(), 30);
}

/// The list leaves out the limits that were there when the type was chosen; one given since, by another window or
/// another workstation, is read again under the component's lock and refuses the batch in words that name it.
TEST_F(ComponentDiscounts, ALimitGivenSinceTheListWasReadRefusesTheBatchAndIsNamed)
{
    auto& limits = user.open("Desconto Por Grupo");
    const auto workstation = otherWorkstation();
    // The names are trimmed, as the messages show them without the column's trailing blanks.
    const QString name =
        db.value("select trim(nmComponente) from vwComponente where idComponente = ?", tanatopraxia).text();
    const QString group = db.value("select trim(nmGrupo) from segGrupo where idGrupo = 3").text();
    user.expect({dialog<TfrmCadMultiploDesconto>([&](auto& many) {
        user.choose(many, "Tipo", "Grupo");
        user.choose(many, "cbbTipo", 3);
        user.check(many, "Marcar / Desmar Todos");
        user.type(many, "Desconto(%)", "5");
        // Comes after the ticking, so the window still holds this component as free when Gravar is
        // clicked.
        workstation->run("insert into funDescontoGrupo (idGrupo, idComponente, prDesconto) values (3, ?, 1)",
                         tanatopraxia);
        // Taken after the other workstation's row, so the refused batch must leave the figure as
        // it is.
        const int before = count("funDescontoGrupo");
        user.expect({error("Já têm limite de desconto para \"" + group + "\":\r\r" + name + "\r\rNada foi gravado.")});
        user.click(many, "Gravar");
        EXPECT_EQ(count("funDescontoGrupo"), before);
        EXPECT_TRUE(many.isVisible());

        // The same for the groups of one component.
        user.choose(many, "Tipo", "Componente");
        // Choosing again reads the list anew, so it leaves out group 3, which now has a limit on
        // this component.
        user.choose(many, "cbbTipo", tanatopraxia);
        user.check(many, "Marcar / Desmar Todos");
        // The first group still without a limit on the component, and so one that the list has
        // just offered and ticked.
        const int first = db.value("select min(idGrupo) from segGrupo G where not exists (select from funDescontoGrupo "
                                   "where idGrupo = G.idGrupo and idComponente = ?)",
                                   tanatopraxia)
                              .integer();
        workstation->run("insert into funDescontoGrupo (idGrupo, idComponente, prDesconto) values (?, ?, 1)", first,
                         tanatopraxia);
        const QString firstGroup = db.value("select trim(nmGrupo) from segGrupo where idGrupo = ?", first).text();
        user.expect({error("Já têm limite de desconto para \"" + name + "\":\r\r" + firstGroup + "\r\rNada foi")});
        user.click(many, "Gravar");
        // The one row more is the other workstation's; the batch has added none.
        EXPECT_EQ(count("funDescontoGrupo"), before + 1);
        many.reject();
    })});
    user.click(limits, "Multiplo");
}

/// The limits are stored before the list is read again: a list that cannot be read then is told after them.
TEST_F(ComponentDiscounts, LimitsInBulkStoredBeforeTheListFailsToReloadAreToldAsStored)
{
    auto& limits = user.open("Desconto Por Grupo");
    user.expect({dialog<TfrmCadMultiploDesconto>([this](auto& many) {
                     user.choose(many, "Tipo", "Grupo");
                     user.choose(many, "cbbTipo", 3);
                     user.check(many, "Marcar / Desmar Todos");
                     user.type(many, "Desconto(%)", "5");
                     // Text from the query that reads the limits' list again. Since the failure
                     // waits for the commit, the limits are stored, the success is told first, and
                     // the error that follows has to say that the change was kept.
                     failStatementAfterCommitWith("join segGrupo G on G.idGrupo = D.idGrupo");
                     user.expect({info("Itens Salvo com Sucesso")});
                     user.click(many, "Gravar");
                 }),
                 error("A alteração foi gravada.\r\rPorém, não foi possível concluir a operação:\rfalha provocada")});
    user.click(limits, "Multiplo");
    // Makes sure that the failure did strike: a text that no longer matched the query would leave
    // it waiting.
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(count("funDescontoGrupo where idGrupo = 3 and prDesconto = 5"),
              count("funComponente where not flDesativado"));
}

TEST_F(ComponentDiscounts, AnAgreementPeriodIsFoundExactlyAndNeverRepeated)
{
    // A period that contains a 2, so that a search for "2" by part of the number would find two
    // rows.
    db.run("insert into funDescontoAcordoOS (nnPeriodoDivida) values (12)");
    auto& periods = user.open("Desconto Acordos OS");
    user.search(periods, "Período(Anos)", "2");
    EXPECT_THAT(user.grid(periods).rows().integers("nnPeriodoDivida"), ElementsAre(2));
    user.click(periods, "Altera");
    // Another row has the period 3 already. The window stays in editing after the error, so 7 can
    // be typed straight over it.
    user.type(periods, "Período (Ano)", "3");
    user.expect({error("Tentativa de Alterar falhou!")});
    user.click(periods, "Grava");
    user.type(periods, "Período (Ano)", "7");
    user.click(periods, "Grava");
    // Only the period has changed: the minimum of 730 days, 2 × 365, is not worked out again for 7
    // years.
    EXPECT_EQ(count("funDescontoAcordoOS where nnPeriodoDivida = 7 and qtdDiasMinimo = 730 and prDesconto = 20"), 1);
}
