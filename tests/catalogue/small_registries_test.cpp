/*
 * These tests drive the small registry windows as a clerk would, through `user`, and then check
 * the outcome in the database with `count` or `db.value`. A typical test opens a window from its
 * menu entry, clicks "Inclui" or "Altera", types into fields named by their captions and clicks
 * "Grava". Messages, questions and dialogs are announced with `user.expect` before the action that
 * raises them, because they have to be answered while that action is still running. Some tests
 * also change rows behind an open window, make a chosen statement fail or cut the line to the
 * server.
 */
#include "catalogue/area.h"
#include "catalogue/small/ufrmCadArquivoImpressao.h"
#include "support/FormTest.h"
#include "support/LossyLine.h"

using SmallRegistries = FormTest;

TEST_F(SmallRegistries, BankIsIncludedAlteredFoundAndDeleted)
{
    auto& form = user.open("Bancos");
    user.click(form, "Inclui");
    user.type(form, "Nome do Banco", "   ");
    user.expect({error("Informe o Nome do Banco!")});
    user.click(form, "Grava");
    // The apostrophe would end a quoted SQL string and the percent sign is a wildcard in a
    // pattern, so this name shows that both are treated as plain text. It is stored in capitals,
    // accented letters included, and the code left empty is stored as null.
    user.type(form, "Nome do Banco", "d'Água % cia");
    user.click(form, "Grava");
    EXPECT_EQ(count("funBanco where nmBanco = ? and cdCodigo is null", "D'ÁGUA % CIA"), 1);

    user.click(form, "Altera");
    // The code is put in capitals and cut to five characters: "x12345678" becomes "X1234".
    user.type(form, "Cód. Banco", "x12345678");
    user.click(form, "Grava");
    EXPECT_EQ(count("funBanco where cdCodigo = 'X1234'"), 1);

    // A search matches the beginning of the name, whatever its case: "Água" stands in the middle
    // of "D'ÁGUA % CIA" and finds nothing, while "d'Água %" finds it. As wildcards, "%" would
    // match every name and "_" would match the apostrophe, so both must give 0.
    for (const auto& [typed, found] : {std::pair{"Água", 0}, {"%", 0}, {"d_Água", 0}, {"d'Água %", 1}}) {
        user.search(form, "Nome", typed);
        EXPECT_EQ(user.grid(form).count(), found) << typed;
    }

    // The last search left the bank as the grid's only row, so deleting it must empty the grid as
    // well as the table.
    user.expect({yes("Deseja realmente excluir este cadastro?")});
    user.click(form, "Exclui");
    EXPECT_EQ(count("funBanco where cdCodigo = 'X1234'"), 0);
    EXPECT_EQ(user.grid(form).count(), 0);
}

TEST_F(SmallRegistries, RowsInUseOrNamedByKeyStay)
{
    // Taking a bank that a partner company refers to guarantees that the deletion meets a row in
    // use.
    const int bankInUse = db.value("select min(idBanco) from funEmpresaParceira").integer();
    for (const auto& [menu, key] : {std::pair{"Bancos", bankInUse}, {"Status de OS", 3}, {"Formas de Pagamento", 22}}) {
        auto& form = user.open<TfrmCad_SP>(menu);
        form.Localiza(key);
        // The two answers are used in order: the question is confirmed first, then the failure is
        // reported. Part of a message's text is enough to match it.
        user.expect({yes("Deseja realmente excluir"), error("Tentativa de Excluir falhou!")});
        user.click(form, "Exclui");
        EXPECT_TRUE(form.QRY()) << menu;
    }
}

TEST_F(SmallRegistries, EachSavesItsName)
{
    // The `?` in `stored` receives the typed name, so one loop can check tables whose name columns
    // differ.
    const struct {
        const char *menu, *field, *stored;
    } cases[] = {{"Status de OS", "Nome do Status", "funStatusOS where nmStatusOS = ?"},
                 {"Tipo de Falecido", "Tipo de Falecido", "funTipoFalecido where nmTipoFalecido = ?"},
                 {"Itens Auxiliares", "Nome do Item", "funItemAuxiliar where nmItemAuxiliar = ?"},
                 {"Tipos de de Ajuda de Custo", "Tipo de Ajuda de Custo", "funTipoAjudaCusto where nmTipo = ?"},
                 {"Convênios", "Nome do Convênio", "funConvenio where nmConvenio = ?"}};
    for (const auto& each : cases) {
        auto& form = user.open(each.menu);
        // "Altera" works on the record just included, so the order of the pairs matters. " Novo "
        // is looked up with its blanks and mixed case: unlike the bank's name, these names are
        // stored exactly as typed.
        for (const auto& [action, name] : {std::pair{"Inclui", " Novo "}, {"Altera", "Outro nome"}}) {
            user.click(form, action);
            user.type(form, each.field, name);
            user.click(form, "Grava");
            EXPECT_EQ(count(each.stored, name), 1) << each.menu;
        }
    }
}

TEST_F(SmallRegistries, AnAmountBeyondItsColumnIsRefusedWithTheFieldsNameBeforeAnyStatement)
{
    auto& form = user.open<TfrmCad_SP>("Convênios");
    user.click(form, "Inclui");
    user.type(form, "Nome do Convênio", "Amplo");
    user.type(form, "Valor do Desconto", "9999999999999,99");
    user.expect({error("Valor acima do máximo de 999.999.999.999,99 em \"Valor do Desconto\".")});
    // The refusal must come before anything reaches the server, so the list of statements sent
    // during the click is empty. The window stays in editing and keeps the amount, now with
    // thousands separators.
    EXPECT_EQ(statementsSentBy([&] { user.click(form, "Grava"); }), QStringList());
    EXPECT_TRUE(form.editando());
    EXPECT_EQ(user.read(form, "Valor do Desconto"), "9.999.999.999.999,99");

    // This is the limit itself, twelve digits before the comma, and it must be accepted.
    user.type(form, "Valor do Desconto", "999999999999,99");
    user.click(form, "Grava");
    EXPECT_EQ(count("funConvenio where nmConvenio = 'Amplo' and vlPercentualDesconto = 999999999999.99"), 1);
}

TEST_F(SmallRegistries, PaymentFormNeedsANameAndOneInstalment)
{
    auto& form = user.open<TfrmCad_SP>("Formas de Pagamento");
    user.click(form, "Inclui");
    user.expect({error("Informe o Nome da Forma de Pagamento.")});
    user.click(form, "Grava");
    user.type(form, "Forma de Pagamento", " Vale ");
    user.check(form, "Acordo de OS");
    user.click(form, "Grava");
    // The name keeps its blanks in the table, though the field reads back without them. `not
    // flExequor` is not true for a null, so the box left unticked must be stored as false.
    EXPECT_EQ(count("tbgFormaPagamento where nmFormaPagamento = ' Vale ' and flAcordoOS and not flExequor"), 1);
    EXPECT_EQ(user.read(form, "Forma de Pagamento"), "Vale");

    // The null is written behind the open window, and the save that follows must treat it as less
    // than 1.
    db.run("update tbgFormaPagamento set qtMaximaDeParcelas = null where idFormaPagamento = ?", form.ChaveID);
    user.click(form, "Altera");
    user.expect({error("A quantidade máxima de parcelas não pode ser menor que 1.")});
    user.click(form, "Grava");
}

TEST_F(SmallRegistries, EntryIsDisabledForAUserWhoIsDeniedTheRight)
{
    // The denial is stored before the login, and the second entry shows that other rights are
    // untouched.
    db.run("insert into segUsuarioOperacao (idPessoa, cdOperacao, flNegado) values (1, 113052254, true)");
    logInAs("admin");
    EXPECT_FALSE(user.canUse(*mainWindow, "Bancos"));
    EXPECT_TRUE(user.canUse(*mainWindow, "Convênios"));
}

TEST_F(SmallRegistries, PrintFileTakesTheNameOfTheChosenFile)
{
    // The inner steps run while the window is open, so the outer expectation must be in place
    // before `CriaFormSP` is called. Only the file's name is kept, not its folder.
    user.expect({dialog<TfrmCadArquivoImpressao>([&](auto& form) {
        user.click(form, "Inclui");
        user.expect({file(fileWith("Contrato Ouro.fr3", "-"))});
        user.clickBeside(form, "Arquivo");
        user.click(form, "Grava");
    })});
    EXPECT_EQ(Geral.CriaFormSP<TfrmCadArquivoImpressao>().text("nmArquivoImpressao"), "Contrato Ouro.fr3");
}

TEST_F(SmallRegistries, DpvatCausesMoveAllOrNone)
{
    const int covered = count("funCausaMorte where flDpvat");
    auto& form = user.open("DPVAT Causa Mortes Permitidas");
    user.click(user.find<CheckList>(form, "CAUSAS NÃO DEFINIDAS"), "Marcar / Desmarcar Todos");
    // The second statement fails after the first has run, so an unchanged count proves that the
    // first was undone.
    failStatement(2);
    user.expect({error("ACONTECEU UM ERRO: \rfalha provocada")});
    user.click(form, "ADD");
    EXPECT_EQ(count("funCausaMorte where flDpvat"), covered);

    // Nothing is ticked again here: the ticks must have survived the failure.
    user.click(form, "ADD");
    EXPECT_EQ(count("funCausaMorte where not flDpvat"), 0);
    user.tick(form, "CAUSAS DEFINIDAS", db.value("select max(dsCausaMorte) from funCausaMorte").text());
    user.click(form, "DEL");
    EXPECT_EQ(user.find<CheckList>(form, "CAUSAS NÃO DEFINIDAS").count(), 1);

    // Once stored, lists that cannot be read again must not read as if the causes had not moved.
    user.tick(form, "CAUSAS DEFINIDAS", db.value("select min(dsCausaMorte) from funCausaMorte").text());
    failStatementAfterCommitWith("from funCausaMorte where flDpvat");
    user.expect({error("A alteração foi gravada.\r\rPorém, não foi possível concluir a operação:\rfalha provocada")});
    user.click(form, "DEL");
    EXPECT_TRUE(failureHappened());
    // One cause was moved back by the earlier "DEL" and one by this one, whose change stays
    // although the reading after it failed.
    EXPECT_EQ(count("funCausaMorte where not flDpvat"), 2);
}

TEST_F(SmallRegistries, BranchesAreFilteredByTheirFloor)
{
    // Zero and null both count as having no floor, so branches 1 and 2 belong to "Sem Piso".
    db.run("update tbgFilial set vlPisoCerimonial = case idFilial when 1 then 0 when 2 then null else 10 end");
    auto& form = user.open("Filiais Sem Valor de Piso");
    for (const auto& [filter, rows] :
         {std::pair{"Com Piso", "idFilial > 2"}, {"Sem Piso", "idFilial <= 2"}, {"Todas", "true"}}) {
        user.choose(form, "Filtro Filiais", filter);
        // `Sql` inserts the condition as SQL text; a plain argument would be passed as a value.
        EXPECT_EQ(user.grid(form).count(), count("cerGerenteServicoFilial where ?", Sql(rows))) << filter;
    }
}

/// Two registries open, a record typed in each, and the commit of one's save left in doubt with the server out of
/// reach. The other's save is not done, and says so in words of its own, keeping what was typed; once the server is
/// back, it stores its record once, and it is never told that its record was stored before. The window whose commit
/// was in doubt is the one that learns, at its next "Grava", that its record was stored, and stores it no second time.
TEST_F(SmallRegistries, ASaveInDoubtIsTheWindowsWhoseCommitItWas)
{
    LossyLine line;
    db.open(line.server(), databaseName);
    // The onlooker can still read the tables while the line is unreachable, which is how the test
    // sees what was really stored.
    const std::unique_ptr<Database> onlooker = otherWorkstation();
    struct Registry {
        TfrmCad_SP& form;
        const char* field;
        const char *stored, *key;
    };
    Registry banks{user.open<TfrmCad_SP>("Bancos"), "Nome do Banco", "funBanco where nmBanco = ?", "idBanco"};
    Registry kinds{user.open<TfrmCad_SP>("Tipo de Falecido"), "Tipo de Falecido",
                   "funTipoFalecido where nmTipoFalecido = ?", "idTipoFalecido"};
    for (const bool banksFirst : {true, false}) {
        // Each round has its own name, so its counts start from zero. It is in capitals because
        // the bank's name is stored that way.
        const QString round = banksFirst ? "BANCOS PRIMEIRO" : "TIPOS PRIMEIRO";
        const auto stored = [&](const Registry& registry) {
            return onlooker->value("select count(*) from ?", Sql(registry.stored, round)).integer();
        };
        const auto storedKey = [&](const Registry& registry) {
            return onlooker->value("select max(?) from ?", Sql(registry.key), Sql(registry.stored, round)).integer();
        };
        for (const Registry& each : {banks, kinds}) {
            user.click(each.form, "Inclui");
            user.type(each.form, each.field, round);
        }
        const Registry& first = banksFirst ? banks : kinds;
        const Registry& second = banksFirst ? kinds : banks;

        // The commit reaches the server but its answer is lost, and the line then goes down, so
        // the window cannot find out that its row exists.
        line.loseNextCommitAnswer();
        line.thenUnreachable();
        user.expect({error("pode estar gravado")});
        user.click(first.form, "Grava");
        EXPECT_EQ(stored(first), 1) << round;

        user.expect({error("Uma gravação anterior ficou em dúvida")});
        user.click(second.form, "Grava");
        EXPECT_TRUE(second.form.editando()) << round;
        EXPECT_EQ(user.read(second.form, second.field), round);
        EXPECT_EQ(stored(second), 0) << round;

        line.setUnreachable(false);
        // The second window saves before the first has settled its doubt, so it must not take that
        // doubt for its own.
        user.click(second.form, "Grava");
        EXPECT_EQ(stored(second), 1) << round;
        EXPECT_FALSE(second.form.editando()) << round;
        EXPECT_EQ(second.form.ChaveID, storedKey(second)) << round;

        user.expect({info("A gravação anterior foi concluída")});
        user.click(first.form, "Grava");
        EXPECT_EQ(stored(first), 1) << round;
        EXPECT_FALSE(first.form.editando()) << round;
        // The first window must also end up with the key of the row stored by the doubtful commit,
        // or later changes would miss that row.
        EXPECT_EQ(first.form.ChaveID, storedKey(first)) << round;
    }
}
