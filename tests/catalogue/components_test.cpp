/*
 * Drives the component form as a user would and then checks the database rows, the history texts
 * and the stored picture files. Answers to dialogs and messages are queued with user.expect before
 * the click that raises them, and they are listed in the order in which they come up. Several
 * tests make a statement, a constraint or the file store fail once, then repeat the same click, so
 * that one final count proves both that the failure left nothing and that the retry worked.
 */
#include "ComponentTest.h"
#include "catalogue/components/ufrmCadComponenteMultiplo.h"
#include "catalogue/components/ufrmCadSubComponente.h"
#include "catalogue/components/ufrmDuplicarComponente.h"
#include "catalogue/components/ufrmEscolherServicoDesconto.h"
#include "catalogue/components/ufrmHistoricoComponente.h"
#include "catalogue/components/ufrmImportaSubComponentes.h"
#include "catalogue/components/ufrmIncluirImagemComponente.h"
#include "platform/values/files.h"
#include "support/outside.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Adds ready-made answers for the two dialogs that several tests have to fill in on their way to
// something else.
class Components : public ComponentTest {
protected:
    // Answers the duplication dialog by first saving with only the type chosen, which must be
    // refused, and then with the key as well. Every test that uses it therefore checks the
    // mandatory field too.
    Answer duplicateFor(const QString& type, int key)
    {
        // The arguments are captured by value because the answer runs only after this function has
        // returned, when the dialog opens.
        return dialog<TfrmDuplicarComponente>([=, this](auto& chooser) {
            user.choose(chooser, "Tipo", type);
            user.expect({error("O Serviço ou Item é Obrigatório!")});
            user.click(chooser, "Gravar");
            user.choose(chooser, "Serviço/Item", key);
            user.click(chooser, "Gravar");
        });
    }

    // Fills in the picture dialog for branch 1 with a valid sample file, leaving the order number
    // to the caller. The file is picked through the button beside the field, so the answer for the
    // file window has to be queued before that click.
    Answer picture(int order)
    {
        return dialog<TfrmIncluirImagemComponente>([=, this](auto& chooser) {
            user.type(chooser, "Nº de ordem", QString::number(order));
            user.choose(chooser, "Filial", 1);
            user.expect({file(fileWith("salão.png", samplePicture()))});
            user.clickBeside(chooser, "Arquivo");
            user.click(chooser, "OK");
        });
    }
};

TEST_F(Components, ListsThirtyActiveOnesSearchesAllAndPrintsWhatIsListed)
{
    // One row more than the list shows without a search: 30 are listed at first, while the search
    // for the service finds all 31. The later search by item finds none, because the same text
    // belongs to a service.
    db.run("insert into funComponente (idServico) select 50 from generate_series(1, 31)");
    Grid& list = user.grid(form, "dbg");
    EXPECT_EQ(list.count(), 30);
    user.search(form, "Serviço", "transmissão");
    EXPECT_EQ(list.count(), 31);
    user.search(form, "Item", "transmissão");
    EXPECT_EQ(list.count(), 0);
    // The match is an inactive component, so it stays hidden until "Somente Ativos" is unticked
    // and the search is run again. That leaves a single row, which is why the printed total below
    // is 1.
    user.search(form, "Items e Serviços", "Carro de Som");
    EXPECT_EQ(list.count(), 0);
    user.check(form, "Somente Ativos", false);
    user.click(form, "Localizar");

    // Filled in while the print click is handled, so it can be read only after that click.
    QString text;
    user.expect({preview("Componentes.fr3", text)});
    user.click(form, "Imprimir");
    EXPECT_THAT(text, testing::AllOf(HasText("Anúncio em Carro de Som"), HasText("120,00"), HasText("componentes: 1")));
}

TEST_F(Components, ANewOneChecksItsLimitsAndAServiceIsNeverAnOrderItem)
{
    user.click(form, "Inclui");
    user.expect({error("O Item/Serviço é Obrigatório")});
    user.click(form, "Grava");
    // Ticked before the type is chosen, to prove that switching to a service both disables the box
    // and saves it as false.
    user.check(form, "Deve Aparecer na OS");
    user.choose(form, "Tipo", "Serviço");
    EXPECT_FALSE(user.canUse(form, "Deve Aparecer na OS"));
    user.choose(form, "Componente", serviceWithoutComponent);
    user.check(form, "Único");
    user.check(form, "Limita Translado");
    // One pair for each limit rule: -1 to 5 has a negative start, 3 to 0 has an end that counts as
    // missing, and 5 to 3 runs backwards. All three leave the form in editing, so the next pair
    // can be typed straight away.
    for (const auto& [from, to, message] : {std::tuple{"-1", "5", "não pode ser Negativo!"},
                                            {"3", "0", "\"Até\" é Obrigatório!"},
                                            {"5", "3", "Não pode Ser Menor que o Valor"}}) {
        user.type(form, "Limite De", from);
        user.type(form, "Até", to);
        user.expect({error(message)});
        user.click(form, "Grava");
    }
    // Only the start is typed again. The end still holds 3 from the last refused pair, so the
    // saved range is 0 to 3, which also shows that zero is a valid start.
    user.type(form, "Limite De", "0");
    user.click(form, "Grava");

    EXPECT_EQ(count("funComponente where idServico = 50 and flUnico and not flItemOS and nnQtdDe = 0 and nnQtdAte = 3"),
              1);
    EXPECT_THAT(history(form.ChaveID), ElementsAre("Novo Componente Criado"));
    EXPECT_EQ(user.read(form, "Único"), "Marcado");
}

TEST_F(Components, HistoryTellsWhatEachSuccessfulSaveChanged)
{
    form.Localiza(traslado);
    user.click(form, "Altera");
    EXPECT_FALSE(user.find<KeyedCombo>(form, "cmbComponente").isEnabled());
    // Saving without a change still writes a history entry, the first of the two expected below.
    user.click(form, "Grava");

    user.click(form, "Altera");
    user.check(form, "Desativado");
    user.check(form, "Limita Translado", false);
    // Makes the update fail for the first click only; the form keeps the edits, and the second
    // click saves them. The failed try must not add a history entry of its own.
    failStatementWith("SPUfunComponente(");
    user.expect({error("Aconteceu um erro ao tentar gravar")});
    user.click(form, "Grava");
    user.click(form, "Grava");
    // Unticking the limit clears both ends to null in the table, whereas the history text reports
    // the same change as going from 1 and 3000 to 0.
    EXPECT_EQ(count("funComponente where idComponente = ? and nnQtdDe is null and nnQtdAte is null", traslado), 1);

    user.expect({dialog<TfrmHistoricoComponente>([&](auto& viewer) {
        EXPECT_TRUE(user.sees(viewer, "TRASLADO RODOVIÁRIO"));
        EXPECT_THAT(user.grid(viewer).rows().texts("dsHistorico"),
                    ElementsAre("Não foram detectadas informações alteradas.",
                                "Alterações: Desativado de: Desmarcado para: Marcado. "
                                "Limita Translado de: Marcado para: Desmarcado. "
                                "Limite Inicial Translado de: 1 para: 0. Limite Final Translado de: 3000 para: 0."));
        viewer.reject();
    })});
    user.menu(form, "Histórico");
}

TEST_F(Components, KeepsItsOwnServiceOrItemThatIsNoLongerOffered)
{
    const int urn = db.value("select min(idComponente) from funComponente where flItemOS").integer();
    // Takes the service and the items out of what the form offers, while components that already
    // use them remain.
    db.run("update cntServico set flAtivo = false where idServico = 1763");
    db.run("delete from estGrupoTipoItem");
    // Casting the whole row to text compares every column at once, so a save that quietly altered
    // any of them would be noticed.
    const auto stored = [](int key) {
        return db.value("select C::text from funComponente C where idComponente = ?", key);
    };

    for (const int key : {1763, urn}) {
        const Value before = stored(key);
        form.Localiza(key);
        user.click(form, "Altera");
        // Switches to the type the component does not have, which empties the choice and makes
        // saving fail. Going back to its own type must bring the old choice back, although it is
        // no longer on offer to others.
        user.choose(form, "Tipo", key == urn ? "Serviço" : "Item");
        user.expect({error("O Item/Serviço é Obrigatório")});
        user.click(form, "Grava");
        user.choose(form, "Tipo", key == urn ? "Item" : "Serviço");
        user.click(form, "Grava");
        EXPECT_EQ(stored(key), before);
    }
    // The loop ended on the urn, so this counts the entries offered for an item whose groups are
    // all gone.
    EXPECT_EQ(user.find<KeyedCombo>(form, "Componente").count(), 2);
}

TEST_F(Components, ASubComponentPassesFiveChecksInOrder)
{
    QWidget& page = openPage(cremacao, "SubComponentes");
    user.expect({dialog<TfrmCadSubComponente>([&](auto& link) {
        // Queues the message and then clicks, so each call stands for one failed save. The dialog
        // stays open with its values, and each step below corrects just the field that the last
        // message complained about.
        const auto refused = [&](const QString& message) {
            user.expect({error(message)});
            user.click(link, "Gravar");
        };
        user.choose(link, "Grupo", "Homenagens");
        user.check(link, "Lançamento Automático na OS");
        refused("O SubComponente é Obrigatório");
        user.choose(link, "Sub Componente", cortejo);
        refused("A Qtd. é Obrigatória");
        user.type(link, "Quantidade", "2");
        refused("ele deve ser obrigatório.");
        // A group and automatic launching exclude each other here unless the part is mandatory;
        // dropping the group lets the checks go on to the automatic quantity. There 3 is refused
        // against a quantity of 2, while an equal 2 passes.
        user.choose(link, "Grupo", "--INDEFINIDO");
        refused("a Qtd Automática deve ser Informada.");
        user.type(link, "Quantidade Automática", "3");
        refused("A Qtd Automática está Maior");
        user.type(link, "Quantidade Automática", "2");

        // The link and its history entry are saved together: when the history insert fails, the
        // link must go too. The single grid row after the second click proves it.
        failStatementWith("SPIfunComponenteHistorico");
        user.expect({info("Erro Ao Salvar Sub Componente"), info("Sub Componente Salvo com Sucesso")});
        user.click(link, "Gravar");
        user.click(link, "Gravar");
    })});
    user.click(page, "Incluir");
    // An assertion that stops the test, since the removal below needs a row to select.
    ASSERT_EQ(user.grid(page).count(), 1);
    EXPECT_EQ(count("funSubComponente where idComponente = 43 and idGrupoComponente is null and nnQtdAutomatico = 2"),
              1);

    user.grid(page).selectFirst();
    user.expect({yes("Deseja realmente remover o Sub Componente Cortejo Fúnebre ?"), info("Removido com Sucesso!")});
    user.click(page, "Excluir");
    EXPECT_THAT(history(cremacao),
                ElementsAre("INCLUSÃO SUB-COMPONENTE: Cortejo Fúnebre", "EXCLUSÃO SUB-COMPONENTE: Cortejo Fúnebre"));
}

TEST_F(Components, ImportCopiesEachNewSettingOnceAndAllOrNothing)
{
    db.run("delete from funSubComponente");
    // Components 22 and 23 both offer part 46 without a group, and 24 offers it in group 3, so two
    // distinct links should arrive. Part 45 is already on component 43 with quantity 9 and must
    // not be added again, nor may 43 become a part of itself.
    db.run(R"(insert into funSubComponente (idComponente, idSubComponente, idGrupoComponente, qtSubComponente,
                                            flLancamentoAutomatico, nnQtdAutomatico)
              values (22, 46, null, 1, true, 1), (23, 46, null, 1, false, null), (24, 46, 3, 1, false, null),
                     (22, 45, null, 1, false, null), (43, 45, null, 9, false, null),
                     (22, 49, null, 1, false, null), (22, 43, null, 1, false, null))");
    QWidget& page = openPage(cremacao, "SubComponentes");
    user.expect({dialog<TfrmImportaSubComponentes>([&](auto& chooser) {
        user.expect({info("Selecione pelo menos um Componente"), error("Erro Ao Gerar a Importação"),
                     info("Importação Finalizada com Sucesso!")});
        user.click(chooser, "Importar");
        user.choose(chooser, "Filtrar componente", funeralFamiliar);
        EXPECT_EQ(user.grid(chooser).count(), 2);
        // Key 0 lifts the filter, so that ticking everything also covers the grouped link of
        // component 24.
        user.choose(chooser, "Filtrar componente", 0);
        user.check(chooser, "Marcar/Desmarcar todos");
        failStatementWith("SPIfunComponenteHistorico");
        user.click(chooser, "Importar");
        // The one row is the link that existed beforehand; the failed import has added nothing.
        EXPECT_EQ(count("funSubComponente where idComponente = ?", cremacao), 1);
        user.click(chooser, "Importar");
    })});
    user.click(page, "Importar de Pacotes");

    const Rows& links = user.grid(page).rows();
    EXPECT_THAT(links.texts("Componente"), ElementsAre("Cortejo Fúnebre", "Cortejo Fúnebre", "Serviço de Copa"));
    EXPECT_THAT(links.texts("nmGrupoComponente"), ElementsAre("Homenagens", "", ""));
    // The row of component 22 launches automatically, yet no link may read as automatic after the
    // import.
    EXPECT_THAT(links.texts("Automatico"), testing::Each("NÃO"));
    EXPECT_EQ(history(cremacao), QStringList(2, "INCLUSÃO SUB-COMPONENTE IMPORTAÇÃO: Cortejo Fúnebre"));
}

TEST_F(Components, ACopyTakesRulesPartsDiscountsAndLimitsButNoPicture)
{
    db.run("update funComponente set qtdTempoExecucao = 7 where idComponente = 23");
    db.run("insert into funSegundoComponente (idComponente, idSegundoComponente, prDesconto) values (23, 1751, 5)");
    db.run(R"(insert into funComponenteDescontoParceiro (idComponente, idEmpresaParceiro, prDesconto)
              select 23, min(idParceira), 8 from funEmpresaParceira)");
    QWidget& pictures = openPage(funeralOuro, "Imagens");
    user.expect({picture(9)});
    user.click(pictures, "Incluir");

    user.expect({duplicateFor("Serviço", serviceWithoutComponent), info("Componente Duplicado com Sucesso!")});
    user.menu(form, "Duplicar");
    EXPECT_THAT(user.read(form, "Componente"), HasText("Transmissão do Velório"));

    // Pairs each table with the column that has to differ between source and copy: the chosen
    // service for the component itself, the row's own key for the others. The names are in lower
    // case because the database folds unquoted column names that way and the JSON keys follow it.
    for (const auto& [table, key] : {std::pair{"funComponente", "idservico"},
                                     {"funSubComponente", "idchavesubcomponente"},
                                     {"funDescontoComponente", "iddescontocomponente"},
                                     {"funSegundoComponente", "idchavesegundocomponente"},
                                     {"funComponenteDescontoParceiro", "iddescontoparceiro"},
                                     {"funDescontoGrupo", "idgrupodesconto"}}) {
        // Turns each row into JSON without the owner and the excluded column, then sorts the
        // texts, so two owners can be compared whatever order their rows were inserted in.
        const auto rowsOf = [table = table, key = key](int owner) {
            return db
                .query(
                    "select (to_jsonb(T) - 'idcomponente' - ?::text)::text as r from ? T where idComponente = ? order by 1",
                    key, Sql::name(table), owner)
                .texts("r");
        };
        // Without this check a table with no rows for the source would count as copied correctly.
        EXPECT_FALSE(rowsOf(funeralOuro).isEmpty()) << table;
        EXPECT_EQ(rowsOf(form.ChaveID), rowsOf(funeralOuro)) << table;
    }
    EXPECT_EQ(count("funImagemComponente where idComponente = ?", form.ChaveID), 0);
}

TEST_F(Components, ACopyThatFailsLeavesNothingAndStaysOnTheSource)
{
    const int before = count("funComponente");
    // Lets the copy fail at its discounts, after work on the new component has begun. With "not
    // valid" the existing rows are not tested, but new ones are.
    db.run("alter table funDescontoComponente add check (idComponente < 100) not valid");
    openPage(funeralOuro, "Componente");
    user.expect({duplicateFor("Itens", 1), error("Tentativa de Inserir falhou!")});
    user.menu(form, "Duplicar");
    EXPECT_EQ(form.ChaveID, funeralOuro);
    EXPECT_EQ(count("funComponente"), before);

    user.click(form, "Altera");
    // Duplicating needs a saved, selected record: the first message comes while editing, the
    // second after a search that finds nothing has left the form without one.
    user.expect({info("Grave ou cancele"), info("Nenhum registro selecionado.")});
    user.menu(form, "Duplicar");
    user.click(form, "Cancela");
    user.search(form, "", "nada disso");
    user.menu(form, "Duplicar");
}

TEST_F(Components, ManyAreMadeAllOrNone)
{
    const int last = db.value("select max(idComponente) from funComponente").integer();
    user.expect({dialog<TfrmCadComponenteMultiplo>([&](auto& many) {
        user.choose(many, "Tipo", "Itens");
        user.tick(user.grid(many), "chave", 1);
        user.tick(user.grid(many), "chave", 2);
        user.check(many, "Deve Aparecer na OS");
        user.check(many, "Não Utilizar em OS Particular");
        // A unique index on a constant allows a single row with both flags set, so the second of
        // the two new components breaks it and the first must be undone as well. Dropping the
        // index lets the same open dialog save both.
        db.run("create unique index onlyOne on funComponente ((true)) where flPlano and flItemOS");
        user.expect({error("ERRO: "), info("Cadastros Finalizados com Sucesso!")});
        user.click(many, "Gravar");
        db.run("drop index onlyOne");
        user.click(many, "Gravar");
    })});
    user.menu(form, "Múltiplo");
    // Counting everything above the old highest key would reveal a leftover from the failed
    // attempt; the next count confirms that both ticks reached both rows.
    EXPECT_EQ(count("funComponente where idComponente > ?", last), 2);
    EXPECT_EQ(count("funComponente where idComponente > ? and idItem in (1, 2) and flItemOS and flPlano", last), 2);
}

TEST_F(Components, APictureTakesAFreePlaceInItsBranch)
{
    QWidget& page = openPage(cremacao, "Imagens");
    const auto workstation = otherWorkstation();
    user.expect({dialog<TfrmIncluirImagemComponente>([&](auto& chooser) {
                     // The four clicks on OK meet these messages in turn, each after one more
                     // field has been filled in. Order 2 is taken in the branch, and the dialog
                     // then puts the free number 4 in the field.
                     user.expect({info("deve ser mairo que zero."), info("Selecione uma filial."),
                                  info("Selecione o arquivo"), info("com o número de ordem 2 para a filial \"")});
                     user.click(chooser, "OK");
                     user.type(chooser, "Nº de ordem", "2");
                     user.click(chooser, "OK");
                     user.choose(chooser, "Filial", 1);
                     user.click(chooser, "OK");
                     user.type(chooser, "Arquivo", fileWith("a.png", samplePicture()));
                     user.click(chooser, "OK");
                     EXPECT_EQ(user.read(chooser, "Nº de ordem"), "4");
                     user.click(chooser, "OK");
                     // Runs after the dialog has accepted 4 but before the form saves, so the
                     // number is taken in between. The form has to check again and must leave
                     // neither a row nor a stored file.
                     workstation->run("update funImagemComponente set nrOrdem = 4 where idFilial = 1 and nrOrdem = 3");
                 }),
                 info("Já existe uma imagem cadastrada com o número de ordem 4 para a filial \"FORTALEZA\".\r\r"
                      "Nada foi gravado. Inclua a imagem de novo com outro número de ordem.")});
    user.click(page, "Incluir");
    EXPECT_EQ(user.grid(page).count(), 0);
    EXPECT_THAT(storedObjects(), IsEmpty());

    user.expect({picture(5)});
    user.click(page, "Incluir");
    EXPECT_THAT(storedObjects(),
                testing::Contains("exequor-componentes/" + user.grid(page).rows().first().text("dsUrl")));

    user.expect({dialog<TfrmIncluirImagemComponente>([&](auto& chooser) {
        user.type(chooser, "Nº de ordem", "6");
        user.choose(chooser, "Filial", 1);
        // A bare name that no step here has created is enough, because the branch already has its
        // picture and OK is refused for that reason. Order 6 is used so that the number is not the
        // cause.
        user.type(chooser, "Arquivo", "b.png");
        user.expect({info("para este componente nesta filial.")});
        user.click(chooser, "OK");
        chooser.reject();
    })});
    user.click(page, "Incluir");
}

/// The dialog looked when its OK was clicked: a picture that another workstation gave the branch since is refused
/// under the component's lock, before the file is sent to the store, and nothing is left there.
TEST_F(Components, APictureGivenToTheBranchMeanwhileIsRefusedBeforeItsFileIsStored)
{
    QWidget& page = openPage(cremacao, "Imagens");
    const auto workstation = otherWorkstation();
    user.expect({dialog<TfrmIncluirImagemComponente>([&](auto& chooser) {
                     user.type(chooser, "Nº de ordem", "7");
                     user.choose(chooser, "Filial", 1);
                     user.type(chooser, "Arquivo", fileWith("a.png", samplePicture()));
                     user.click(chooser, "OK");
                     // Order 8 differs from the 7 typed above, so the refusal can only come from
                     // the branch already having a picture for this component.
                     workstation->run("insert into funImagemComponente (idComponente, idFilial, nrOrdem, nmArquivo, "
                                      "dsUrl) values (?, 1, 8, 'b.png', 'b.png')",
                                      cremacao);
                 }),
                 info("Já existe uma imagem cadastrada para este componente nesta filial.")});
    user.click(page, "Incluir");
    EXPECT_THAT(storedObjects(), IsEmpty());
    // The row counted is the one from the other workstation.
    EXPECT_EQ(count("funImagemComponente where idComponente = ?", cremacao), 1);
}

TEST_F(Components, APictureIsDownloadedIntoTheChosenFolderAndDeletedWithItsFile)
{
    const QTemporaryDir downloads;
    // The stored name points outside the folder; the download must keep just its last part and
    // write sala.png inside the chosen one.
    db.run("update funImagemComponente set nmArquivo = '../sala.png', dsUrl = 'a.png' where idComponente = 31");
    QWidget& page = openPage(salaSerenidade, "Imagens");
    Grid& list = user.grid(page);
    list.selectFirst();
    // Nothing is stored under this name yet, so the download fails, and it must not leave an empty
    // file behind.
    user.expect({file(downloads.path()), error("ERRO: ")});
    user.doubleClick(list);
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());

    storeObject("exequor-componentes/a.png", "foto");
    user.expect({file(downloads.path()), info("Download Concluído!")});
    user.doubleClick(list);
    EXPECT_EQ(readFile(downloads.filePath("sala.png")), "foto");

    user.expect({yes("excluir o anexo selecionado?"), yes("excluir o anexo selecionado?")});
    {
        // The store refuses only while this object lives. The row has to survive the refused
        // deletion, so that the second click, after the block, can remove row and file together.
        const RefusingStore refusing;
        user.click(page, "Excluir");
    }
    EXPECT_EQ(count("funImagemComponente where idComponente = ?", salaSerenidade), 1);
    user.click(page, "Excluir");
    EXPECT_EQ(list.count(), 0);
    EXPECT_THAT(storedObjects(), IsEmpty());
}

TEST_F(Components, APackageIsBuiltCopiedAndDeletedThroughTheFormsAlone)
{
    user.click(form, "Inclui");
    user.choose(form, "Tipo", "Serviço");
    user.choose(form, "Componente", serviceWithoutComponent);
    user.check(form, "Pacote");
    user.click(form, "Grava");
    const int package = form.ChaveID;

    // The first three answers serve the three page clicks in the loop below, in the same order,
    // and the last two serve the duplication. Reordering the pages means reordering the answers.
    user.expect({dialog<TfrmCadSubComponente>([&](auto& link) {
                     user.choose(link, "Sub Componente", cortejo);
                     user.type(link, "Quantidade", "1");
                     user.expect({info("Salvo com Sucesso")});
                     user.click(link, "Gravar");
                 }),
                 dialog<TfrmEscolherServicoDesconto>([&](auto& chooser) {
                     user.tick(user.grid(chooser), "nome", "Plano Ouro");
                     user.type(chooser, "Desconto ( % )", "15");
                     user.click(chooser, "Gravar");
                 }),
                 picture(9), duplicateFor("Itens", 1), info("Componente Duplicado com Sucesso!")});
    for (const char* page : {"SubComponentes", "Descontos", "Imagens"})
        user.click(user.page(form, page), "Incluir");
    user.menu(form, "Duplicar");
    // The form has moved on to the copy, so the reads that follow describe the copy and not the
    // package.
    EXPECT_NE(form.ChaveID, package);
    EXPECT_EQ(user.read(form, "Pacote"), "Marcado");
    EXPECT_EQ(user.grid(user.page(form, "SubComponentes")).count(), 1);
    EXPECT_EQ(user.grid(user.page(form, "Descontos")).count(), 1);

    user.expect({yes("excluir este cadastro?"), yes("excluir este cadastro?"), error("Tentativa de Excluir falhou!")});
    // The package can be deleted along with its parts, discount and picture, but the part itself
    // cannot, as the copy still uses it. The cast gives both elements one type, which the braced
    // list needs.
    for (const int key : {package, int(cortejo)}) {
        form.Localiza(key);
        user.click(form, "Exclui");
    }
    EXPECT_EQ(count("funComponente where idComponente = ?", package), 0);
}
