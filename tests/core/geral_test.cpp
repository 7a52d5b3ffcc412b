/*
 * Tests the shared helpers, the login window and the settings that it connects by. The helpers are
 * called directly, while the rest runs on the database and the sample users of FormTest. Answers
 * are queued with user.expect before Executa, which blocks while the window is open. Arguments
 * such as Login= and Senha= let TfrmLogin enter without its window, which comes up for the user
 * when that fails.
 */
#include "core/ufrmLogin.h"
#include "support/FormTest.h"

TEST(Geral, ChecksDocumentsWithOrWithoutTheirMask)
{
    // For 529982247 the weighted sum is 295, which leaves 9 when divided by 11, so the first check
    // digit is 11 - 9 = 2. The second sum, 347, leaves 6 and gives 5.
    for (const char* good : {"52998224725", "529.982.247-25", "00000000191"})
        EXPECT_TRUE(TGeral::ValidaCPF(good)) << good;
    // The check digits of 11111111111 do work out, so a repeated digit needs a refusal of its own.
    // A letter is not skipped as the mask is.
    for (const char* bad : {"", "52998224726", "11111111111", "5299822472", "a52998224725"})
        EXPECT_FALSE(TGeral::ValidaCPF(bad)) << bad;
    EXPECT_TRUE(TGeral::ValidaCNPJ("11.222.333/0001-81"));
    EXPECT_FALSE(TGeral::ValidaCNPJ("11222333000182"));

    EXPECT_TRUE(TGeral::ValidaEmail("O'Neil+x.y@a-b.com.br"));
    // The address with a line break at its end matters because a plain dollar sign in a pattern
    // also matches just before a final line break.
    for (const char* bad : {"a@b", "a..b@c.com", "a@-b.com", "a@b.com\n", "a b@c.com"})
        EXPECT_FALSE(TGeral::ValidaEmail(bad)) << bad;
}

TEST(Geral, PreparesTextsForBanksAndFiles)
{
    // With false the padding goes in front, but a text that is too long loses its end: 123456
    // becomes 12345.
    EXPECT_EQ(TGeral::CompletaString("123", 5, '0', false), "00123");
    EXPECT_EQ(TGeral::CompletaString("123456", 5, '0', false), "12345");
    // This is the usual check string for a CRC. The result 29B1 belongs to the polynomial 1021
    // with the initial value FFFF, so a change of either shows here.
    EXPECT_EQ(TGeral::CRC16CCITT("123456789"), "29B1");
    EXPECT_EQ(TGeral::RemoveAcento("Conceição nº 1 €"), "Conceicao no 1 ?");
    // A character beyond the first 65,536 is one character, whole or not at all.
    EXPECT_EQ(TGeral::RemoveAcento("Zé 😀 𝐀"), "Ze ? A");
    // The face takes two UTF-16 units but counts as one, so the text has two characters and a
    // length of 3 adds a single zero.
    EXPECT_EQ(TGeral::CompletaString("😀1", 3, '0', false), "0😀1");
    EXPECT_EQ(TGeral::CompletaString("12😀", 3, ' ', true), "12😀");
    EXPECT_EQ(TGeral::CompletaString("1😀2", 1, ' ', true), "1");
    EXPECT_EQ(TGeral::CompletaString("1😀2", 2, ' ', true), "1😀");
    EXPECT_EQ(TGeral::TrocaCaracterEspecial("Certidão (2ª via).pdf", true), "Certidao__2a_via_.pdf");
    // Exactly 1024 is still told in bytes; KB begins above it.
    EXPECT_EQ(TGeral::FormatarTamanhoDeArquivo(1024), "1024 bytes");
    EXPECT_EQ(TGeral::FormatarTamanhoDeArquivo(1536), "1,5 KB");
}

using Login = FormTest;

TEST_F(Login, RefusesAlikeWhoeverIsNotLetIn)
{
    db.run("update segUsuario set dtInativo = getdate() where nmLogin = 'admin'");
    // The case of the stored password makes no difference, while that of the typed one does:
    // below, DEMO is refused and demo let in.
    db.run("update segUsuario set dsSenha = upper(dsSenha), idFilial = 1 where nmLogin = 'atendente'");
    // Leaves the user 2 with his own branch, 1, so that branch 2 is refused even with the right
    // password.
    db.run("delete from segVisibilidadeFilial where idUsuario = 2");
    user.expect({dialog<TfrmLogin>([&](auto& form) {
        const auto attempt = [&](const char* login, const char* password, int branch) {
            user.type(form, "Usuário", login);
            user.type(form, "Senha", password);
            user.choose(form, "Filial", branch);
            user.click(form, "OK");
        };
        // An inactive user, a password in the wrong case and a login written as a piece of SQL all
        // get the same words, which do not tell what was wrong.
        for (const auto& [login, password] :
             {std::pair{"admin", "demo"}, {"atendente", "DEMO"}, {"' or ''='", "demo"}}) {
            user.expect({error("Usuário ou senha inválidos.")});
            attempt(login, password, 0);
        }
        user.expect({error("Você não tem acesso a esta filial.")});
        attempt("atendente", "demo", 2);
        // The login is accepted in another case, and with 0 chosen the session gets the user's own
        // branch, 1.
        attempt("ATENDENTE", "demo", 0);
    })});
    EXPECT_TRUE(TfrmLogin().Executa());
    EXPECT_EQ(Geral.idUsuario, 2);
    EXPECT_EQ(Geral.idFilialUsuario, 1);
}

TEST_F(Login, UnattendedGoesThroughTheSameChecks)
{
    EXPECT_TRUE(TfrmLogin({"Login=admin", "Senha=demo", "Database=" + databaseName, "Filial=2"}).Executa());
    EXPECT_EQ(Geral.idFilialUsuario, 2);

    // After an unattended entry fails, the error is followed by the window; cancelling it makes
    // Executa give false.
    const Answer givesUp = dialog<TfrmLogin>([&](auto& form) { user.click(form, "Cancelar"); });
    user.expect({error("Usuário ou senha inválidos."), givesUp});
    EXPECT_FALSE(TfrmLogin({"Login=admin", "Senha=x"}).Executa());
    user.expect({error("Filial não encontrada: 999"), givesUp});
    EXPECT_FALSE(TfrmLogin({"Login=admin", "Senha=demo", "Filial=999"}).Executa());
}

TEST_F(Login, UnattendedFindsTheBranchByNameAndSaysWhenTheServerIsAway)
{
    EXPECT_TRUE(TfrmLogin({"Login=ADMIN", "Senha=demo", "Filial=maracanaú"}).Executa());
    EXPECT_EQ(Geral.idFilialUsuario, 3);
    // The session holds the login as the database spells it, not as it was typed.
    EXPECT_EQ(Geral.nmLogin, "admin");

    // The window tries once more as it opens.
    const QString away = "Não foi possível conectar ao banco de dados.";
    user.expect({error(away), error(away), dialog<TfrmLogin>([&](auto& form) { user.click(form, "Cancelar"); })});
    // PostgreSQL's client takes a server that begins with a slash for a folder of Unix sockets.
    // There is none at this path, so the connection fails without any network.
    EXPECT_FALSE(TfrmLogin({"Login=admin", "Senha=demo", "Servidor=" + folder.filePath("away")}).Executa());
}

/// The clerk reads what the server's refusal means, and neither its English nor where it listens.
TEST_F(Login, SaysWhenTheServersConnectionsAreAllTaken)
{
    // With a limit of 0 the server turns the role away at each try, so the refusal does not depend
    // on how many connections are open.
    const RoleOfItsOwn limited("login connection limit 0");
    const QString full = "Não foi possível conectar ao banco de dados.\nO servidor do banco de dados está com todas as "
                         "conexões ocupadas. Tente de novo em alguns minutos; se continuar, peça ao responsável pelo "
                         "servidor que aumente o número de conexões.";
    const ProgramLog log("exequor.database");
    user.expect({error(full), error(full), dialog<TfrmLogin>([&](auto& form) { user.click(form, "Cancelar"); })});
    EXPECT_FALSE(TfrmLogin({"Login=admin", "Senha=demo", "Database=" + databaseName}).Executa());
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_FALSE(log.lines.isEmpty());
    EXPECT_THAT(log.lines[0], HasText("53300 too many connections for role"));
}

TEST_F(Login, KeepsTheBranchGivenForTheConnectionChosenAfterTheFirstWasAway)
{
    const QString away = "Não foi possível conectar ao banco de dados.";
    user.expect({error(away), error(away), dialog<TfrmLogin>([&](auto& form) {
                     // No connection has worked so far. Choosing another must bring back the
                     // branch of the arguments, and the login too, as only the password is typed
                     // below.
                     user.choose(form, "Conexão", "Teste");
                     EXPECT_EQ(user.read(form, "Filial").toLower(), "maracanaú");
                     user.type(form, "Senha", "demo");
                     user.click(form, "OK");
                 })});
    EXPECT_TRUE(
        TfrmLogin({"Login=admin", "Senha=demo", "Servidor=" + folder.filePath("away"), "Filial=maracanaú"}).Executa());
    EXPECT_EQ(Geral.idFilialUsuario, 3);
}

/// A branch reaches the server over a long line, and every statement is a round trip before the window opens.
TEST_F(Login, UnattendedSendsOneStatement)
{
    // A denial of his own outweighs the grant of his group.
    db.run("insert into segUsuarioOperacao (idPessoa, cdOperacao, flNegado) values (2, 103110002, true)");
    int statements = 0;
    db.observer = [&](const Sql&) { ++statements; };
    EXPECT_TRUE(TfrmLogin({"Login=atendente", "Senha=demo"}).Executa());
    // The observer refers to a local counter, so it must be gone from db before the test ends.
    db.observer = {};
    EXPECT_EQ(statements, 1);
    EXPECT_EQ(Geral.nmLogin, "atendente");
    EXPECT_TRUE(Geral.Permitido(103110001));
    EXPECT_FALSE(Geral.Permitido(103110002));
    EXPECT_FALSE(Geral.Permitido(113052083));
}

TEST_F(Login, TakesThePasswordFromTheEnvironmentAndHandsItOnToNoOne)
{
    qputenv("EXEQUOR_SENHA", "demo");
    EXPECT_TRUE(TfrmLogin({"Login=admin", "Database=" + databaseName, "Filial=2"}).Executa());
    EXPECT_EQ(Geral.idFilialUsuario, 2);
    // The variable is removed once used, so that programs started from this one do not inherit the
    // password.
    EXPECT_FALSE(qEnvironmentVariableIsSet("EXEQUOR_SENHA"));

    qputenv("EXEQUOR_SENHA", "demo");
    const Answer givesUp = dialog<TfrmLogin>([&](auto& form) { user.click(form, "Cancelar"); });
    user.expect({error("Usuário ou senha inválidos."), givesUp});
    // The variable holds the right password and the argument a wrong one; the refusal shows that
    // the argument wins.
    EXPECT_FALSE(TfrmLogin({"Login=admin", "Senha=x"}).Executa());
    qunsetenv("EXEQUOR_SENHA");
}

TEST_F(Login, SaysWhyTheSettingsOfferNoConnection)
{
    const QString settings = folder.filePath("Config.ini");
    const auto refused = [&](const QString& text) {
        user.expect({error(text)});
        EXPECT_FALSE(TfrmLogin().Executa()) << text;
    };
    // A file that cannot be read is not one without connections.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("unreadable/Config.ini")));
    // Config.ini is a folder here, which cannot be read as a file by any user, not even by root,
    // whom file permissions would not stop.
    Geral.Ini = IniFile(folder.filePath("unreadable/Config.ini"));
    refused("Não foi possível ler o arquivo de configurações " + Geral.Ini.FileName());

    // With none anywhere, every place where one is looked for is named.
    qputenv("XDG_CONFIG_HOME", folder.filePath("home").toUtf8());
    // With both variables pointing into the test's folder, settings on the computer that runs the
    // test play no part.
    qputenv("XDG_CONFIG_DIRS", folder.filePath("machine").toUtf8());
    Geral.Ini = IniFile(TGeral::ArquivoDeConfiguracoes());
    refused("Nenhum arquivo de configurações foi encontrado. Crie " + folder.filePath("machine/Exequor/Config.ini") +
            " para todos os usuários deste computador, ou " + folder.filePath("home/Exequor/Config.ini") +
            " para um só.");
    // This variable comes before the other places, and its path is returned even though no file is
    // there, so that the message can say so.
    qputenv("EXEQUOR_CONFIG", folder.filePath("named.ini").toUtf8());
    EXPECT_EQ(TGeral::ArquivoDeConfiguracoes(), folder.filePath("named.ini"));
    Geral.Ini = IniFile(TGeral::ArquivoDeConfiguracoes());
    refused("O arquivo de configurações " + folder.filePath("named.ini") + ", que EXEQUOR_CONFIG indica, não existe.");
    // Must go before the next check, as it would win over the machine's file.
    qunsetenv("EXEQUOR_CONFIG");

    // The machine's file is found when the user has none.
    QDir().mkpath(folder.filePath("machine/Exequor"));
    ASSERT_TRUE(QFile::copy(settings, folder.filePath("machine/Exequor/Config.ini")));
    EXPECT_EQ(TGeral::ArquivoDeConfiguracoes(), folder.filePath("machine/Exequor/Config.ini"));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_DIRS");

    Geral.Ini = IniFile(folder.filePath("empty.ini"));
    // A file with one setting and no connection is a case apart from the missing and the
    // unreadable file above.
    Geral.Ini.WriteString("VORUX", "CaminhoSalvarTextoSQL", "");
    refused("Nenhuma conexão foi configurada em " + folder.filePath("empty.ini") + '.');
}

TEST_F(Login, SaysThatADatabaseWithoutItsTablesIsToBeInstalled)
{
    const QString empty = databaseName + "_empty";
    runOnServer(Sql("create database ?", Sql::name(empty)));
    const Answer givesUp = dialog<TfrmLogin>([&](auto& form) { user.click(form, "Cancelar"); });
    const QString missing =
        "O banco de dados " + empty + " não contém as tabelas do Exequor. Instale-as com db/install " + empty + '.';
    // Two errors again: one from the unattended try and one from the window as it opens.
    user.expect({error(missing), error(missing), givesUp});
    EXPECT_FALSE(TfrmLogin({"Login=admin", "Senha=demo", "Database=" + empty}).Executa());
    // With the branch given, the window's first statement is the list of branches.
    user.expect({error(missing), error(missing), givesUp});
    EXPECT_FALSE(TfrmLogin({"Login=admin", "Senha=demo", "Database=" + empty, "Filial=2"}).Executa());
    // The session of db may still be on this database, so it is closed in order first; force then
    // ends whatever other session is left, which would otherwise stop the drop.
    db.close();
    runOnServer(Sql("drop database ? with (force)", Sql::name(empty)));
}

TEST_F(Login, SaysThatARoleWithoutRightsOnTheTablesIsNotTheInstallingOne)
{
    const QString role = databaseName + "_other";
    // The role may log in but is granted nothing, so it connects and fails only when the tables
    // are read.
    db.run(Sql("create role ? login", Sql::name(role)));
    const Answer givesUp = dialog<TfrmLogin>([&](auto& form) { user.click(form, "Cancelar"); });
    const QString refused = "O usuário " + role +
                            " do banco de dados não pode ler as tabelas do Exequor. As estações conectam-se com o "
                            "usuário que instalou o banco.";
    user.expect({error(refused), error(refused), givesUp});
    // PostgreSQL's client takes its user from PGUSER. The old value is kept and put back before
    // anything is checked, so that whatever follows connects as the installer again.
    const QByteArray installer = qgetenv("PGUSER");
    qputenv("PGUSER", role.toUtf8());
    const bool entered = TfrmLogin({"Login=admin", "Senha=demo", "Database=" + databaseName}).Executa();
    qputenv("PGUSER", installer);
    EXPECT_FALSE(entered);
    // Connects anew as the installer, since PostgreSQL does not let a session drop its own role.
    Geral.Conecta(Geral.Conexoes().front());
    db.run(Sql("drop role ?", Sql::name(role)));
}

using Shared = FormTest;

TEST_F(Shared, ChooserWantsAChoice)
{
    const Sql banks("select idBanco, nmBanco, cdCodigo from funBanco");
    user.expect({dialog<TfrmSimples>([&](auto& form) {
        user.expect({error("Para continuar é necessário marcar pelo menos um item da lista.")});
        user.click(form, "OK");
        user.click(form, "Marcar todos");
        user.click(form, "OK");
    })});
    // All rows were marked in the second try, so the result has as many entries as the table.
    EXPECT_EQ(int(TGeral::EscolherItensDoListView("", "Bancos", {"Nome"}, {200}, banks).size()), count("funBanco"));

    user.expect({dialog<TfrmSimples>([&](auto& form) {
        user.expect({error("Para continuar é necessário selecionar um item da lista.")});
        user.click(form, "OK");
        user.press(form, Qt::Key_Escape);
    })});
    // The false at the end asks for one selected item instead of marks, which changes the message.
    // Escape gives up and yields an empty result.
    EXPECT_TRUE(TGeral::EscolherItensDoListView("", "Bancos", {"Nome"}, {200}, banks, false).empty());
}

TEST_F(Shared, TraceIsWrittenOnlyWhenAFolderIsSet)
{
    const QString trace = folder.filePath("Exequor_Lista.sql");
    Geral.SalvaTextoSQL(Sql("select ?", 7), "Lista.sql");
    EXPECT_FALSE(QFile::exists(trace));
    Geral.Ini.WriteString("VORUX", "CaminhoSalvarTextoSQL", folder.path());
    Geral.SalvaTextoSQL(Sql("select ?", 7), "Lista.sql");
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The value stays out of the statement: the question mark becomes $1, and the 7 follows in a
    // comment.
    EXPECT_EQ(file.readAll(), "select $1\n-- $1 = 7\n");
}

/// The clerk reads what to ask for; the file's path and the system's reason go to the program's log.
TEST_F(Shared, ATraceThatCannotBeWrittenIsToldInWordsThatSayWhatToDo)
{
    // A file stands where the folder should be, so that writing below it fails for any user,
    // whatever the permissions.
    const QString notAFolder = fileWith("pasta", "não é uma pasta");
    Geral.Ini.WriteString("VORUX", "CaminhoSalvarTextoSQL", notAFolder);
    QStringList logged;
    // A message handler is a plain function, so the lambda cannot capture; it reaches the local
    // list through this static pointer.
    static QStringList* log = &logged;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { *log << message; });
    QString told;
    // Caught here rather than in an expectation, so that the former handler is back before the
    // text is examined and nothing that the checks print lands in the list.
    try {
        Geral.SalvaTextoSQL(Sql("select ?", 7), "Lista.sql");
    } catch (const Error& error) {
        told = messageOf(error);
    }
    qInstallMessageHandler(before);

    EXPECT_TRUE(told.startsWith("Não foi possível registrar a consulta")) << told.toStdString();
    EXPECT_TRUE(told.contains("CaminhoSalvarTextoSQL")) << told.toStdString();
    EXPECT_FALSE(told.contains(notAFolder)) << told.toStdString();
    EXPECT_FALSE(told.contains("Not a directory")) << told.toStdString();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(notAFolder + "/Exequor_Lista.sql")) << logged[0].toStdString();
    EXPECT_TRUE(logged[0].contains("Not a directory")) << logged[0].toStdString();
}
