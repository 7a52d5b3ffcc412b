#include "core/ufrmLogin.h"
#include "system/Sweep.h"

namespace {

/// The exit code of a program run from the top of the source tree.
int execute(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setWorkingDirectory(qEnvironmentVariable("EXEQUOR_SOURCE"));
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    return process.waitForFinished(-1) ? process.exitCode() : -1;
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

TEST_F(Installation, TheDemoStartsWithoutAnError)
{
    opening = "the first-activation checks";
    for (const char* login : {"admin", "atendente"}) {
        Geral.Autentica(login, "demo", 0);
        openMainWindow(allAreas());
        mainWindow->FormActivate();
    }
}
