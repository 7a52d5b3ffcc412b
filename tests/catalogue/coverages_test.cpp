/*
 * Drives the coverage registry, the chooser of services and the read-only view as a user would,
 * then checks the rows in the database and what the grids show. Answers to dialogs and messages
 * are queued with user.expect before the click that raises them, in the order in which they will
 * appear. A second connection plays another workstation, so that a page can be made older than the
 * tables, and statements can be made to fail to see what is rolled back. The order of steps is
 * therefore part of each test: what is stored before a page is opened is on it, what is stored
 * afterwards is not.
 */
#include "catalogue/coverages/ufrmCadCoberturaPlano.h"
#include "catalogue/coverages/ufrmCobertura.h"
#include "catalogue/coverages/ufrmSelecionaServico.h"
#include "support/FormTest.h"

using Coverages = FormTest;

TEST_F(Coverages, ServicesAreAddedAllOrNoneAndNeverOfferedTwice)
{
    auto& form = user.open<TfrmCadCoberturaPlano>("Coberturas dos Serviços");
    user.click(form, "Inclui");
    user.type(form, "Nome da Cobertura", "Traslado");
    user.click(form, "Grava");
    // Queries the table anew at each call, with the key that the form has by then.
    const auto linked = [&] { return count("funServicoCobertura where idCobertura = ?", form.ChaveID); };
    const int inGroup = count("cntServico where flAtivo and idGrupoServico = 2");

    // Builds the answer to one opening of the chooser: OK with nothing marked is refused, then
    // group 2 is marked whole and confirmed. The number is captured by value because the inner
    // lambda runs later, when the dialog opens and this call has long returned.
    const auto addGroup = [&](int failingStatement) {
        return dialog<TfrmSelecionaServico>([&, failingStatement](auto& chooser) {
            user.expect({error("Selecione pelo menos um serviço na lista.")});
            user.click(chooser, "OK");
            user.choose(chooser, "Grupo de serviços", 2);
            user.click(chooser, "Marcar todos");
            // Armed just before the confirming OK, so that the count concerns what the save runs
            // and not what the chooser read to fill its list.
            if (failingStatement > 0)
                failStatement(failingStatement);
            user.click(chooser, "OK");
        });
    };
    // The third statement fails, so whatever the earlier ones linked has to be undone with it: the
    // count must be 0, not a part of the group.
    user.expect({addGroup(3), error("falha provocada")});
    user.click(form, "Adicionar Serviço");
    EXPECT_EQ(linked(), 0);

    // Two answers for the two clicks below. The first links the whole group; the second opens the
    // chooser again just to see that it now offers the active services less that group.
    user.expect({addGroup(0), dialog<TfrmSelecionaServico>([&](auto& chooser) {
                     EXPECT_EQ(user.grid(chooser).count(), count("cntServico where flAtivo") - inGroup);
                     chooser.reject();
                 })});
    user.click(form, "Adicionar Serviço");
    user.click(form, "Adicionar Serviço");
    EXPECT_EQ(linked(), inGroup);

    // The error answers the click with nothing ticked; the question and the message answer the
    // second click, which removes service 1751 alone.
    user.expect({error("Selecione os serviços a serem removidos."), yes("Deseja realmente remover os serviços"),
                 info("Serviços removidos com sucesso!")});
    user.click(form, "Remover Serviço");
    user.tick(user.grid(form), "idServico", 1751);
    user.click(form, "Remover Serviço");
    EXPECT_EQ(linked(), inGroup - 1);
}

TEST_F(Coverages, ViewShowsThoseOfThePlansOnceAndWhole)
{
    const Record order = db.first("select idOS, idContrato from funOS where idContrato is not null order by idOS");
    db.run("delete from funCoberturaPlano");
    // The first remark is 22 times 11 characters, 242 in all, long enough to need several lines;
    // the second is short, to compare heights.
    db.run(R"(insert into funCoberturaPlano values
              (1, 'Urna', repeat('em madeira ', 22)), (2, 'Velório', 'Por 12 horas'), (3, 'Do seguro', ''))");
    // Coverage 1 is linked to services 1 and 2, both in the contract, so joining without care
    // would show it twice. Coverage 3 hangs on service 8 alone and is not among the two expected.
    db.run("insert into funServicoCobertura (idServico, idCobertura) values (1, 1), (2, 1), (2, 2), (8, 3)");
    db.run("insert into cntServicoContrato (idContrato, idServico) select ?, unnest('{1,2,8}'::int[])",
           order["idContrato"]);

    user.expect({dialog<TfrmCobertura>([](auto& view) {
        const auto items = descendants<TfrmCobertura_Item>(&view);
        // Closed before the checks: a failing ASSERT_EQ leaves the lambda at once, and the modal
        // dialog would stay open.
        view.reject();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]->lblNmCobertura->text(), "Urna");
        const QLabel* longText = items[0]->lblDsObservacao;
        // A label lower than the height its text needs at its width would cut the remark off.
        EXPECT_GE(longText->height(), longText->heightForWidth(longText->width()));
        EXPECT_GT(items[0]->height(), items[1]->height());
    })});
    TfrmCobertura(order.integer("idOS")).ShowModal();
}

/// The page's list may be older than what is stored: a service that another workstation linked meanwhile is still
/// offered, and is linked once; one that it removed meanwhile is removed without a word.
TEST_F(Coverages, AServiceLinkedMeanwhileByAnotherWorkstationIsLinkedOnce)
{
    auto& form = user.open<TfrmCadCoberturaPlano>("Coberturas dos Serviços");
    user.click(form, "Inclui");
    user.type(form, "Nome da Cobertura", "Traslado");
    user.click(form, "Grava");
    const int coverage = form.ChaveID;
    const auto linked = [&](int service) {
        return count("funServicoCobertura where idCobertura = ? and idServico = ?", coverage, service);
    };
    // Two active services of the group besides 1751, in key order, with names trimmed as the
    // messages quote them.
    const Rows others = db.query("select idServico, trim(dsServico) as dsServico from cntServico "
                                 "where flAtivo and idGrupoServico = 2 and idServico <> 1751 "
                                 "order by idServico limit 2");
    const int first = others[0].integer("idServico"), second = others[1].integer("idServico");
    const QString corpoPresente = db.value("select trim(dsServico) from cntServico where idServico = 1751").text();
    const auto choose = [&](const QList<int>& services) {
        return dialog<TfrmSelecionaServico>([&, services](auto& chooser) {
            user.choose(chooser, "Grupo de serviços", 2);
            for (const int service : services)
                user.tick(user.grid(chooser), "idServico", service);
            user.click(chooser, "OK");
        });
    };
    const auto workstation = otherWorkstation();
    // Shown while the coverage has no service, so the link inserted next is unknown to the page.
    user.page(form, "Serviços");

    // Chosen by itself, it is refused in words that say so, and the list shows it.
    workstation->run("insert into funServicoCobertura (idServico, idCobertura) values (1751, ?)", coverage);
    user.expect({choose({1751}), info('"' + corpoPresente + "\" já consta desta lista")});
    user.click(form, "Adicionar Serviço");
    EXPECT_EQ(linked(1751), 1);
    EXPECT_EQ(user.grid(form).rows().integers("idServico"), QList<int>({1751}));

    // With others, it is left out and named, and the rest is linked.
    workstation->run("insert into funServicoCobertura (idServico, idCobertura) values (?, ?)", first, coverage);
    // The first is already linked by the other workstation and the second is new: one refusal must
    // not hold back the other.
    user.expect({
        choose({first, second}),
        info('"' + others[0].text("dsServico") + "\" já consta desta lista"),
    });
    user.click(form, "Adicionar Serviço");
    EXPECT_EQ(linked(first), 1);
    EXPECT_EQ(linked(second), 1);

    // One removed meanwhile is gone as the user wanted: the others go, and nothing is said of it.
    user.tick(user.grid(form), "idServico", 1751);
    user.tick(user.grid(form), "idServico", second);
    // Deleted after the ticks were set, so the grid still hands 1751 to the removal.
    workstation->run("delete from funServicoCobertura where idCobertura = ? and idServico = 1751", coverage);
    user.expect({yes("Deseja realmente remover os serviços selecionados?"), info("Serviços removidos com sucesso!")});
    user.click(form, "Remover Serviço");
    // Of the three links, the workstation took 1751 and the user the second, which leaves the
    // first.
    EXPECT_EQ(count("funServicoCobertura where idCobertura = ?", coverage), 1);
    EXPECT_EQ(user.grid(form).rows().integers("idServico"), QList<int>({first}));
}

/// A removal that finds every chosen service gone by then writes nothing, and so is not told as stored when the list
/// cannot be read again after it.
TEST_F(Coverages, ARemovalThatFindsItAllGoneIsNotToldAsStored)
{
    auto& form = user.open<TfrmCadCoberturaPlano>("Coberturas dos Serviços");
    user.click(form, "Inclui");
    user.type(form, "Nome da Cobertura", "Traslado");
    user.click(form, "Grava");
    const int coverage = form.ChaveID;
    const auto workstation = otherWorkstation();
    workstation->run("insert into funServicoCobertura (idServico, idCobertura) values (1751, ?)", coverage);
    user.page(form, "Serviços");
    // The rest depends on this row being listed, so the test stops here if it is not.
    ASSERT_EQ(user.grid(form).rows().integers("idServico"), QList<int>({1751}));

    user.tick(user.grid(form), "idServico", 1751);
    workstation->run("delete from funServicoCobertura where idCobertura = ?", coverage);
    // Chosen by its text, so that the removal itself goes through and the reading of the list
    // after it fails. Armed earlier, it would hit the first showing of the page.
    failStatementWith("join cntServico S on S.idServico = SC.idServico");
    user.expect({yes("Deseja realmente remover os serviços selecionados?"), info("Serviços removidos com sucesso!"),
                 error("ACONTECEU UM ERRO: \rfalha provocada")});
    user.click(form, "Remover Serviço");
    // Proves that a statement with that text was really met.
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(count("funServicoCobertura where idCobertura = ?", coverage), 0);
}
