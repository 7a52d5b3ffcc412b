#include "core/ufrmLogin.h"
#include "system/Sweep.h"

namespace {

struct Ran {
    int code = -1;
    QString errors;
};

/// A program run from the top of the source tree.
Ran run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setWorkingDirectory(qEnvironmentVariable("EXEQUOR_SOURCE"));
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

/// Its exit code.
int execute(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    return run(program, arguments, input).code;
}

/// A statement on the server's own database.
void onServer(const QString& statement)
{
    Database server;
    server.open({}, "postgres");
    server.run(Sql::stored(statement, {}));
}

class Installation : public FormTest {
protected:
    Installation()
    {
        user.otherwise = [this](QDialog& window) {
            if (const auto* box = qobject_cast<QMessageBox*>(&window))
                EXPECT_THAT(box->text(), testing::Not(HasText("ACONTECEU UM ERRO"))) << opening;
        };
    }

    QString opening;
};

} // namespace

TEST_F(Installation, AsTheReadmeSaysGivesAUserWhoCanOpenEveryForm)
{
    const QString name = databaseName + "_empty";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    EXPECT_EQ(execute("bash", {"db/install", name}), 1);
    ASSERT_EQ(execute("psql", {"-X", "-d", name, "-f", "db/first-user.sql"},
                      "Exemplo Ltda\nCapital\nMatriz\nMaria da Silva\nmaria\nsenha ção\n"),
              0);
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);

    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha ção", "Database=" + name}).Executa());
    openMainWindow(allAreas());
    mainWindow->FormActivate();
    for (const Area& area : allAreas()) {
        for (const MenuEntry& entry : area.menu) {
            opening = entry.form;
            EXPECT_TRUE(Geral.Permitido(entry.Tag)) << opening;
            guarded(entry.open);
            for (TfrmSimples* form : mainWindow->MDIChildren()) {
                for (QTabWidget* tabs : descendants<QTabWidget>(form))
                    if (tabs->isVisible() && tabs->isTabEnabled(1))
                        tabs->setCurrentIndex(1);
                form->done(QDialog::Rejected);
            }
        }
    }
}

TEST_F(Installation, FillsADatabaseMadeBeforehandOnlyWhenItSortsNamesAsThisOneDoes)
{
    const QString unfit = databaseName + "_libc", fit = databaseName + "_icu";
    onServer(QString("create database %1 template template0 encoding 'UTF8' locale 'C.UTF-8'").arg(unfit));
    onServer(QString("create database %1 template template0 encoding 'UTF8' locale_provider icu icu_locale 'pt-BR' "
                     "locale 'C.UTF-8'")
                 .arg(fit));
    const Ran refused = run("bash", {"db/install", unfit});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("The database " + unfit + " sorts names by the collation C.UTF-8"));
    EXPECT_THAT(refused.errors, HasText("Nothing was changed."));
    // Division by zero when a table is there.
    EXPECT_EQ(execute("psql", {"-Xqd", unfit, "-v", "ON_ERROR_STOP=1", "-c",
                               "select 1 / (count(*) = 0)::integer from pg_stat_user_tables"}),
              0);
    EXPECT_EQ(execute("bash", {"db/install", fit}), 0);
    onServer("drop database " + unfit);
    onServer("drop database " + fit + " with (force)");
}

TEST_F(Installation, ReloadsTheRoutinesOnlyOnTheTablesThatTheyExpect)
{
    const QString name = databaseName + "_older";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);
    const auto stamped = [&](const QString& statement) {
        ASSERT_EQ(execute("psql", {"-Xqd", name, "-v", "ON_ERROR_STOP=1", "-c", statement}), 0);
    };

    // The tables of an older version, say one whose order lines lack a column that the routines write.
    stamped("create or replace function exequor_schema_version() returns text language sql immutable return 'older'");
    // They end with their own code, which tells them from a routine that fails.
    const Ran older = run("bash", {"db/install", "--routines", name});
    EXPECT_EQ(older.code, 3);
    EXPECT_THAT(older.errors, HasText("The tables of " + name + " are not those that these routines expect"));
    EXPECT_THAT(older.errors, HasText("db/install --stamp " + name));

    stamped("drop function exequor_schema_version");
    const Ran unstamped = run("bash", {"db/install", "--routines", name});
    EXPECT_EQ(unstamped.code, 3);
    EXPECT_THAT(unstamped.errors, HasText("carry no version"));

    // Once the tables have been brought to this version by hand.
    EXPECT_EQ(execute("bash", {"db/install", "--stamp", name}), 0);
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);
    onServer("drop database " + name + " with (force)");

    const Ran nothing = run("bash", {"db/install", "--routines", name});
    EXPECT_EQ(nothing.code, 1);
}

TEST_F(Installation, TheDemoStartsWithoutAnError)
{
    opening = "the first-activation checks";
    for (const char* login : {"admin", "atendente"}) {
        Geral.Autentica(login, "demo", 0);
        openMainWindow(allAreas());
        mainWindow->FormActivate();
    }
}
