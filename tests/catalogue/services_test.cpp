/*
 * Tests the service registry with its detail pages, and the page of the service group, by working
 * the forms as a user and comparing the stored rows. Most tests open the registry on a known
 * service, queue the answers to coming dialogs in order, click, and then count or read back. Files
 * go to a test store or web server that can be made to refuse, and the clock is fixed where names
 * are built from the time. The later tests set a second connection or a second window against a
 * page already open, to see that a save writes what its clerk changed and nothing older.
 */
#include "catalogue/services/ufrmAdicionarDocumento.h"
#include "catalogue/services/ufrmCadContaContabil.h"
#include "catalogue/services/ufrmCadGrupoServico.h"
#include "catalogue/services/ufrmCadServico.h"
#include "core/forms/ufrmEscolherItens.h"
#include "core/forms/versoes.h"
#include "platform/values/files.h"
#include "support/FormTest.h"
#include "support/outside.h"

namespace {

// Keys of services that the test database already holds. They differ in the detail pages they
// offer: the fee has the one of its services, the insurance those of coverages, documents and
// reference plans.
constexpr int plano = 1, taxa = 6, seguro = 8;

class Services : public FormTest {
protected:
    // Localiza places the form on the record and mostraDados puts it on the screen. What is stored
    // after this call is newer than what the form shows.
    TfrmCadServico& openOn(int idServico)
    {
        auto& form = Geral.CriaForm<TfrmCadServico>();
        form.Localiza(idServico);
        form.mostraDados();
        return form;
    }

    // Read from the table at each call, never from the form. A service that does not exist gives a
    // record that tests as false.
    static Record stored(int idServico) { return db.first("select * from cntServico where idServico = ?", idServico); }

    // An answer for the common chooser, whatever it lists; used for branches and for the SVA
    // items.
    Answer everyItem()
    {
        return dialog<TfrmEscolherItens>([this](auto& chooser) {
            user.click(chooser, "Marcar todos");
            user.click(chooser, "OK");
        });
    }
};

} // namespace

TEST_F(Services, EveryColumnButTheNewValuesDateSurvivesASave)
{
    // Taken from the database's own description, so a flag added to the table is tested without a
    // change here. The table name is in lower case because PostgreSQL folds unquoted names.
    const Rows flags = db.query(R"(select column_name::text from information_schema.columns
                                   where table_name = 'cntservico' and data_type = 'boolean')");
    // Fills columns with values that a careless save would lose or alter: several decimal places,
    // a binary with a zero byte, the names of files.
    db.run(R"(update cntServico
              set dtInicioValorNovo = getdate(), urlRelatorio = 'a/b', vlRateio = 1.5, qtBonusConvalescente = 3,
                  vlDescontoVendaConvas = 2.3456, qtIdadeLimite = 70, vlCreditoTaxaDoExequor = 9.9,
                  nmArquivoWord = 'a.docx', dsBinarioWord = '\x00ff10', dsMD5BinarioWord = upper(md5('\x00ff10'::bytea)),
                  nmAnexo = 'a.pdf', nmAnexoCompleto = '1-a.pdf', dsTamanhoAnexo = '1 KB'
              where idServico = ?)",
           plano);
    // The whole row as one text, less the date that a save is meant to change, so that one
    // comparison covers the other columns. The key is in lower case, as the column name is stored.
    const auto row = [] {
        return db.value("select (to_jsonb(S) - 'dtiniciovalornovo')::text from cntServico S where idServico = ?",
                        plano);
    };
    auto& form = openOn(plano);
    user.click(form, "Altera");
    const Value before = row();
    user.click(form, "Grava");
    EXPECT_EQ(row(), before);
    // The update above set this date; the save clears it.
    EXPECT_TRUE(stored(plano).isNull("dtInicioValorNovo"));

    // No flag lacks its box, and a service that is no longer active stays on the screen.
    const Record old = stored(plano);
    user.click(form, "Altera");
    // Each box is found by the name of its column and clicked once, which turns its flag over
    // whatever it was.
    for (const QString& column : flags.texts("column_name"))
        user.click(form, column);
    user.click(form, "Grava");
    for (const QString& column : flags.texts("column_name"))
        EXPECT_NE(stored(plano).flag(column), old.flag(column)) << qPrintable(column);
    EXPECT_EQ(form.ChaveID, plano);
    // flAtivo was turned over with the rest, so a search no longer finds the service, although the
    // form still stands on it.
    user.search(form, "Descrição", old.text("dsServico"));
    EXPECT_EQ(user.grid(form).count(), 0);
}

TEST_F(Services, NewServiceTakesNothingOfTheOneViewedBefore)
{
    // Marks the service viewed first, so that a document or attachment carried over to the new one
    // would show.
    db.run("update cntServico set dsBinarioWord = 'x', nmAnexoCompleto = 'y' where idServico = ?", plano);
    auto& form = openOn(plano);
    user.click(form, "Inclui");
    user.type(form, "Descrição", "Plano Prata");
    user.choose(form, "Grupo:", "Seguros");
    user.check(form, "Único");
    // In the order met: the first save lacks the date, the second the account, then the lookup
    // opens and creates account 9.9, and the last is for priority 256.
    user.expect({error("Especifique a data até quando"), error("Informe a Conta Contábil."),
                 dialog<TfrmCadContaContabil>([&](auto& accounts) {
                     user.click(accounts, "Inclui");
                     user.type(accounts, "Código", "9.9");
                     user.click(accounts, "Grava");
                 }),
                 error("A Prioridade deve estar entre 0 e 255.")});
    user.click(form, "Grava");
    user.type(form, "Limite Valor Antigo", "31012030");
    user.click(form, "Grava");
    user.clickBeside(form, "Conta contábil");
    user.type(form, "Prioridade", "256");
    user.click(form, "Grava");
    // The highest value accepted; 256 was the first one beyond it.
    user.type(form, "Prioridade", "255");
    user.click(form, "Grava");

    // The new row must join the chosen group and the new account, and have nothing in the four
    // columns that the other service could have lent it.
    EXPECT_EQ(count(R"(cntServico join cntGrupoServico using (idGrupoServico) join finContaContabil using (idConta)
                       where dsServico = 'Plano Prata' and nmGrupoServico = 'Seguros' and cdConta = '9.9'
                         and num_nonnulls(idArquivoImpressao, idServicoRelacionado, dsBinarioWord, nmAnexoCompleto) = 0)"),
              1);
    // The detail pages follow the kind of service that was just saved: this one is neither an
    // insurance nor a fee.
    EXPECT_TRUE(user.canUse(form, "Valores de Migração de Planos"));
    EXPECT_FALSE(user.canUse(form, "Coberturas"));
    EXPECT_FALSE(user.canUse(form, "Serviços da Taxa do Exequor"));
}

TEST_F(Services, RightsHideTheWordDocumentAndLockTheBranches)
{
    // Denied before the form is opened.
    deny(105020005);
    deny(107051039);
    auto& form = openOn(plano);
    EXPECT_FALSE(user.canUse(user.page(form, "Filiais"), "Remover"));
    // In editing, so that a control found locked is locked by the right and not because the record
    // is merely being viewed.
    user.click(form, "Altera");
    for (const char* control : {"Importar", "Exportar", "Limpar", "flIncluiLogoNaImpressao"})
        EXPECT_FALSE(user.canUse(form, control)) << control;
    // The choice to print through Word stays free, which shows that the form is indeed in editing.
    EXPECT_TRUE(user.canUse(form, "Impressão através do Word"));
}

TEST_F(Services, WordDocumentIsExportedAsImportedAndCleared)
{
    // The length is given because the text has a zero byte, at which it would otherwise end after
    // two characters.
    const QByteArray bytes("PK\0\xff", 4);
    auto& form = openOn(plano);
    user.click(form, "Altera");
    // The file to import, the path to export to, and the message. The path has no extension; the
    // export adds ".docx".
    user.expect({file(fileWith("Anexo.docx", bytes)), file(folder.filePath("copia")), info("Arquivo exportado!")});
    user.click(form, "Importar");
    user.click(form, "Exportar");
    EXPECT_EQ(readFile(folder.filePath("copia.docx")), bytes);
    user.click(form, "Grava");
    // The digest must be stored in capitals and match the bytes stored beside it.
    EXPECT_EQ(count("cntServico where dsBinarioWord = ? and dsMD5BinarioWord = upper(md5(dsBinarioWord))", bytes), 1);

    user.click(form, "Altera");
    user.click(form, "Limpar");
    // The clearing counts at once on the form, before it is saved.
    user.expect({error("Não há arquivo para ser exportado.")});
    user.click(form, "Exportar");
    user.click(form, "Grava");
    EXPECT_TRUE(stored(plano).isNull("dsBinarioWord") && stored(plano).isNull("dsMD5BinarioWord"));
}

TEST_F(Services, FailedUploadKeepsTheAttachmentThatWasThere)
{
    // The stored name begins with the time down to the millisecond: 10:15:30.250 on 5 March 2025
    // gives 250305101530250.
    setClock(QDateTime(QDate(2025, 3, 5), QTime(10, 15, 30, 250)));
    auto& form = openOn(plano);
    user.click(form, "Altera");
    user.check(form, "Exibir na tabela de preços");
    user.expect(
        {file(fileWith("Preço.pdf", "1")), file(fileWith("Outro.pdf", "22")), error("Falha ao anexar arquivos!")});
    user.clickBeside(form, "nmAnexo");
    {
        // The store refuses during this block alone, so the first upload succeeded and the second
        // fails.
        const RefusingStore refusing;
        user.clickBeside(form, "nmAnexo");
    }
    user.click(form, "Grava");
    // The row still names the first file, with its "ç" turned into "c", and the store holds that
    // object and no other.
    EXPECT_EQ(stored(plano).text("nmAnexoCompleto"), "250305101530250-Preco.pdf");
    EXPECT_EQ(storedObjects(), QStringList{"adm-servicos/250305101530250-Preco.pdf"});
}

TEST_F(Services, AMissingStoreSettingIsNamedAndNothingIsWritten)
{
    // Emptied before the upload, which must name the setting in its error. The save after it still
    // goes through and leaves the column empty.
    Geral.Ini.WriteString("Armazenamento", "Bucket", "");
    auto& form = openOn(plano);
    user.click(form, "Altera");
    user.check(form, "Exibir na tabela de preços");
    user.expect({file(fileWith("Preço.pdf", "1")), error("Bucket")});
    user.clickBeside(form, "nmAnexo");
    user.click(form, "Grava");
    EXPECT_EQ(stored(plano).text("nmAnexoCompleto"), "");
}

TEST_F(Services, OneThatNobodyHoldsIsDeletedWithItsLinks)
{
    const int unused =
        db.value("insert into cntServico (dsServico, idGrupoServico) values ('Avulso', 1) returning idServico")
            .integer();
    // A link to a company belongs to the service itself and does not stop its deletion.
    db.run("insert into cntServicoEmpresa (idServico, idEmpresa) values (?, 1)", unused);
    const Answer sure = yes("Deseja realmente excluir");
    // The plan is confirmed and then refused because others hold it; the unused service is
    // confirmed and goes.
    user.expect({sure, error("Tentativa de Excluir falhou!"), sure});
    for (const int idServico : {plano, unused})
        user.click(openOn(idServico), "Exclui");
    EXPECT_TRUE(stored(plano));
    EXPECT_FALSE(stored(unused));
}

TEST_F(Services, TermHasARowOnlyWhileTheSiteHasItsFile)
{
    WebServer site;
    useWebServer(site, "Sites", "Upload");
    // One reply for each click below: an upload refused and then taken, a deletion refused and
    // then taken.
    site.answerInTurn("/adm/Upload.aspx", {{500}, {200}, {500}, {200}});
    setClock(QDateTime(QDate(2025, 3, 5), QTime(10, 15, 30, 250)));
    db.run("delete from cntServicoTermoCancelamento");
    const QString term = fileWith("Rescisão.txt", "termo");
    QWidget& page = user.page(openOn(plano), "Termo Cancelamento");

    // The second file has no error after it, since its upload succeeds; the last error belongs to
    // the first "Excluir".
    user.expect({file(term), error("ERRO: "), file(term), error("ERRO: ")});
    // The row follows the site: none after the refused upload, one after the accepted one, still
    // one while the deletion is refused, none once it is done.
    for (const auto& [button, rows] : {std::pair{"Anexar", 0}, {"Anexar", 1}, {"Excluir", 1}, {"Excluir", 0}}) {
        user.grid(page).selectFirst();
        user.click(page, button);
        EXPECT_EQ(count("cntServicoTermoCancelamento"), rows) << button;
    }

    const auto posts = site.requests();
    ASSERT_EQ(posts.size(), 4);
    const auto fields = [](const WebServer::Request& post) {
        return post.field("sgOperacao").content + ' ' + post.field("dsCaminho").content + ' ' +
               post.field("nmArquivo").content;
    };
    // Requests 1 and 3, counted from 0, are the two that the site accepted.
    EXPECT_EQ(posts[1].field("File").content, "termo");
    // The deletion must name the very file that the upload created, time and plain letters
    // included.
    EXPECT_EQ(fields(posts[1]), "I /ArquivosAnexados/TermoCancelamento 250305101530250-Rescisao.txt");
    EXPECT_EQ(fields(posts[3]), "D ArquivosAnexados/TermoCancelamento 250305101530250-Rescisao.txt");
}

TEST_F(Services, CompaniesAreAddedInTurnAndRemovedTogether)
{
    db.run("delete from cntServicoEmpresa");
    QWidget& page = user.page(openOn(plano), "Empresas");
    const int companies = count("tbgEmpresa where not flDesativado");
    // Starts at the last company, so the box has to go round to the first to offer the others.
    user.find<KeyedCombo>(page, "Selecione uma empresa para adicionar").setCurrentIndex(companies - 1);
    // One click more than there are companies. With 3 companies, 4 clicks must still leave 3 rows.
    for (int click = 0; click <= companies; ++click)
        user.click(page, "Adicionar");
    EXPECT_EQ(count("cntServicoEmpresa"), companies);

    user.expect({error("Selecione uma empresa para remover.")});
    user.click(page, "Remover");
    user.grid(page).selectAll();
    user.click(page, "Remover");
    EXPECT_EQ(count("cntServicoEmpresa"), 0);
}

TEST_F(Services, BranchesAreRemovedForThisServiceOnly)
{
    // Counted beforehand. If the total after the removal equals it, this service has no branch
    // left and the other services have lost none.
    const int ofOthers = count("cntServicoFilial where idServico <> ?", plano);
    QWidget& page = user.page(openOn(plano), "Filiais");
    user.expect({yes("Deseja realmente remover as filiais selecionadas?"), everyItem()});
    user.click(page, "Marcar / Desmarcar todos");
    user.click(page, "Remover");
    EXPECT_EQ(count("cntServicoFilial"), ofOthers);
    user.click(page, "Adicionar");
    EXPECT_EQ(count("cntServicoFilial where idServico = ?", plano), count("tbgFilial"));
}

TEST_F(Services, ValueAddedTotalsAreRoundedOnlyAtTheEnd)
{
    db.run("delete from fisSVAServico");
    db.run("delete from fisSVA");
    // Costs of 1.004 twice make 2.008, shown as 2,01; rounded one by one they would give 2,00. The
    // sales make 20.008, and 15 less that is -5.008, shown as -5,01. With A removed, 10.004 is
    // shown as 10,00.
    db.run("insert into fisSVA (dsSVA, vlCustoAtual, vlVendaAtual) values ('A', 1.004, 10.004), ('B', 1.004, 10.004)");
    db.run("update cntServico set vlServico = 15 where idServico = ?", plano);
    QWidget& page = user.page(openOn(plano), "SVA");
    user.expect({everyItem(), yes("Deseja realmente remover os itens selecionados?")});
    user.click(page, "Adicionar SVA");
    EXPECT_EQ(user.read(page, "Vl. Custo Total"), "2,01");
    EXPECT_EQ(user.read(page, "Vl. Serviço sem os SVA"), "-5,01");
    user.tick(user.grid(page), "dsSVA", "A");
    user.click(page, "Remover SVA");
    EXPECT_EQ(user.read(page, "Vl. Venda Total"), "10,00");
}

TEST_F(Services, FeeTakesItsServicesFromASecondRegistry)
{
    db.run("delete from cntServicoTaxaDoExequor");
    QWidget& page = user.page(openOn(taxa), "Serviços da Taxa do Exequor");
    // The lookup is the same kind of form as the registry behind it, opened a second time to pick
    // from, so "Inclui" cannot be used in it.
    user.expect({dialog<TfrmCadServico>([&](auto& lookup) {
                     EXPECT_FALSE(user.canUse(lookup, "Inclui"));
                     user.pick(lookup, "Descrição", "Serviço Avulso");
                 }),
                 yes("Deseja remover o serviço selecionado?")});
    user.click(page, "Adicionar");
    EXPECT_EQ(count("cntServicoTaxaDoExequor where idServicoTaxa = ? and idServico = 1405", taxa), 1);
    user.grid(page).selectFirst();
    user.click(page, "Remover");
    EXPECT_EQ(count("cntServicoTaxaDoExequor"), 0);
}

TEST_F(Services, ReferencePlansAreSavedAllOrNothing)
{
    db.run("delete from cntServicoReferenciaPlano");
    QWidget& page = user.page(openOn(seguro), "Referência - Serviço / Plano");
    user.click(page, "Exibir todos os Planos");
    // The links were emptied above, so every plan shown is unticked and this ticks them all.
    user.click(page, "Marcar / Desmarcar todas");
    user.click(page, "Gravar");
    const int plans = count("cntServico where flAtivo and flUnico and flAdministrativo");

    // The plan is already ticked, so this unticks it.
    user.tick(user.grid(page), "idServico", plano);
    // The save fails part of the way, and the number of links must be what it was before.
    failStatement(3);
    user.expect({error("falha provocada")});
    user.click(page, "Gravar");
    EXPECT_EQ(count("cntServicoReferenciaPlano"), plans);
    // The page kept the tick as the clerk left it, so the same click now saves one plan fewer, and
    // the list shows the linked plans alone.
    user.click(page, "Gravar");
    EXPECT_EQ(count("cntServicoReferenciaPlano"), plans - 1);
    EXPECT_EQ(user.grid(page).count(), plans - 1);
}

TEST_F(Services, ReferencePlansSaveOnlyWhatTheClerkChanged)
{
    constexpr int essencial = 1, familiar = 2, ouro = 3, diamante = 4, tradicao = 5; // "Tradição" is no longer sold
    db.run("delete from cntServicoReferenciaPlano");
    // Takes the connection as a parameter, so that the same link can come from this workstation or
    // from the other.
    const auto link = [](Database& workstation, int plan) {
        workstation.run("insert into cntServicoReferenciaPlano (idReferenciaPlano, idServicoPlano) values (?, ?)",
                        seguro, plan);
    };
    const auto plans = [] {
        return db
            .value(R"(select string_agg(idServicoPlano::text, ' ' order by idServicoPlano)
                           from cntServicoReferenciaPlano where idReferenciaPlano = ?)",
                   seguro)
            .text();
    };
    // The key of the link's own row. If it changes, the link was deleted and inserted again rather
    // than left alone.
    const auto keyOf = [](int plan) {
        return db.value("select idServicoReferencia from cntServicoReferenciaPlano where idServicoPlano = ?", plan);
    };
    for (const int plan : {essencial, familiar, tradicao})
        link(db, plan);
    const Value familiarsLink = keyOf(familiar);
    QWidget& page = user.page(openOn(seguro), "Referência - Serviço / Plano");
    Grid& list = user.grid(page);

    // Another workstation gives the service a third plan, which this page never showed.
    const auto other = otherWorkstation();
    // The page shows 1, 2 and 5. The clerk unticks 1 while the other workstation adds 3, so 2, 3
    // and 5 must remain; writing the page's list whole would lose 3.
    link(*other, ouro);
    user.tick(list, "idServico", essencial);
    user.click(page, "Gravar");
    EXPECT_EQ(plans(), "2 3 5");
    EXPECT_EQ(keyOf(familiar), familiarsLink);
    EXPECT_EQ(list.count(), 3);

    // Every active plan is shown now, not the one that is no longer sold; meanwhile the other workstation gives the
    // plan that this clerk is about to tick, and takes away the one that this clerk is about to untick.
    user.click(page, "Exibir todos os Planos");
    link(*other, diamante);
    other->run("delete from cntServicoReferenciaPlano where idServicoPlano = ?", ouro);
    // Ticking 4 finds it linked already and unticking 3 finds it gone already; neither may fail or
    // double a link. Plan 5 is not on the page and so must stay.
    user.tick(list, "idServico", diamante);
    user.tick(list, "idServico", ouro);
    user.click(page, "Gravar");
    EXPECT_EQ(plans(), "2 4 5");
}

TEST_F(Services, MigrationNeedsAnotherPlanAndAPrice)
{
    db.run("delete from cntServicoMigracao");
    QWidget& page = user.page(openOn(plano), "Valores de Migração de Planos");
    // findData gives -1 for a value that is not in the box: the plan itself is not offered as its
    // own replacement.
    EXPECT_LT(user.find<KeyedCombo>(page, "Serviço:").findData(plano), 0);
    // One message for each of the four clicks on "Adicionar": no service, no price, the provoked
    // failure, and success with the same input.
    user.expect({info("Escolha um Serviço!"), info("Informe o Valor para Migração!"),
                 error("Erro Geral ao Inserir Serviço"), info("Serviço Incluído com Sucesso!")});
    user.click(page, "Adicionar");
    user.choose(page, "Serviço:", 2);
    user.click(page, "Adicionar");
    user.type(page, "Valor Migração", "45,5");
    failStatementWith("SPIcntServicoMigracao");
    user.click(page, "Adicionar");
    user.click(page, "Adicionar");
    EXPECT_EQ(count("cntServicoMigracao where idServicoAntigo = ? and idServicoNovo = 2 and vlMigracao = 45.5", plano),
              1);
    // Compared as a decimal, so that the tick finds the row by exact value.
    user.tick(user.grid(page), "vlMigracao", 45.5_dec);
    user.click(page, "Remover");
    EXPECT_EQ(count("cntServicoMigracao"), 0);
}

TEST_F(Services, InsuranceGetsCoveragesAndRequiredDocuments)
{
    db.run("delete from cntServicoCobertura");
    // The cascade also empties the tables that refer to this one, without which PostgreSQL refuses
    // to truncate it.
    db.run("truncate cntServicoDocumento cascade");
    auto& form = openOn(seguro);
    QWidget& coverages = user.page(form, "Coberturas");
    user.expect({info("Escolha uma Cobertura!"), info("Cobertura incluída com sucesso!")});
    user.click(coverages, "Adicionar");
    user.choose(coverages, "Cobertura:", 1);
    user.click(coverages, "Adicionar");
    user.tick(user.grid(coverages), "nmCobertura",
              db.value("select nmCobertura from cntCobertura where idCobertura = 1"));
    user.click(coverages, "Remover");
    EXPECT_EQ(count("cntServicoCobertura"), 0);

    QWidget& documents = user.page(form, "Sinistro Anexos");
    user.expect({dialog<TfrmAdicionarDocumento>([&](auto& adding) {
        // For the two clicks on OK. The first associates a document with the dialog's initial
        // choices; the second does so after the beneficiary and natural death were chosen, without
        // closing the dialog in between.
        user.expect({info("Documento Associado."), info("Documento Associado.")});
        user.click(adding, "OK");
        user.click(adding, "Beneficiario");
        user.click(adding, "Morte Natural");
        user.click(adding, "OK");
        user.click(adding, "Sair");
    })});
    user.click(documents, "Adicionar");
    // Selects the second document, which the removal then takes. The one left is the first, for
    // the insured and not for a natural death.
    EXPECT_EQ(user.select(user.grid(documents), "Tipo", "Beneficiário").text("Causa"), "Natural");
    user.click(documents, "Remover");
    EXPECT_EQ(count("cntServicoDocumento"), 1);
    EXPECT_EQ(count("cntServicoDocumento where flAssegurado and not flNatural"), 1);
}

TEST_F(Services, GroupPageMovesServicesInAndNeverOut)
{
    auto& form = Geral.CriaForm<TfrmCadGrupoServico>();
    form.Localiza(2);
    QWidget& page = user.page(form, "Serviços do Grupo");
    user.click(page, "Exibir Todos");
    user.tick(user.grid(page, "lsvServicos"), "idServico", plano);
    // Service 1751 is already in group 2, so this unticks it, and yet the save must leave it
    // there; the plan, ticked just before, moves in.
    user.tick(user.grid(page, "lsvServicos"), "idServico", 1751);
    user.click(page, "Gravar");
    EXPECT_EQ(count("cntServico where idServico in (?, 1751) and idGrupoServico = 2", plano), 2);

    // The group still holds services, so its deletion fails even when confirmed.
    user.expect({yes("Deseja realmente excluir"), error("Tentativa de Excluir falhou!")});
    user.click(form, "Exclui");
}

// The group's page lists a ceremonial in it, which another workstation then moves on to another group: a clerk who
// ticks a plan into the group leaves that ceremonial where the other workstation put it.
TEST_F(Services, GroupPageMovesOnlyWhatTheClerkTicked)
{
    constexpr int cerimoniais = 2, comMusica = 1756;
    auto& form = Geral.CriaForm<TfrmCadGrupoServico>();
    form.Localiza(cerimoniais);
    QWidget& page = user.page(form, "Serviços do Grupo");
    user.click(page, "Exibir Todos");
    // Runs after the list was filled, so on this page the ceremonial is still ticked as one of the
    // group. A save that wrote every tick would bring it back.
    otherWorkstation()->run("update cntServico set idGrupoServico = 1 where idServico = ?", comMusica);
    user.tick(user.grid(page, "lsvServicos"), "idServico", plano);
    user.click(page, "Gravar");
    EXPECT_EQ(stored(plano).integer("idGrupoServico"), cerimoniais);
    EXPECT_EQ(stored(comMusica).integer("idGrupoServico"), 1);
}

// The service is being altered in its registry when the group's window of the same workstation takes it into a group:
// the registry, which would put the old group back, is refused in words that blame nobody, and the group stays.
TEST_F(Services, ARegistryAlteringTheServiceDoesNotPutBackTheGroupGivenInAnotherWindow)
{
    auto& registry = openOn(plano);
    // The record is read for editing here, before the group changes, so what the registry holds is
    // out of date by the time of "Grava".
    user.click(registry, "Altera");
    auto& groups = Geral.CriaForm<TfrmCadGrupoServico>();
    groups.Localiza(2);
    QWidget& page = user.page(groups, "Serviços do Grupo");
    user.click(page, "Exibir Todos");
    user.tick(user.grid(page, "lsvServicos"), "idServico", plano);
    user.click(page, "Gravar");

    // The change came from this same workstation, so the words differ from those used when another
    // one made it.
    user.expect({error(VersoesLidas::alteradoEmOutraJanela)});
    user.click(registry, "Grava");
    EXPECT_TRUE(registry.editando());
    EXPECT_EQ(stored(plano).integer("idGrupoServico"), 2);
}

// A clerk edits the description while another workstation reprices the service: the save keeps neither over the
// other's, and the clerk keeps what was typed.
TEST_F(Services, SaveRefusesWhatAnotherWorkstationRepricedMeanwhile)
{
    // A known price to start from, so that the 39.90 below is surely a change.
    db.run("update cntServico set vlServico = 99.90 where idServico = ?", plano);
    auto& form = openOn(plano);
    user.click(form, "Altera");
    user.type(form, "Descrição", "Plano Ouro Novo");
    // After "Altera" has read the record and before "Grava", so the form still holds 99.90.
    otherWorkstation()->run("update cntServico set vlServico = 39.90 where idServico = ?", plano);
    user.expect({error(VersoesLidas::alteradoPorOutro)});
    user.click(form, "Grava");
    EXPECT_EQ(stored(plano).decimal("vlServico"), 39.90_dec);
    EXPECT_NE(stored(plano).text("dsServico"), "Plano Ouro Novo");
    // The refusal leaves the form in editing with the typed text, and writes neither the old price
    // nor the new description.
    EXPECT_TRUE(form.editando());
    EXPECT_EQ(user.read(form, "Descrição"), "Plano Ouro Novo");

    // Read again, the record takes the description as typed anew and keeps the other's price.
    user.click(form, "Cancela");
    user.click(form, "Altera");
    user.type(form, "Descrição", "Plano Ouro Novo");
    user.click(form, "Grava");
    EXPECT_EQ(stored(plano).decimal("vlServico"), 39.90_dec);
    EXPECT_EQ(stored(plano).text("dsServico"), "Plano Ouro Novo");
}

// Another workstation reprices the service at the very moment this one opens it for editing, as the last of what
// "Altera" reads goes out: the save is refused rather than put the old price back.
TEST_F(Services, SaveRefusesAPriceChangedAsTheRecordIsOpenedForEditing)
{
    db.run("update cntServico set vlServico = 99.90 where idServico = ?", plano);
    auto& form = openOn(plano);
    // Clicks "Altera" while calling onEach with the number of each statement, from 1. The rollback
    // restores the observer on leaving, so that later statements are not counted; n starts at 0 in
    // each call and needs the lambda to be mutable.
    const auto altera = [&](const std::function<void(int statement)>& onEach) {
        const QScopedValueRollback<decltype(db.observer)> watching(db.observer,
                                                                   [&, n = 0](const Sql&) mutable { onEach(++n); });
        user.click(form, "Altera");
    };
    // A first opening just counts: after it, statements holds the number of the last one.
    int statements = 0;
    altera([&](int n) { statements = n; });
    user.click(form, "Cancela");

    const auto other = otherWorkstation();
    // The second opening runs the same statements, so the price changes exactly at the last. A
    // version of the record noted after that point would miss the change and let the old price
    // through.
    altera([&](int n) {
        if (n == statements)
            other->run("update cntServico set vlServico = 39.90 where idServico = ?", plano);
    });
    user.type(form, "Descrição", "Plano Ouro Novo");
    user.expect({error(VersoesLidas::alteradoPorOutro)});
    user.click(form, "Grava");
    EXPECT_EQ(stored(plano).decimal("vlServico"), 39.90_dec);
    EXPECT_TRUE(form.editando());
}

/// The pages of a service that offer a link from a box filled as the page was shown: one that another workstation
/// added since is still offered there, and is linked once, in words that say so and blame nobody.
TEST_F(Services, ALinkAddedMeanwhileByAnotherWorkstationIsAddedOnce)
{
    // What differs from page to page: the service to open, the page's title, the table with its
    // linked column and key, and the clicks that add the link.
    struct Case {
        int service;
        QString page, table, linked;
        int key;
        std::function<void(QWidget&)> add;
    };
    // An active company, unlinked from the plan first, so that the box offers it when the page is
    // shown.
    const int company = db.value("select min(idEmpresa) from tbgEmpresa where not flDesativado").integer();
    db.run("delete from cntServicoEmpresa where idServico = ? and idEmpresa = ?", plano, company);
    db.run("delete from cntServicoCobertura");
    const std::vector<Case> cases{
        {plano, "Empresas", "cntServicoEmpresa", "idEmpresa", company,
         [&](QWidget& page) {
             user.choose(page, "Selecione uma empresa para adicionar", company);
             user.click(page, "Adicionar");
         }},
        {seguro, "Coberturas", "cntServicoCobertura", "idCobertura", 1,
         [&](QWidget& page) {
             user.choose(page, "Cobertura:", 1);
             user.click(page, "Adicionar");
         }},
    };
    const auto workstation = otherWorkstation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        // Opened before the other workstation inserts the link, so the box still offers it.
        QWidget& page = user.page(openOn(c.service), c.page);
        // Names of tables and columns cannot be bound as values are, so they pass through
        // Sql::name.
        workstation->run(Sql("insert into ? (idServico, ?) values (?, ?)", Sql::name(c.table), Sql::name(c.linked),
                             c.service, c.key));
        user.expect({info("já consta desta lista, e não foi incluído de novo.")});
        c.add(page);
        EXPECT_EQ(db.value(Sql("select count(*) from ? where idServico = ? and ? = ?", Sql::name(c.table), c.service,
                               Sql::name(c.linked), c.key))
                      .integer(),
                  1);
    }
}
