#include "billing/instalments/ufrmPlanoDePagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento_Parcelas.h"
#include "core/ufrmLogin.h"
#include "service_orders/budget/orcamento.h"
#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/components/linhas.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/rules/taxas.h"
#include "service_orders/ufrmCadOS.h"
#include "system/Sweep.h"

#include <csignal>
#include <unistd.h>

namespace {

struct Ran {
    int code = -1;
    QString errors, output;
};

/// A program started from the top of the source tree, in a process group of its own, as a terminal starts a command.
std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(qEnvironmentVariable("EXEQUOR_SOURCE"));
    process->setProcessEnvironment(environment);
    process->setChildProcessModifier([] { setpgid(0, 0); });
    process->start(program, arguments);
    return process;
}

/// Sends the signal to every process of the program's group, as a terminal does; to none once it has ended, when the
/// group would be the caller's own.
void signalAll(const QProcess& process, int signal)
{
    const auto group = pid_t(process.processId());
    ASSERT_GT(group, 0) << process.arguments().join(' ') << " has ended";
    ::kill(-group, signal);
}

/// How it ended, waiting two minutes at most.
Ran finish(QProcess& process)
{
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << process.arguments().join(' ') << " did not end";
        signalAll(process, SIGKILL);
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(process.readAllStandardOutput())};
}

/// A program run from the top of the source tree.
Ran run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    const auto process = start(program, arguments, environment);
    process->write(input);
    return finish(*process);
}

/// The environment of the tests' server, as this role.
QProcessEnvironment as(const QString& role)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PGUSER", role);
    return environment;
}

/// Waits, for a minute at most, until the query on the server's own database answers something, and gives that.
QString awaited(const QString& query, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    for (int wait = 0; wait < 3000; ++wait) {
        const QString answer = run("psql", {"-XAtd", "postgres", "-c", query}, {}, environment).output.trimmed();
        if (!answer.isEmpty())
            return answer;
        QThread::msleep(20);
    }
    ADD_FAILURE() << "Nothing came of " << query;
    return {};
}

/// Its exit code.
int execute(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    return run(program, arguments, input).code;
}

/// A statement on the server's own database.
void onServer(const QString& statement)
{
    DatabaseTest::runOnServer(Sql::stored(statement, {}));
}

/// A statement on one of the server's databases, as psql runs it.
int psql(const QString& database, const QStringList& arguments)
{
    return execute("psql", QStringList{"-Xq", "-v", "ON_ERROR_STOP=1", "-o", "/dev/null", "-d", database} + arguments);
}

/// An empty database made as db/install makes it.
void makeEmpty(const QString& name)
{
    onServer(QString("create database %1 template template0 encoding 'UTF8' locale_provider icu icu_locale 'pt-BR' "
                     "locale 'C.UTF-8'")
                 .arg(name));
}

/// A database made as db/install makes it, with the tables of the last version that carried no stamp, and the small
/// firm that the program of that version left in them.
void makeUnstamped(const QString& name, bool withFirm = true)
{
    makeEmpty(name);
    QStringList files{"-f", "db/updates/unstamped.sql"};
    if (withFirm)
        files << "-f"
              << "db/updates/unstamped-firm.sql";
    ASSERT_EQ(psql(name, files), 0);
}

/// One answer of a query on another database.
QString answer(const QString& database, const QString& query)
{
    Database other;
    other.open({}, database);
    return other.value(Sql::stored(query, {})).text();
}

/// Every order's and budget's total and fee credit.
QString figures(const QString& database)
{
    return answer(database, R"(
        select string_agg(concat_ws(' ', kind, id, total, fee), ', ' order by kind, id)
        from (select 'OS' as kind, idOS as id, vlCreditoTaxaDoExequor as fee,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOs where idOS = O.idOS) - vlCredito - vlCreditoTaxaDoExequor - vlDesconto
              from funOS O
              union all
              select 'orçamento', idOrcamento, vlCreditoTaxaDoExequor,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOrcamento where idOrcamento = B.idOrcamento) - vlCredito - vlCreditoTaxaDoExequor
              from funOrcamento B) F(kind, id, fee, total))");
}

/// The fee-credit figures of the older orders and budgets that the program's rules decide line by line: each one's
/// total and fee credit, and an order's instalments.
QString lineFigures()
{
    return db
        .value(R"(
        select string_agg(concat_ws(' ', kind, id, total, fee, bills), ', ' order by kind, id)
        from (select 'OS' as kind, idOS as id, vlCreditoTaxaDoExequor as fee,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOs where idOS = O.idOS) - vlCredito - vlCreditoTaxaDoExequor - vlDesconto,
                     (select string_agg(F.vlFatura::text, '+' order by F.cdReferencia)
                      from funFaturaOS V join cntFatura F using (idFatura) where V.idOS = O.idOS)
              from funOS O where idOS >= 9406
              union all
              select 'orçamento', idOrcamento, vlCreditoTaxaDoExequor,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOrcamento where idOrcamento = B.idOrcamento) - vlCredito - vlCreditoTaxaDoExequor,
                     null
              from funOrcamento B where idOrcamento >= 9601) F(kind, id, fee, total, bills))")
        .text();
}

/// The checks of tests/db that fail on a database, each with what psql said. Any firm's data pass them; the facts of
/// the demo that the tests start from are checked on the demo alone (tests/db/demo).
QStringList failedChecks(const QString& database)
{
    QStringList failed;
    const QDir checks(qEnvironmentVariable("EXEQUOR_SOURCE") + "/tests/db");
    for (const QString& file : checks.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        const Ran ran = run("psql", {"-Xq", "-v", "ON_ERROR_STOP=1", "-o", "/dev/null", "-d", database, "-c", "begin",
                                     "-f", "tests/db/" + file, "-c", "rollback"});
        if (ran.code != 0)
            failed << file + ": " + ran.errors;
    }
    return failed;
}

/// The figures of an older firm as its update leaves them: all as they were, but that the fee credit of an order with
/// no line goes, since no line can hold it, and its total was below nothing.
QString asUpdated(const QString& figures)
{
    EXPECT_THAT(figures, HasText("OS 9408 -850.00 850.00"));
    return QString(figures).replace("OS 9408 -850.00 850.00", "OS 9408 0.00 0.00");
}

/// The functions by which the update reckons what older lines raised (db/updates/fee-credit-rules.sql), made on the
/// test's own connection.
void loadFeeCreditRules()
{
    QFile rules(qEnvironmentVariable("EXEQUOR_SOURCE") + "/db/updates/fee-credit-rules.sql");
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    for (const QString& statement : QString::fromUtf8(rules.readAll()).split(";\n"))
        if (statement.contains("create function"))
            db.run(Sql::stored(statement, {}));
}

/// The definitions that pg_dump gives of everything but the data.
QString definitionsOf(const QString& database)
{
    const Ran dump = run("pg_dump", {"--schema-only", "--no-owner", "-d", database});
    EXPECT_EQ(dump.code, 0) << dump.errors;
    // A dump is fenced by a key of its own.
    QStringList lines = dump.output.split('\n');
    lines.removeIf(
        [](const QString& line) { return line.startsWith("\\restrict") || line.startsWith("\\unrestrict"); });
    return lines.join('\n');
}

/// Whether the database's tables carry a version.
QString carriesAVersion(const QString& database)
{
    return answer(database, "select (to_regproc('exequor_schema_version') is not null)::text");
}

/// A server of the test's own, started as the tests' one is, with these settings, and on it the role that the README
/// makes, which may create databases and is no superuser.
class OwnServer {
public:
    explicit OwnServer(const QStringList& settings)
    {
        QByteArray path = QDir::temp().filePath("exequor-cluster.XXXXXX").toLocal8Bit();
        folder = QString::fromLocal8Bit(mkdtemp(path.data()));
        EXPECT_EQ(shell("start_cluster \"$@\"", QStringList{folder} + settings), 0);
        environment.insert("PGHOST", folder);
        environment.insert("PGPORT", "5432");
        environment.insert("PGUSER", "exequor");
        EXPECT_EQ(psql({"-c", "create role firm login createdb"}), 0);
        environment.insert("PGUSER", "firm");
    }
    ~OwnServer()
    {
        shell(R"(as_cluster_owner "$pg_bin/pg_ctl" stop --silent --mode immediate --pgdata "$1/data")", {folder});
        QDir(folder).removeRecursively();
    }

    Ran install(const QStringList& arguments) const
    {
        return run("bash", QStringList{"db/install"} + arguments, {}, environment);
    }
    std::unique_ptr<QProcess> startInstall(const QStringList& arguments) const
    {
        return start("bash", QStringList{"db/install"} + arguments, environment);
    }
    int psql(const QStringList& arguments) const
    {
        return run("psql", QStringList{"-Xq", "-v", "ON_ERROR_STOP=1", "-d", "postgres"} + arguments, {}, environment)
            .code;
    }
    QString scratchDatabases() const
    {
        return run("psql",
                   {"-XAtd", "postgres", "-c",
                    "select string_agg(datname, ' ' order by datname) from pg_database where datname like 'exequor_scratch%'"},
                   {}, environment)
            .output.trimmed();
    }
    QString awaited(const QString& query) const { return ::awaited(query, environment); }

    QString folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

private:
    static int shell(const QString& script, const QStringList& arguments)
    {
        return execute("bash", QStringList{"-c", "source tools/common.sh && " + script, "server"} + arguments);
    }
};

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
    const Ran filled = run("bash", {"db/install", fit});
    EXPECT_EQ(filled.code, 0) << filled.errors;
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
    EXPECT_THAT(older.errors, HasText("db/install --update " + name));
    const Ran unknown = run("bash", {"db/install", "--update", name});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_THAT(unknown.errors,
                HasText("No update of db/updates takes the tables of " + name + " from their version (older)"));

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

    // Nor do psql's own statuses pass for those: a server that cannot be reached is no wrong use (2), nor tables of
    // another version (3).
    QProcessEnvironment nowhere = QProcessEnvironment::systemEnvironment();
    nowhere.insert("PGHOST", folder.path() + "/nowhere");
    const Ran unreachable = run("bash", {"db/install", "--routines", name}, {}, nowhere);
    EXPECT_EQ(unreachable.code, 1);
    EXPECT_THAT(unreachable.errors, HasText("Nothing was changed."));
}

TEST_F(Installation, BringsAnOlderFirmToThisVersionWithItsFiguresAsTheyWere)
{
    const QString name = databaseName + "_unstamped", fresh = databaseName + "_fresh";
    makeUnstamped(name);
    const QString before = figures(name);

    const Ran updated = run("bash", {"db/install", "--update", name});
    ASSERT_EQ(updated.code, 0) << updated.errors;
    EXPECT_EQ(figures(name), asUpdated(before));
    // Each older line that a fee paid holds its share of the stored credit, taken in the order in which the lines came:
    // all that the fee grants it (9501, 9505), no more than was stored (9511), and what the fee's rule no longer
    // accounts for on the one line that it pays (9514). A budget's own fee credit stays with it.
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOS, vlCreditoTaxaConcedido), ', ' order by 1) "
                           "from funComponenteOs where vlCreditoTaxaConcedido <> 0 and idOS < 9406"),
              "9501 850.00, 9502 850.00, 9503 300.00, 9505 510.00, 9506 45.00, 9508 850.00, 9511 799.00, 9514 1000.00");
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOrcamento, vlCreditoTaxaConcedido), ', ') "
                           "from funComponenteOrcamento where vlCreditoTaxaConcedido <> 0 and idOrcamento < 9601"),
              "9701 850.00");
    EXPECT_EQ(failedChecks(name), QStringList());

    // The tables, their stamp and the routines are those of a new install. A change of db/schema that comes without
    // its update in db/updates fails here.
    ASSERT_EQ(execute("bash", {"db/install", fresh}), 0);
    EXPECT_EQ(definitionsOf(name), definitionsOf(fresh));
    EXPECT_EQ(answer(name, "select exequor_schema_version()"),
              run("bash", {"db/install", "--version"}).output.trimmed());
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);
    onServer("drop database " + fresh + " with (force)");

    // Removing an older line that the fee paid gives back its share.
    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha", "Database=" + name}).Executa());
    ExcluiComponenteOS(9400, 9501);
    ExcluiComponenteOrcamento(9600, 9701);
    // The family pays what it paid: the line and its share of the fee credit go together.
    EXPECT_THAT(figures(name), HasText("OS 9400 4500.00 1150.00"));
    EXPECT_THAT(figures(name), HasText("orçamento 9600 50.00 1150.00"));
}

TEST_F(Installation, AnOlderOrdersFeeCreditThatNoneOfItsLinesCanBeShownToHaveRaisedStaysWithTheOrder)
{
    // The embalming's grant was 1000 when the order's first line came in, and is 850 now; nothing records the former
    // one. Of the 2150 stored, the rule places 850, 850 and 300, and cannot tell which line raised the other 150.
    // On order 60001, the deceased's adhesion to the embalming fee was excluded after its embalming came in, raising
    // 510; nor does anything record when. Only the cremation is paid by a fee now, but the embalming may have been too.
    const QString name = databaseName + "_lowered";
    makeUnstamped(name);
    ASSERT_EQ(psql(name, {"-c", "update funOS set vlCreditoTaxaDoExequor = 2150 where idOS = 9400; "
                                "update cntAdesoesServicoCliente set flExcluido = true where idRegistro = 5"}),
              0);
    const Ran updated = run("bash", {"db/install", "--update", name});
    ASSERT_EQ(updated.code, 0) << updated.errors;
    EXPECT_THAT(updated.output,
                HasText("Of the fee credit of 2150.00 of order 60000, 150.00 stays with the order, held "
                        "by none of its lines"));
    EXPECT_THAT(updated.output, HasText("Of the fee credit of 555.00 of order 60001, 510.00 stays with the order"));
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOS, vlCreditoTaxaConcedido), ', ' "
                           "order by idComponenteOS) from funComponenteOs where idOS in (9400, 9401)"),
              "9500 0.00, 9501 850.00, 9502 850.00, 9503 300.00, 9504 0.00, 9505 0.00, 9506 45.00");
    EXPECT_EQ(failedChecks(name), QStringList());

    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha", "Database=" + name}).Executa());
    const auto feeCredit = [] { return db.value("select vlCreditoTaxaDoExequor from funOS where idOS = 9400").text(); };
    // The cremation gives back the 300 that it raised, as the release before did, and not 450; the embalming and the
    // facial work their 850. The rest stays with the order, as the editor keeps the fee credit that no line raised.
    ExcluiComponenteOS(9400, 9503);
    EXPECT_EQ(feeCredit(), "1850");
    ExcluiComponenteOS(9400, 9501);
    ExcluiComponenteOS(9400, 9502);
    EXPECT_EQ(feeCredit(), "150");
    EXPECT_EQ(failedChecks(name), QStringList());
}

TEST_F(Installation, AnOlderBudgetsLinesHoldNothingOfTheContractsPartAsItStoodWhenItsDeceasedWasPickedAgain)
{
    // Contract 70002 joined the cremation fee on 2026-10-15, and held a special cremation fee, since withdrawn from
    // sale, until December: on the budget's day, the 10th of November, its part was 850 + 300; picked again on the
    // 18th, it took 850 + 300 + 300, which is what the budget stores. Nothing records that day, and the cremation line
    // added on the 10th raised nothing of it.
    const QString name = databaseName + "_picked";
    makeUnstamped(name);
    ASSERT_EQ(psql(name, {"-c", R"(
        update cntServicoContrato set dtAdesao = timestamp '2026-10-15' where idServicoContrato = 9305;
        insert into cntHistoricoServicoContrato (idServicoContrato, idContrato, idServico, dtInclusao, dtRemocao)
        values (9399, 9201, 9009, timestamp '2026-06-01', timestamp '2026-12-01');
        insert into funOrcamento (idOrcamento, dtOrcamento, idFalecido, idSolicitante, idContrato, idUsuario,
                                  idFilial, vlCredito, vlCreditoTaxaDoExequor, flAtivo)
        values (9604, timestamp '2026-11-10 10:00', 9102, 9100, 9201, 1, 1, 0, 1450, true);
        insert into funComponenteOrcamento (idComponenteOrcamento, idOrcamento, idComponente, qtComponente,
                                            vlComponente, vlDesconto, flUnirComponente)
        values (9709, 9604, 9007, 1, 3600, 0, false))"}),
              0);
    const Ran updated = run("bash", {"db/install", "--update", name});
    ASSERT_EQ(updated.code, 0) << updated.errors;
    EXPECT_EQ(
        answer(name, "select vlCreditoTaxaConcedido from funComponenteOrcamento where idComponenteOrcamento = 9709"),
        "0");

    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha", "Database=" + name}).Executa());
    ExcluiComponenteOrcamento(9604, 9709);
    EXPECT_EQ(db.value("select vlCreditoTaxaDoExequor from funOrcamento where idOrcamento = 9604").text(), "1450");
    EXPECT_EQ(failedChecks(name), QStringList());
}

TEST_F(Installation, AnUpdatedFirmsOlderOrdersGoOnAsTheReleaseBeforeWorkedThem)
{
    const QString name = databaseName + "_older";
    makeUnstamped(name);
    const Ran updated = run("bash", {"db/install", "--update", name});
    ASSERT_EQ(updated.code, 0) << updated.errors;
    // An order made private after its fee line keeps the credit that the family was billed by, on that line.
    EXPECT_THAT(updated.output,
                HasText("The fee credit of 850.00 of order 60007 stays with the order as it was billed, "
                        "held by its line 9520 (component 9003), since the order is under no contract "
                        "now."));
    EXPECT_THAT(updated.output, HasText("The fee credit of 850.00 of order 60008 is 0.00 now, since the order has no "
                                        "line to hold it."));
    EXPECT_EQ(failedChecks(name), QStringList());
    // Each line holds what its own kind of adding raised: the embalming of a dependant whom the fee's adhesion leaves
    // out (9515) nothing, though the fee pays for it under the contract; the cremation that its fee paid (9516) and
    // the joined second line, paid from the contract's waiting period (9518), theirs. Lines that came in on a later
    // day than their order hold what the fee's band gave on that day, as the order's history tells it: the embalming
    // of the 24th (9521) 510, the facial work and the cremation of the 26th (9522, 9523) 680 and 300. A budget's lines
    // share only what is stored beyond the contract's own part: a dependant's (9601) nothing, a line added after the
    // budget was shown again (9706) nothing, and a dependant's under a fee withdrawn from sale since (9707) nothing.
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOS, vlCreditoTaxaConcedido), ', ' order by 1) "
                           "from funComponenteOs where vlCreditoTaxaConcedido <> 0 and idOS >= 9406"),
              "9516 300.00, 9518 850.00, 9520 850.00, 9521 510.00, 9522 680.00, 9523 300.00");
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOrcamento, vlCreditoTaxaConcedido), ', ') "
                           "from funComponenteOrcamento where vlCreditoTaxaConcedido <> 0 and idOrcamento >= 9601"),
              "9704 850.00");

    // The figures below are those that the release before showed for the same steps on the same rows.
    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha", "Database=" + name}).Executa());
    // But for the order with no line, which the release before showed at -850.00 850.00.
    EXPECT_EQ(lineFigures(), "orçamento 9601 2100.00 1150.00, orçamento 9602 2100.00 2000.00, "
                             "orçamento 9603 2100.00 1150.00, OS 9406 4965.00 1150.00, OS 9407 2400.00 850.00, "
                             "OS 9408 0.00 0.00, OS 9409 3810.00 1490.00");

    const auto remove = [&](int idOS, int component) {
        TfrmCadOS& order = AbreOS(idOS);
        user.page(order, "Dados");
        QWidget& lines = user.page(order, "Componentes");
        user.select(user.grid(lines, "lsvComponentes"), "idComponente", component);
        user.expect({yes("Deseja realmente excluir este serviço?")});
        user.click(lines, "Excluir Comp.");
        order.done(QDialog::Rejected);
    };
    remove(9406, 9003);
    EXPECT_THAT(lineFigures(), HasText("OS 9406 4200.00 1150.00"))
        << "the embalming that no fee paid gives back nothing";
    remove(9406, 9007);
    EXPECT_THAT(lineFigures(), HasText("OS 9406 900.00 850.00")) << "the cremation gives back what its fee raised";
    remove(9409, 9007);
    EXPECT_THAT(lineFigures(), HasText("OS 9409 510.00 1190.00"))
        << "the cremation added after the band moved gives back its 300 and not the 470 of the order's day";

    auto& budgets = user.openHidden<TfrmCadOrcamento>("Orçamento para Serviço - O.S");
    const auto pickAgain = [&](int budget, int deceased) {
        budgets.Localiza(budget);
        user.click(budgets, "Altera");
        user.expect({dialog<TfrmLocalizaCliente>([&, deceased](TfrmLocalizaCliente& finder) {
                         user.select(user.grid(finder), "idPessoa", deceased);
                         user.click(finder, "OK");
                     }),
                     info("Informações definidas automaticamente")});
        user.clickBeside(budgets, "Nome do Falecido");
        user.click(budgets, "Grava");
    };
    pickAgain(9601, 9112);
    EXPECT_THAT(lineFigures(), HasText("orçamento 9601 2100.00 1150.00")) << "the contract's own part counts once";
    // Here this release differs on purpose: the release before dropped what the holder's lines raised when the
    // deceased was picked again (2950.00 1150.00), and this one keeps it while the lines are there.
    pickAgain(9602, 9100);
    EXPECT_THAT(lineFigures(), HasText("orçamento 9602 2100.00 2000.00"));
    // Here too: the release before took from the budget what the fee grants the embalming when it is removed
    // (2100.00 300.00), though it raised nothing; the contract's own part, with its fee withdrawn from sale since,
    // stays.
    ExcluiComponenteOrcamento(9603, 9707);
    EXPECT_THAT(lineFigures(), HasText("orçamento 9603 1250.00 1150.00"));

    // Each billed in three promissory notes through the order's page, which asks for the requester's CPF and postal
    // code, as the release before's forms stored them.
    for (const int id : {9406, 9407}) {
        TfrmCadOS& order = AbreOS(id);
        user.page(order, "Dados");
        user.page(order, "Parcelas");
        user.expect({dialog<TfrmPlanoDePagamento>([this](auto& plan) {
            Grid& offers = user.grid(plan);
            offers.select(
                offers.rows()
                    [int(offers.rows().integers("idFormaPagamento").indexOf(int(FormaPagamento::NotaPromissoria))) +
                     2]);
            user.expect(
                {dialog<TfrmPlanoDePagamento_Parcelas>([this](auto& review) { user.click(review, "Lançar"); })});
            user.click(plan, "Ver Parcelas");
        })});
        user.click(order, "Gerar Parcelas");
        order.done(QDialog::Rejected);
    }
    EXPECT_EQ(lineFigures(), "orçamento 9601 2100.00 1150.00, orçamento 9602 2100.00 2000.00, "
                             "orçamento 9603 1250.00 1150.00, OS 9406 900.00 850.00 300.00+300.00+300.00, "
                             "OS 9407 2400.00 850.00 800.00+800.00+800.00, OS 9408 0.00 0.00, OS 9409 510.00 1190.00");

    // The embalming that holds the credit of the order made private gives it back as it goes, so that what is left to
    // bill is what the family was billed. The release before kept the credit with no line (1550.00 850.00).
    remove(9407, 9003);
    EXPECT_THAT(lineFigures(), HasText("OS 9407 2400.00 0.00 800.00+800.00+800.00"));
    EXPECT_EQ(failedChecks(name), QStringList());
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, TheUpdatesRulesOfTheFeeCreditAreThoseOfTheProgram)
{
    // The update restates in SQL the rules by which the program raised the fee credit as lines came in
    // (db/updates/fee-credit-rules.sql). They must give the same answers on every fee, member and waiting period.
    loadFeeCreditRules();

    // Contract 4's fees, with waiting periods of their own for the contract and each member: the holder's own, a
    // dependant's excluded adhesion, and a dependant without one.
    db.run("update cntServicoContrato set dtCarencia = timestamp '2026-05-10', dtAdesao = timestamp '2026-02-10' "
           "where idContrato = 4");
    db.run("update cntAdesoesServicoCliente set dtCarencia = timestamp '2026-07-01' where idContrato = 4");
    db.run("update cntAdesoesServicoCliente set flExcluido = true where idContrato = 4 and idPessoa = 31");
    db.run("delete from cntAdesoesServicoCliente A using cntServicoContrato SC, cntServico S "
           "where A.idServicoContrato = SC.idServicoContrato and S.idServico = SC.idServico and S.flTaxaDoExequor "
           "and A.idContrato = 4 and A.idPessoa = 32");
    const Rows cases = db.query(R"(
        select distinct SC.idContrato, M.idPessoa, C.idServico
        from cntServicoContrato SC
        cross join lateral (select idPessoa from cntContrato where idContrato = SC.idContrato
                            union select idPessoa from cntDependente where idContrato = SC.idContrato) M
        cross join (select idServico from cntServicoTaxaDoExequor union select min(idServico) from cntServico) C
        where SC.idContrato in (1, 4)
        order by 1, 2, 3)");
    ASSERT_GT(cases.size(), 8);

    int compared = 0;
    // The days on either side of each bound of each order type's window, counted from three months before each of
    // the two waiting periods, and one long after.
    const Rows days = db.query(R"(
        select distinct (start + make_interval(days => bound))::date as day
        from (values (date '2026-02-10'), (date '2026-04-01')) W(start)
        cross join (select unnest(array[qtDiasCarenciaDe - 1, qtDiasCarenciaDe, qtDiasCarenciaAte, qtDiasCarenciaAte + 1])
                    from funTipoOS where qtDiasCarenciaAte < 1000) B(bound)
        union select date '2030-01-01'
        order by 1)");
    ASSERT_GT(days.size(), 12);
    for (const Record& row : days) {
        const QDate day = row.date("day");
        setClock(day);
        for (const Record& line : cases) {
            for (const CarenciaDaTaxa carencia : {CarenciaDaTaxa::DaAdesao, CarenciaDaTaxa::DoContrato}) {
                for (const bool natural : {true, false}) {
                    const TaxaDoFalecido taxa{line.integer("idContrato"), line.integer("idPessoa"), natural, carencia};
                    const std::optional<Decimal> program = CreditoDaTaxa(taxa, line["idServico"], "fee");
                    const Value update =
                        db.value("select pg_temp.fee_grant(?, ?, ?, ?, ?, getdate())", line["idContrato"],
                                 line["idPessoa"], carencia == CarenciaDaTaxa::DaAdesao, natural, line["idServico"]);
                    const QString what = QString("%1 %2 %3 %4 %5 on %6")
                                             .arg(line.integer("idContrato"))
                                             .arg(line.integer("idPessoa"))
                                             .arg(line.integer("idServico"))
                                             .arg(int(carencia))
                                             .arg(natural)
                                             .arg(day.toString(Qt::ISODate));
                    EXPECT_EQ(program.has_value(), !update.isNull()) << what;
                    if (program && !update.isNull())
                        EXPECT_EQ(program->rounded(2, Rounding::halfAway), update.decimal()) << what;
                    compared += program.has_value();
                }
            }
        }
        for (const int contract : {1, 4})
            EXPECT_EQ(CalculaCreditoTaxa(contract),
                      db.value("select pg_temp.contract_fee_credit(?, getdate())", contract).decimal())
                << contract << " on " << day.toString(Qt::ISODate);
    }
    EXPECT_GT(compared, 20) << "the cases reach the fees";
}

TEST_F(Installation, TheUpdateFindsInAnOrdersHistoryWhatTheEditorRecordedForEachLine)
{
    // The update reckons what each older line raised from the order's history: when the line came in, and the line
    // that it came in after. This release's editor records it as each line comes in. On an order made through it over
    // three days, across the bands of the fee, with lines removed and added again, a joined pair whose first went and
    // a component renamed in between, the two agree on every line.
    // A dependant of contract 4 whose own adhesion to the embalming fee puts the 24th in the 60% band and the 25th and
    // 26th in the 80% one; the contract's waiting period, which pays a joined second line, is long past. The room
    // takes the ceremonial as its second, which the fee pays too.
    db.run("insert into funServicoTipoOS (idServico, idTipoOS, vlCredito) values (6, 3, 510), (6, 4, 680)");
    db.run("update cntAdesoesServicoCliente set dtCarencia = timestamp '2027-01-15' where idContrato = 4 "
           "and idPessoa = 31");
    db.run("update funComponente set flPossuiSegundoComponente = true where idComponente = 33");
    db.run("insert into cntServicoTaxaDoExequor (idServicoTaxa, idServico) values (6, ?)", Componentes::CorpoPresente);
    const int idOS = db.value(R"(
        insert into funOS (dtOS, idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro, idContrato, idServico,
                           idPessoaSolicitante, idPessoaFalecida, idCausaMorte)
        values (timestamp '2026-12-24 09:30', 6, 1, 1, 1, 4, 4, 30, 31, 1)
        returning idOS)")
                         .integer();

    const auto offered = [](const EscolhaDeComponente& choice, int component) {
        ComponenteEscolhido line;
        for (const Record& offer : LeOfertas(choice, 0))
            if (offer.integer("idComponente") == component)
                line.qry = offer;
        EXPECT_TRUE(bool(line.qry)) << component << " is not offered";
        line.idUsuarioCadastro = Geral.idUsuario;
        return line;
    };
    const auto add = [&](int component) {
        return IncluiComponenteOS(idOS, offered(escolhaDeInclusao(LeOS(idOS)), component));
    };
    const auto remove = [&](int component) {
        ExcluiComponenteOS(idOS, db.value("select max(idComponenteOS) from funComponenteOs where idOS = ? "
                                          "and idComponente = ?",
                                          idOS, component)
                                     .integer());
    };
    enum : int { room = 33, embalming = 41, facialWork = 48 };
    setClock(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
    add(embalming);
    const ComponenteEscolhido first = add(room);
    IncluiSegundoComponenteOS(idOS, first,
                              offered(escolhaDeSegundoComponente(LeOS(idOS), first), Componentes::CorpoPresente));
    add(facialWork);
    remove(facialWork);
    setClock(QDateTime(QDate(2026, 12, 25), QTime(10, 0)));
    add(embalming);
    remove(embalming);
    // The embalming is renamed before it comes in again: the history names the first one by its former name.
    db.run("update cntServico set dsServico = 'Tanatopraxia Completa' where idServico = 41");
    setClock(QDateTime(QDate(2026, 12, 26), QTime(10, 0)));
    add(facialWork);
    remove(room);
    add(embalming);

    const QString recorded =
        db.value(
              "select string_agg(concat_ws(' ', idComponente, vlCreditoTaxaConcedido), ', ' order by idComponenteOS) "
              "from funComponenteOs where idOS = ?",
              idOS)
            .text();
    EXPECT_EQ(recorded, "41 510.00, 1751 850.00, 48 680.00, 41 680.00") << "the fee's bands are reached";
    // Once the editor's work is done: its connection, and with it the update's functions, may have been made again.
    loadFeeCreditRules();
    EXPECT_EQ(db.value(R"(
                  select string_agg(concat_ws(' ', L.idComponente, coalesce(G.granted, 0)), ', '
                                    order by L.idComponenteOS)
                  from funComponenteOs L
                  join pg_temp.order_line_grants() G on G.line = L.idComponenteOS
                  where L.idOS = ?)",
                       idOS)
                  .text(),
              recorded);
}

TEST_F(Installation, UpdatesOnlyTablesThatItKnowsAndWritesNothingWhenAStepFails)
{
    // Unstamped tables are first found to be those of the last version that carried no stamp. An administrator
    // who added the new column by hand is told so.
    const QString byHand = databaseName + "_byhand";
    makeUnstamped(byHand, false);
    ASSERT_EQ(
        psql(byHand, {"-c", "alter table funComponenteOs add vlCreditoTaxaConcedido numeric(14,2) not null default 0"}),
        0);
    const Ran refused = run("bash", {"db/install", "--update", byHand});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("The tables of " + byHand +
                                        " are not those of the last version that carried no "
                                        "stamp (db/updates/unstamped.sql). They differ in:\n"
                                        "    only in the database: column funcomponenteos.vlcreditotaxaconcedido "
                                        "numeric(14,2) not null default 0\n"
                                        "Where they are changes of this version made by hand, undo them"));
    EXPECT_EQ(answer(byHand, "select (to_regproc('exequor_schema_version') is null)::text"), "true");
    onServer("drop database " + byHand + " with (force)");

    // Tables stamped as of that version, where the update's first step meets a column that is there already.
    const QString failing = databaseName + "_failing";
    makeUnstamped(failing);
    QFile update(qEnvironmentVariable("EXEQUOR_SOURCE") + "/db/updates/001-fee-credit-kept-on-lines.sql");
    ASSERT_TRUE(update.open(QIODevice::ReadOnly));
    const QString from = QString::fromUtf8(update.readLine()).section(' ', 2, 2);
    ASSERT_EQ(psql(failing, {"-c",
                             "create function exequor_schema_version() returns text language sql immutable return '" +
                                 from + "'",
                             "-c", "alter table funComponenteOrcamento add vlCreditoTaxaConcedido integer"}),
              0);
    const Ran failed = run("bash", {"db/install", "--update", failing});
    EXPECT_EQ(failed.code, 1);
    EXPECT_THAT(failed.errors, HasText("column \"vlcreditotaxaconcedido\" of relation \"funcomponenteorcamento\" "
                                       "already exists"));
    EXPECT_THAT(failed.errors, HasText("The update of " + failing +
                                       " failed at the statement above, so none of it was "
                                       "applied.\nIts tables have been changed since they were installed"));
    EXPECT_EQ(answer(failing, "select exequor_schema_version()"), from);
    EXPECT_EQ(answer(failing, "select count(*) from pg_attribute where attname = 'vlcreditotaxaconcedido'"), "1");
    onServer("drop database " + failing + " with (force)");
}

/// An older firm may hold one pair linked twice, as a coverage's services were when two workstations added the same
/// one: the update names every such row and changes nothing, and goes through once the firm has kept one of each.
TEST_F(Installation, NamesAnOlderFirmsPairsLinkedTwiceAndUpdatesOnlyOnceOneOfEachIsLeft)
{
    const QString name = databaseName + "_twice";
    makeUnstamped(name);
    ASSERT_EQ(psql(name, {"-c", R"(insert into funCoberturaPlano (idCobertura, nmCobertura) values (9900, 'Traslado');
                                   insert into funServicoCobertura (idServicoCobertura, idServico, idCobertura)
                                   select key, (select min(idServico) from cntServico), 9900
                                   from unnest('{9901,9902,9903}'::int[]) key;
                                   insert into funSegundoComponente (idChaveSegundoComponente, idComponente,
                                                                     idSegundoComponente, prDesconto)
                                   select key, C.first, C.last, discount
                                   from (select min(idComponente) as first, max(idComponente) as last
                                         from funComponente) C,
                                        (values (9904, 5), (9905, 10)) V(key, discount);
                                   insert into cntCobertura (idCobertura, nmCobertura) values (9910, 'Morte natural');
                                   insert into cntServicoCobertura (idServicoCobertura, idServico, idCobertura)
                                   select key, (select min(idServico) from cntServico), 9910
                                   from unnest('{9911,9912}'::int[]) key;
                                   insert into cntServicoTaxaDoExequor (idServicoTaxaDoExequor, idServicoTaxa, idServico)
                                   select key, (select min(idServico) from cntServico),
                                          (select max(idServico) from cntServico)
                                   from unnest('{9913,9914}'::int[]) key)"}),
              0);
    const QString service = answer(name, "select min(idServico) from cntServico");
    const QString last = answer(name, "select max(idServico) from cntServico");
    const QString components = answer(name, "select concat_ws(' of the component ', max(idComponente), "
                                            "min(idComponente)) from funComponente");
    const auto links = [&] {
        return answer(name,
                      "select (select count(*) from funServicoCobertura) + "
                      "(select count(*) from funSegundoComponente) + (select count(*) from cntServicoCobertura) + "
                      "(select count(*) from cntServicoTaxaDoExequor)");
    };
    const QString before = links();

    const Ran refused = run("bash", {"db/install", "--update", name});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("These rows link the same pair more than once, which this version allows once "
                                        "only:\ncntServicoCobertura: the coverage 9910 of the service " +
                                        service +
                                        " in the rows 9911, 9912\n"
                                        "cntServicoTaxaDoExequor: the service " +
                                        last + " paid by the fee " + service +
                                        " in the rows 9913, 9914\n"
                                        "funSegundoComponente: the second component " +
                                        components +
                                        " in the rows 9904, 9905\n"
                                        "funServicoCobertura: the coverage 9900 given by the service " +
                                        service + " in the rows 9901, 9902, 9903"));
    EXPECT_THAT(refused.errors, HasText("Its data break a rule of this version"));
    EXPECT_EQ(links(), before);
    EXPECT_EQ(answer(name, "select (to_regproc('exequor_schema_version') is null)::text"), "true");

    ASSERT_EQ(psql(name, {"-c", "delete from funServicoCobertura where idServicoCobertura in (9902, 9903); "
                                "delete from funSegundoComponente where idChaveSegundoComponente = 9905; "
                                "delete from cntServicoCobertura where idServicoCobertura = 9912; "
                                "delete from cntServicoTaxaDoExequor where idServicoTaxaDoExequor = 9914"}),
              0);
    const Ran updated = run("bash", {"db/install", "--update", name});
    EXPECT_EQ(updated.code, 0) << updated.errors;
    EXPECT_EQ(answer(name, "select exequor_schema_version()"),
              run("bash", {"db/install", "--version"}).output.trimmed());
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, UpdatesAFirmRestoredFromItsBackupAndSaysWhenThereIsNothingToUpdate)
{
    // A restored backup reads some constraints back in other words than the statements that made them (a list of
    // texts that a varchar column must be one of), and they are still the same constraints.
    const QString firm = databaseName + "_firm", restored = databaseName + "_restored";
    const QString backup = folder.path() + "/firm.dump";
    makeUnstamped(firm);
    ASSERT_EQ(execute("pg_dump", {"-Fc", "-f", backup, "-d", firm}), 0);
    makeEmpty(restored);
    ASSERT_EQ(execute("pg_restore", {"-d", restored, backup}), 0);
    const Ran updated = run("bash", {"db/install", "--update", restored});
    EXPECT_EQ(updated.code, 0) << updated.errors;
    EXPECT_EQ(figures(restored), asUpdated(figures(firm)));
    EXPECT_EQ(run("bash", {"db/install", "--stamp", restored}).code, 0);

    // Tables of this version need no update, and are told so.
    const QString version = run("bash", {"db/install", "--version"}).output.trimmed();
    const Ran again = run("bash", {"db/install", "--update", restored});
    EXPECT_EQ(again.code, 0) << again.errors;
    EXPECT_THAT(again.output, HasText("The tables of " + restored + " were at version " + version +
                                      " already, so no update was applied. Its routines are reloaded."));
    EXPECT_THAT(again.output, testing::Not(HasText("Applying")));
    EXPECT_EQ(figures(restored), asUpdated(figures(firm)));
    onServer("drop database " + firm + " with (force)");
    onServer("drop database " + restored + " with (force)");
}

TEST_F(Installation, CommitsAnUpdateOnlyWhenItLeavesTheTablesOfTheSchema)
{
    // A later version whose update forgets the column that its schema adds.
    const QString later = folder.path() + "/later";
    ASSERT_EQ(execute("cp", {"-r", "db", later}), 0);
    QFile schema(later + "/schema/50_service_orders.sql");
    ASSERT_TRUE(schema.open(QIODevice::Append));
    schema.write("alter table funOS add dsNova text;\n");
    schema.close();
    const QString from = run("bash", {"db/install", "--version"}).output.trimmed();
    const QString to = run("bash", {later + "/install", "--version"}).output.trimmed();
    ASSERT_NE(from, to);
    QFile update(later + "/updates/002-forgotten.sql");
    ASSERT_TRUE(update.open(QIODevice::WriteOnly));
    update.write(QString("-- tables: %1 -> %2\nselect 1;\n").arg(from, to).toUtf8());
    update.close();

    const QString name = databaseName + "_current";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    const Ran refused = run("bash", {later + "/install", "--update", name});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("After the updates, the tables are not those of db/schema. They differ in:\n"
                                        "    only in db/schema: column funos.dsnova text"));
    EXPECT_THAT(refused.errors, HasText("none of it was applied"));
    EXPECT_EQ(answer(name, "select exequor_schema_version()"), from);
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, StampsOnlyTablesThatAreThoseOfTheSchemaAndSaysWhereOthersDiffer)
{
    const QString name = databaseName + "_changed";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    ASSERT_EQ(
        psql(name, {"-c",
                    "create or replace function exequor_schema_version() returns text language sql "
                    "immutable return 'older'",
                    "-c", "alter table funCausaMorte alter dsCausaMorte type varchar(250)", "-c",
                    "alter table funComponenteOrcamento drop idMovimento", "-c",
                    "alter table funOrcamento alter flAtivo drop not null", "-c",
                    "alter table funOS drop constraint funos_cdos_key", "-c", "create index on funOS (dsComentario)"}),
        0);
    const Ran refused = run("bash", {"db/install", "--stamp", name});
    EXPECT_EQ(refused.code, 1);
    for (const char* difference : {
             "only in the database: column funcausamorte.dscausamorte character varying(250) not null",
             "only in db/schema of this version: column funcausamorte.dscausamorte character varying(200) not null",
             "only in db/schema of this version: column funcomponenteorcamento.idmovimento integer",
             "only in the database: column funorcamento.flativo boolean default true",
             "only in db/schema of this version: constraint funos funos_cdos_key UNIQUE (cdos)",
             "only in the database: index funos USING btree (dscomentario)",
         })
        EXPECT_THAT(refused.errors, HasText(difference));
    EXPECT_EQ(answer(name, "select exequor_schema_version()"), "older");
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, DropsItsScratchDatabaseHoweverTheRunEndsAndOnlyThose)
{
    // Autovacuum's workers come into every database each second, the scratch ones too, where a drop "with (force)"
    // by a role that is no superuser may not end them.
    const OwnServer server({"autovacuum_naptime=1s"});
    ASSERT_EQ(server.install({"firm"}).code, 0);
    for (int round = 0; round < 2; ++round) {
        // Two at a time, each leaving the other's alone.
        const auto first = server.startInstall({"--stamp", "firm"}), second = server.startInstall({"--stamp", "firm"});
        for (QProcess* process : {first.get(), second.get()}) {
            const Ran stamped = finish(*process);
            EXPECT_EQ(stamped.code, 0) << stamped.errors;
            EXPECT_EQ(stamped.errors, "");
        }
    }
    EXPECT_EQ(server.scratchDatabases(), "");

    // A run killed with its scratch database in use leaves it, and gives up its lock.
    const auto killed = server.startInstall({"--stamp", "firm"});
    const QString left = server.awaited("select datname from pg_database where datname like 'exequor_scratch%'");
    signalAll(*killed, SIGKILL);
    finish(*killed);
    EXPECT_EQ(server.scratchDatabases(), left);
    server.awaited("select 1 where not exists (select from pg_locks where locktype = 'advisory')");

    // The next run removes it; one that goes on meanwhile, here stopped with its own, is left alone.
    const auto stopped = server.startInstall({"--stamp", "firm"});
    const QString its = server.awaited(QString("select datname from pg_database where datname like 'exequor_scratch%' "
                                               "and datname <> '%1'")
                                           .arg(left));
    signalAll(*stopped, SIGSTOP);
    const Ran next = server.install({"--stamp", "firm"});
    EXPECT_EQ(next.code, 0) << next.errors;
    EXPECT_EQ(server.scratchDatabases(), its);
    signalAll(*stopped, SIGCONT);
    const Ran resumed = finish(*stopped);
    EXPECT_EQ(resumed.code, 0) << resumed.errors;
    EXPECT_EQ(server.scratchDatabases(), "");
}

TEST_F(Installation, RunsOnOneDatabaseOneAtATime)
{
    // Runs at the same moment on one database, as two administrators may start them: each replaces the same routines,
    // which the server refuses to one of two that do it at once ("tuple concurrently updated").
    const QString name = databaseName + "_twice";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    const auto together = [&](const QString& mode) {
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int run = 0; run < 3; ++run)
            runs.push_back(start("bash", {"db/install", mode, name}));
        QList<Ran> ended;
        for (auto& process : runs)
            ended << finish(*process);
        return ended;
    };
    for (const char* mode : {"--routines", "--stamp"})
        for (const Ran& ran : together(mode))
            EXPECT_EQ(ran.code, 0) << mode << ran.errors;
    onServer("drop database " + name + " with (force)");

    // An update that waited for another to end is not applied again over the tables that the other one updated.
    makeUnstamped(name);
    const QString before = figures(name);
    int updated = 0;
    for (const Ran& ran : together("--update")) {
        if (ran.code == 0) {
            ++updated;
            continue;
        }
        EXPECT_EQ(ran.code, 1);
        EXPECT_THAT(ran.errors, HasText("Another run of db/install changed the tables of " + name +
                                        " while this one waited for it"));
        EXPECT_THAT(ran.errors, testing::Not(HasText("have been changed since")));
    }
    EXPECT_GE(updated, 1);
    EXPECT_EQ(figures(name), asUpdated(before));
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, LeavesTheRoutinesToTheRoleThatOwnsTheTables)
{
    const QString firm = databaseName + "_firm", bare = databaseName + "_bare";
    onServer("create role " + firm + " login createdb");
    onServer("create role " + bare + " login");
    const QString owned = databaseName + "_owned", plain = databaseName + "_plain";
    ASSERT_EQ(run("bash", {"db/install", owned}, {}, as(firm)).code, 0);

    // Run by another role, as the server's administrator would run it, the routines would become that role's, and the
    // firm's role could not reload them.
    for (const char* mode : {"--routines", "--update", "--stamp"}) {
        const Ran refused = run("bash", {"db/install", mode, owned});
        EXPECT_EQ(refused.code, 1) << mode;
        EXPECT_THAT(refused.errors, HasText("The tables of " + owned + " belong to the role " + firm +
                                            ", and this runs as "
                                            "exequor"));
        EXPECT_THAT(refused.errors,
                    HasText(QString("Run it as %1: PGUSER=%1 db/install %2 %3").arg(firm, mode, owned)));
    }
    EXPECT_EQ(answer(owned, "select pg_get_userbyid(proowner) from pg_proc where proname = 'exequor_schema_version'"),
              firm);
    const Ran reloaded = run("bash", {"db/install", "--routines", owned}, {}, as(firm));
    EXPECT_EQ(reloaded.code, 0) << reloaded.errors;

    // A role that may not make the scratch database is told to be let make it, not to have another role run this.
    onServer(QString("create database %1 owner %2 template template0 encoding 'UTF8' locale_provider icu "
                     "icu_locale 'pt-BR' locale 'C.UTF-8'")
                 .arg(plain, bare));
    ASSERT_EQ(run("bash", {"db/install", plain}, {}, as(bare)).code, 0);
    const Ran refused = run("bash", {"db/install", "--stamp", plain}, {}, as(bare));
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("let it make databases:\n    alter role " + bare + " createdb"));
    EXPECT_THAT(refused.errors, testing::Not(HasText("ask whoever administers the server to run this")));

    onServer("drop database " + owned + " with (force)");
    onServer("drop database " + plain + " with (force)");
    onServer("drop role " + firm);
    onServer("drop role " + bare);
}

TEST_F(Installation, TellsAnUpdateThatWasInterruptedOrLostItsConnectionAsSuch)
{
    // The run waits for a lock that another connection holds, until it is stopped.
    const QString name = databaseName + "_waiting";
    makeUnstamped(name);
    const QString before = figures(name);
    Database holder;
    holder.open({}, name);
    const QString waiting =
        QString("select pid from pg_stat_activity where datname = '%1' and wait_event_type = 'Lock'").arg(name);
    const auto stoppedBy = [&](const QString& mode, const QString& locked,
                               const std::function<void(QProcess&, const QString&)>& stop) {
        holder.run(Sql::stored("begin", {}));
        holder.run(Sql::stored("lock table " + locked + " in access share mode", {}));
        const auto update = start("bash", {"db/install", mode, name});
        stop(*update, awaited(waiting));
        const Ran stopped = finish(*update);
        holder.run(Sql::stored("rollback", {}));
        EXPECT_EQ(stopped.code, 1) << stopped.errors;
        EXPECT_THAT(stopped.errors, testing::Not(HasText("have been changed")));
        EXPECT_THAT(stopped.errors, testing::Not(HasText("break a rule")));
        return stopped.errors;
    };
    // Ctrl-C, which reaches every process of the command.
    const auto interrupt = [](QProcess& update, const QString&) { signalAll(update, SIGINT); };
    const auto cut = [](QProcess&, const QString& pid) { onServer("select pg_terminate_backend(" + pid + ")"); };

    const QString interrupted = stoppedBy("--update", "funComponenteOs", interrupt);
    EXPECT_THAT(interrupted, HasText("Cancel request sent"));
    EXPECT_THAT(interrupted, HasText("\nInterrupted.\nNothing was changed."));
    EXPECT_THAT(stoppedBy("--update", "funComponenteOs", cut),
                HasText("The connection to the server was lost before the work ended.\nNothing was changed."));
    EXPECT_EQ(carriesAVersion(name), "false");
    EXPECT_EQ(figures(name), before);

    // Reloading the routines, stopped alike, ends with 1 too: 3 would say that the tables are of another version.
    ASSERT_EQ(execute("bash", {"db/install", "--update", name}), 0);
    EXPECT_THAT(stoppedBy("--routines", "vwCerimonial", interrupt), HasText("\nInterrupted.\nNothing was changed."));
    EXPECT_THAT(stoppedBy("--routines", "vwCerimonial", cut),
                HasText("The connection to the server was lost before the routines were reloaded, or just as they "
                        "were.\nRun the same command again"));
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, SaysWhatBringsTablesThatItCannotTakeAsTheyAre)
{
    // A backup restored into a database that a plain createdb made, which sorts names as the server's locale does.
    const QString firm = databaseName + "_older", restored = databaseName + "_plain";
    const QString backup = folder.path() + "/firm.dump";
    makeUnstamped(firm);
    const Ran dumped = run("pg_dump", {"-Fc", "-f", backup, "-d", firm});
    ASSERT_EQ(dumped.code, 0) << dumped.errors;
    onServer("create database " + restored + " template template0");
    const Ran loaded = run("pg_restore", {"-d", restored, backup});
    ASSERT_EQ(loaded.code, 0) << loaded.errors;
    const Ran unsorted = run("bash", {"db/install", "--update", restored});
    EXPECT_EQ(unsorted.code, 1);
    EXPECT_THAT(unsorted.errors, HasText("The database " + restored +
                                         " sorts names by the collation C.UTF-8, not as "
                                         "Portuguese does."));
    EXPECT_THAT(unsorted.errors, HasText("pg_restore --dbname NEW exequor.dump\nNothing was changed."));
    EXPECT_EQ(carriesAVersion(restored), "false");

    // Stamping the tables of the release before.
    const Ran older = run("bash", {"db/install", "--stamp", firm});
    EXPECT_EQ(older.code, 1);
    EXPECT_THAT(older.errors,
                HasText("only in db/schema of this version: column funcomponenteos.vlcreditotaxaconcedido"));
    EXPECT_THAT(older.errors,
                HasText("They are of an older version: db/install --update " + firm + " brings them to this one"));
    EXPECT_EQ(carriesAVersion(firm), "false");
    onServer("drop database " + firm + " with (force)");
    onServer("drop database " + restored + " with (force)");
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
