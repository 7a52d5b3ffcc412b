#include "support/DatabaseTest.h"

#include "core/forms/versoes.h"
#include "platform/widgets/edits.h"

namespace {

/// The rows that the open transaction locked through a check or `travaLinha`.
std::vector<Sql>& travadasAgora()
{
    static std::vector<Sql> each;
    return each;
}

/// A write of this workstation's that updates a row that a window holds is known as its own only when it took the
/// row's lock through a check or `travaLinha`; any other makes the window's later save read that another user changed
/// the record. So as each transaction commits, while windows hold versions, every held row that the transaction
/// updated (its `xmin` is one of this transaction's, a savepoint's too) must be among the rows that it locked so. The
/// two are the same row when they lie at the same place now. One statement, and none while no window holds a row.
void exigeTravadas(Database& committing)
{
    if (&committing != &db)
        return;
    const std::vector<Sql> held = VersoesLidas::guardadas();
    const std::vector<Sql> locked = std::exchange(travadasAgora(), {});
    if (held.empty())
        return;
    Sql query("select");
    const char* separator = " ";
    for (const Sql& row : held) {
        query.add("?(select case when pg_xact_status(xmin::text::xid8) = 'in progress' "
                  "then tableoid::text || ':' || ctid::text end from ?)",
                  Sql(separator), row);
        separator = ", ";
    }
    for (const Sql& row : locked)
        query.add(", (select tableoid::text || ':' || ctid::text from ?)", row);
    // Unheard by what the test observes: its statements are the program's.
    const std::function<void(const Sql&)> observer = std::exchange(db.observer, {});
    const Rows read = db.query(query);
    db.observer = observer;
    std::set<QString> places;
    for (size_t i = 0; i < locked.size(); ++i)
        places.insert(read.at(0, int(held.size() + i)).text());
    for (size_t i = 0; i < held.size(); ++i)
        if (const Value written = read.at(0, int(i)); !written.isNull() && !places.contains(written.text()))
            ADD_FAILURE() << "The transaction updated " << held[i].trace().simplified().toStdString()
                          << ", which a window holds, without its lock: the window will take the write for another "
                             "user's";
}

} // namespace

namespace {

ProgramLog* listening = nullptr;

} // namespace

ProgramLog::ProgramLog(const char* category) : category(category), outer(std::exchange(listening, this))
{
    before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        for (ProgramLog* log = listening; log; log = log->outer)
            if (qstrcmp(context.category, log->category) == 0)
                log->lines << message;
    });
}

ProgramLog::~ProgramLog()
{
    qInstallMessageHandler(before);
    listening = outer;
}

RoleOfItsOwn::RoleOfItsOwn(const QString& options)
    : name(QString("papel_%1").arg(QCoreApplication::applicationPid())), user(qgetenv("PGUSER"))
{
    db.run(Sql("create role ? ?", Sql::name(name), Sql(options.toUtf8().constData())));
    qputenv("PGUSER", name.toUtf8());
}

RoleOfItsOwn::~RoleOfItsOwn()
{
    qputenv("PGUSER", user);
    db.run(Sql("drop role ?", Sql::name(name)));
}

DatabaseTest::DatabaseTest() : databaseName(QString("test_%1").arg(QCoreApplication::applicationPid()))
{
    runOnServer(Sql("create database ? template exequor_template strategy file_copy", Sql::name(databaseName)));
    workstationsMade = 0;
    Geral = TLocal();
    Geral.Ini = IniFile(folder.filePath("Config.ini"));
    Geral.Ini.WriteString("Conexao.Teste", "Database", databaseName);
    Geral.Ini.WriteString("Armazenamento", "Endereco", folder.filePath("store"));
    Geral.Ini.WriteString("Armazenamento", "Bucket", "arquivos");
    Geral.Conecta(Geral.Conexoes().front());
    Geral.Autentica("admin", "demo", 1);
    // As the program does once its window is shown.
    readNumberColumns(db);
    travadasAgora().clear();
    VersoesLidas::aoTravar = [](const Sql& row) {
        if (!db.inTransaction())
            return;
        // What a rolled back transaction locked is no longer held by the next.
        if (travadasAgora().empty())
            db.afterTransaction([] { travadasAgora().clear(); });
        travadasAgora().push_back(row);
    };
    Database::committingObserver = exigeTravadas;
    brokenAfterCommit = testAnswering = false;
    userActing = 0;
    commitsOfTheTest = 0;
    if (breakingAfterEachCommit())
        db.observer = [seen = programCommits()](const Sql& statement) mutable {
            if (testAnswering)
                return;
            const quint64 commits = programCommits(), before = std::exchange(seen, commits);
            if (commits == before || userActing == 0 || commits == commitsBeforeUserActed)
                return;
            brokenAfterCommit = true;
            brokenStatement = statement.text().simplified().left(160);
            db.run("select pg_terminate_backend(pg_backend_pid())");
        };
}

void DatabaseTest::runOnServer(const Sql& statement)
{
    Database server;
    server.open({}, "postgres");
    // The connection writes only in a transaction, which neither a database's creation nor its removal can run in.
    server.run("set default_transaction_read_only = off");
    server.run(statement);
}

void DatabaseTest::testAnswers(bool answering)
{
    if (answering == testAnswering)
        return;
    if (answering)
        commitsWhenTheTestAnswered = db.commits();
    else
        commitsOfTheTest += db.commits() - commitsWhenTheTestAnswered;
    testAnswering = answering;
}

quint64 DatabaseTest::programCommits()
{
    return db.commits() - commitsOfTheTest - (testAnswering ? db.commits() - commitsWhenTheTestAnswered : 0);
}

DatabaseTest::~DatabaseTest()
{
    EXPECT_FALSE(db.inTransaction());
    db.observer = {};
    Database::committingObserver = {};
    VersoesLidas::aoTravar = {};
    db.close();
    runOnServer(Sql("drop database ? with (force)", Sql::name(databaseName)));
}

void DatabaseTest::setClock(const QDateTime& moment)
{
    const Value definition = db.value(R"(
        select format('create or replace function getdate() returns timestamp language sql stable return %L::timestamp',
                      ?::timestamp))",
                                      moment);
    db.run(Sql::stored(definition.text(), {}));
    Geral.DataServidor();
}

void DatabaseTest::failWhen(std::function<bool(const Sql&)> condition)
{
    failed = false;
    db.observer = [this, condition](const Sql& statement) {
        if (failed || !condition(statement))
            return;
        failed = true;
        db.run("do $$ begin raise 'falha provocada'; end $$");
    };
}

void DatabaseTest::failStatement(int n)
{
    failWhen([n](const Sql&) mutable { return --n == 0; });
}

void DatabaseTest::failStatementWith(const QString& text)
{
    failWhen([text](const Sql& statement) { return statement.text().contains(text, Qt::CaseInsensitive); });
}

void DatabaseTest::failStatementAfterCommitWith(const QString& text)
{
    // A statement outside a transaction, once one has been open, comes after its end.
    failWhen([text, written = false](const Sql& statement) mutable {
        written = written || db.inTransaction();
        return written && !db.inTransaction() && statement.text().contains(text, Qt::CaseInsensitive);
    });
}

bool DatabaseTest::failureHappened()
{
    db.observer = {};
    return failed;
}

void DatabaseTest::cutConnection()
{
    otherWorkstation()->run("select pg_terminate_backend(?, 5000)", db.value("select pg_backend_pid()"));
}

void DatabaseTest::beforeStatementWith(const QString& text, std::function<void()> action)
{
    db.observer = [text, action](const Sql& statement) {
        if (!statement.text().contains(text, Qt::CaseInsensitive))
            return;
        const std::function<void()> now = action; // the observer, and with it `action`, is gone after this
        db.observer = {};
        now();
    };
}

QStringList DatabaseTest::statementsSentBy(const std::function<void()>& action)
{
    QStringList sent;
    db.observer = [&](const Sql& statement) { sent << statement.text(); };
    const struct Forget {
        ~Forget() { db.observer = {}; }
    } forget;
    action();
    return sent;
}

std::unique_ptr<Database> DatabaseTest::otherWorkstation() const
{
    ++workstationsMade;
    auto other = std::make_unique<Database>();
    other->open({}, databaseName);
    return other;
}

bool DatabaseTest::madeAnotherWorkstation()
{
    return workstationsMade > 0 || db.exists("select from pg_stat_activity where datname = current_database() "
                                             "and backend_type = 'client backend' and pid <> pg_backend_pid()");
}

void DatabaseTest::waitUntilWaitingForALock(const Value& pid) const
{
    const std::unique_ptr<Database> watcher = otherWorkstation();
    for (int wait = 0; wait < 200; ++wait) {
        if (watcher->exists("select from pg_stat_activity where pid = ? and wait_event_type = 'Lock'", pid))
            return;
        QThread::msleep(20);
    }
}

QList<int> DatabaseTest::vehiclesOfTheirOwn(int count)
{
    return db
        .query(R"(insert into frtVeiculo (nnVeiculo, dsPlaca, idMarca, idModelo, idFilial, idCidadePlaca)
                  select 'T' || n, 'TST' || n, idMarca, idModelo, idFilial, idCidadePlaca
                  from (select * from frtVeiculo where not flInativo order by idVeiculo limit 1) V,
                       generate_series(1, ?) n
                  order by n
                  returning idVeiculo)",
               count)
        .integers("idVeiculo");
}

QString DatabaseTest::failingCheck(const QString& name) const
{
    QProcess psql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PGOPTIONS", "-c client_min_messages=warning");
    psql.setProcessEnvironment(environment);
    psql.start("psql", {"-Xq", "-v", "ON_ERROR_STOP=1", "-d", databaseName, "-o", "/dev/null", "-c", "begin", "-f",
                        qEnvironmentVariable("EXEQUOR_SOURCE") + "/tests/db/" + name, "-c", "rollback"});
    if (!psql.waitForFinished(60000))
        return name + " did not end";
    return psql.exitCode() == 0 ? QString() : name + ": " + QString::fromUtf8(psql.readAllStandardError());
}

QString DatabaseTest::fileWith(const QString& name, const QByteArray& contents) const
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    return file.fileName();
}
