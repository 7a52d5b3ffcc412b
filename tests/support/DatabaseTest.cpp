#include "support/DatabaseTest.h"

#include "core/forms/versoes.h"
#include "platform/widgets/edits.h"

namespace {

/// The rows that the open transaction locked through a check or `travaLinha`, as "table key".
std::set<QString>& travadasAgora()
{
    static std::set<QString> each;
    return each;
}

/// The tables whose rows the versions of windows and dialogs name: the registries' own, the rows of others that a
/// save writes, and the rows that dialogs show and write back. A window that holds a row of another table fails the
/// test, so that the table is added here.
const QStringList tablesThatWindowsHold{"audDispensa",
                                        "cerCerimonial",
                                        "cerCerimonialista",
                                        "cerComissaoComponente",
                                        "cerGerenteServico",
                                        "cntArquivoImpressao",
                                        "cntGrupoServico",
                                        "cntServico",
                                        "finContaContabil",
                                        "fisDestinatarioNFSe",
                                        "funBanco",
                                        "funCausaMorte",
                                        "funCemiterio",
                                        "funCerimonial",
                                        "funCoberturaPlano",
                                        "funCustoComTerceiros",
                                        "funComissaoAcordo",
                                        "funComissaoCerimonial",
                                        "funComissaoInadimplenciaFilial",
                                        "funComissaoInadimplenciaRegional",
                                        "funComissaoServicoPrestado",
                                        "funCompetenciaComissaoInadimplencia",
                                        "funComponente",
                                        "funComponenteOS",
                                        "funComponenteVenda",
                                        "funConvenio",
                                        "funCustoOS",
                                        "funDescontoAcordoOS",
                                        "funDescontoGrupo",
                                        "funEmpresaParceira",
                                        "funGrupoComissao",
                                        "funGrupoComponente",
                                        "funInformacaoExtra",
                                        "funItemAuxiliar",
                                        "funMedico",
                                        "funOS",
                                        "funOrcamento",
                                        "funPerguntaPosOS",
                                        "funResgatePromissoria",
                                        "funSala",
                                        "funSalaOS",
                                        "funServicoPrestado",
                                        "funServicoPrestadoComissaoPorHora",
                                        "funServicoPrestadoOS",
                                        "funServicoPrestadoVenda",
                                        "funServicoTipoOS",
                                        "funStatusOS",
                                        "funTipoAjudaCusto",
                                        "funTipoAssunto",
                                        "funTipoFalecido",
                                        "funTipoInclusao",
                                        "funTipoOS",
                                        "funVenda",
                                        "tbgEstadoCivil",
                                        "tbgFormaPagamento",
                                        "tbgLogradouro",
                                        "tbgParentesco",
                                        "tbgPerguntas",
                                        "tbgPessoa",
                                        "tbgPessoaFisica",
                                        "tbgPessoaJuridica",
                                        "tbgProfissao",
                                        "tbgReligiao",
                                        "tbgScript",
                                        "tbgUltimoDesejo"};

/// Each row that a transaction adds or updates in those tables is noted, by its key, with the statement that wrote it,
/// in a schema of the test's own, which sweeps of the firm's tables do not see; the commit compares the keys with
/// those of the rows that the transaction locked.
const char* const notesUpdates = R"(
create schema exequor_teste;
--
create table exequor_teste.atualizada (transacao xid8 not null default pg_current_xact_id(), tabela regclass not null,
                                       chave jsonb not null, inserida boolean not null,
                                       numero bigint generated always as identity, servidor int not null default pg_backend_pid(),
                                       vista boolean not null default false,
                                       comando text not null default left(regexp_replace(current_query(), '\s+', ' ', 'g'), 120));
--
create function exequor_teste.chave(t regclass, r jsonb) returns jsonb language sql stable as $$
    select coalesce(jsonb_object_agg(a.attname, r -> a.attname::text), r)
    from pg_index i join pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey)
    where i.indrelid = t and i.indisprimary
$$;
--
create function exequor_teste.anota() returns trigger language plpgsql as $$
begin
    insert into exequor_teste.atualizada (tabela, chave, inserida)
    values (tg_relid, exequor_teste.chave(tg_relid, to_jsonb(new)), tg_op = 'INSERT');
    return null;
end $$;
--
create function exequor_teste.vigia(tabelas text[]) returns void language plpgsql as $$
declare t regclass;
begin
    foreach t in array tabelas loop
        execute format('create trigger exequor_teste_anota after insert or update on %s for each row '
                       'execute function exequor_teste.anota()', t);
    end loop;
end $$;
)";

/// "table key" of a row, as the updates are noted; of the catalogue alone, for a database where nothing notes them.
const char* const tableAndKey =
    R"(r.tableoid::regclass::text || ' ' || coalesce((select jsonb_object_agg(a.attname, to_jsonb(r) -> a.attname::text)
                                                     from pg_index i
                                                     join pg_attribute a on a.attrelid = i.indrelid
                                                                        and a.attnum = any(i.indkey)
                                                     where i.indrelid = r.tableoid and i.indisprimary),
                                                    to_jsonb(r))::text)";

/// A write of this workstation's that updates a row that a window can hold is known as its own only when it took the
/// row's lock through a check or `travaLinha`; any other makes the save of a window that holds the row read that
/// another user changed the record. So as each transaction of the program commits, every row of those tables that it
/// updated, a savepoint's too, whether a window holds it now or not, must be among the rows that it locked so, named
/// by their keys as they were locked. One statement.
void exigeTravadas(Database& committing)
{
    if (&committing != &db)
        return;
    const std::set<QString> locked = std::exchange(travadasAgora(), {});
    // Unheard by what the test observes: its statements are the program's.
    const std::function<void(const Sql&)> observer = std::exchange(db.observer, {});
    const auto restore = qScopeGuard([&] { db.observer = observer; });
    // A test may connect to a database of its own making, where nothing notes the updates.
    if (!db.value("select to_regclass('exequor_teste.atualizada') is not null").flag())
        return;
    // What is left unseen when the program stops acting was written outside a transaction.
    db.run("update exequor_teste.atualizada set vista = true where transacao = pg_current_xact_id_if_assigned()");
    // What the test writes in its own answer is another workstation's doing, and so is a statement that it sends by
    // itself while the program is not acting, such as the rows that it sets up.
    const bool alone = db.inTransactionOfItsOwn();
    if (DatabaseTest::testAnswering || (alone && DatabaseTest::userActing == 0))
        return;
    const std::vector<Sql> held = VersoesLidas::guardadas();
    // A row that the transaction itself added is held by no window.
    Sql query(R"(select (select string_agg(distinct A.tabela::text || ' ' || A.chave::text || E'\t' || A.comando, E'\n')
                         from exequor_teste.atualizada A
                         where A.transacao = pg_current_xact_id() and not A.inserida
                           and not exists (select from exequor_teste.atualizada I
                                           where I.transacao = A.transacao and I.inserida and I.tabela = A.tabela
                                             and I.chave = A.chave)))");
    for (const Sql& row : held)
        query.add(", (select tableoid::regclass::text from ?)", row);
    const Rows read = db.query(query);
    for (const QString& each : read.at(0, 0).text().split('\n', Qt::SkipEmptyParts))
        if (const QStringList row = each.split('\t'); alone)
            ADD_FAILURE() << "A statement that the program sent by itself updated " << row[0].toStdString()
                          << ", which no lock can tell as this workstation's own: " << row.value(1).toStdString();
        else if (!locked.contains(row[0]))
            ADD_FAILURE() << "The transaction updated " << row[0].toStdString()
                          << " without its lock, a window that holds the row will take the write for another user's: "
                          << row.value(1).toStdString();
    for (size_t i = 0; i < held.size(); ++i)
        if (const Value table = read.at(0, int(i + 1));
            !table.isNull() && !tablesThatWindowsHold.contains(table.text(), Qt::CaseInsensitive))
            ADD_FAILURE() << "A window holds " << held[i].trace().simplified().toStdString() << ", of a table whose "
                          << "updates the test support does not watch: add " << table.text().toStdString();
}

/// The last update noted before the program began to act, while it acts; none otherwise.
std::optional<qint64>& notedBeforeTheProgramActed()
{
    static std::optional<qint64> each;
    return each;
}

/// A statement that the program runs outside a transaction commits alone, and no lock of a row outlives it: so no
/// such statement of the program's may update a row of a table that a window can hold. They are sought from the
/// updates noted while the program acted, on its connection, in a transaction that is not open and whose commit was
/// not seen. What the test writes on its own is left alone.
void followTheProgram()
{
    const bool acting = DatabaseTest::userActing > 0 && !DatabaseTest::testAnswering;
    std::optional<qint64>& before = notedBeforeTheProgramActed();
    if (acting == before.has_value())
        return;
    // A statement now would wait for the query in the background, which the test may be holding back.
    if (db.queryingInBackground()) {
        before.reset();
        return;
    }
    const std::function<void(const Sql&)> observer = std::exchange(db.observer, {});
    const auto restore = qScopeGuard([&] { db.observer = observer; });
    try {
        if (!db.value("select to_regclass('exequor_teste.atualizada') is not null").flag()) {
            before.reset();
            return;
        }
        if (acting) {
            before = db.value("select coalesce(max(numero), 0) from exequor_teste.atualizada").bigInteger();
            return;
        }
        const qint64 since = *std::exchange(before, std::nullopt);
        for (const Record& each : db.query(R"(select tabela::text || ' ' || chave::text as linha, comando
                                              from exequor_teste.atualizada
                                              where numero > ? and not vista and not inserida
                                                and servidor = pg_backend_pid()
                                                and transacao is distinct from pg_current_xact_id_if_assigned()
                                              order by numero)",
                                           since))
            ADD_FAILURE() << "A statement outside a transaction updated " << each.text("linha").toStdString()
                          << ", which no lock can tell as this workstation's own: "
                          << each.text("comando").toStdString();
    } catch (const Error&) {
        // A connection that the test broke, or a transaction that failed, tells nothing here.
        before.reset();
    }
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

void DatabaseTest::programMayAct()
{
    followTheProgram();
}

DatabaseTest::DatabaseTest() : databaseName(QString("test_%1").arg(QCoreApplication::applicationPid()))
{
    runOnServer(Sql("create database ? template exequor_template strategy file_copy", Sql::name(databaseName)));
    workstationsMade = 0;
    Geral = TLocal();
    Geral.Ini = IniFile(folder.filePath("Config.ini"));
    Geral.Ini.WriteString("Conexao.Teste", "Database", databaseName);
    if (losingCommitAnswers()) {
        line = std::make_unique<LossyLine>();
        line->loseCommittedAnswers(true);
        Geral.Ini.WriteString("Conexao.Teste", "Servidor", line->server());
    }
    Geral.Ini.WriteString("Armazenamento", "Endereco", folder.filePath("store"));
    Geral.Ini.WriteString("Armazenamento", "Bucket", "arquivos");
    Geral.Conecta(Geral.Conexoes().front());
    Geral.Autentica("admin", "demo", 1);
    for (const QString& definition : QString(notesUpdates).split("\n--\n"))
        db.run(Sql::stored(definition, {}));
    db.run("select exequor_teste.vigia(?::text[])", tablesThatWindowsHold);
    // As the program does once its window is shown.
    readNumberColumns(db);
    travadasAgora().clear();
    notedBeforeTheProgramActed().reset();
    VersoesLidas::aoTravar = [](const Sql& row) {
        if (!db.inTransaction())
            return;
        // What a rolled back transaction locked is no longer held by the next.
        if (travadasAgora().empty())
            db.afterTransaction([] { travadasAgora().clear(); });
        const std::function<void(const Sql&)> observer = std::exchange(db.observer, {});
        const auto restore = qScopeGuard([&] { db.observer = observer; });
        for (const Record& each :
             db.query("select ? as linha from (select tableoid, * from ?) r", Sql(tableAndKey), row))
            travadasAgora().insert(each.text("linha"));
    };
    Database::committingObserver = [this](Database& committing) {
        exigeTravadas(committing);
        // A statement that the test sends by itself to set up its rows is not the program's: losing its answer would
        // only end what the test made for its connection alone, such as the functions of a temporary schema.
        if (line)
            line->loseCommittedAnswers(!(committing.inTransactionOfItsOwn() && userActing == 0));
    };
    brokenAfterCommit = testAnswering = false;
    userActing = 0;
    commitsOfTheTest = 0;
    // What the test commits in its own answers is another workstation's doing, never the action's.
    countCommitsWith(programCommits);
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
    followTheProgram();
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
    // So that the sweep can tell that the line lost answers at all.
    if (QFile tally(qEnvironmentVariable("EXEQUOR_LOST_ANSWER")); line && tally.open(QIODevice::Append))
        tally.write(QByteArray::number(line->answersLost()) + '\n');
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
    // A statement outside a transaction, once one has been open or a write sent by itself has committed, comes after
    // its end.
    failWhen([text, written = false, commits = db.commits()](const Sql& statement) mutable {
        written = written || db.inTransaction() || db.commits() != commits;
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
