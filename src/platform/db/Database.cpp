#include "platform/db/Database.h"

#include "platform/db/pgtypes.h"
#include "platform/db/serverErrors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <deque>
#include <libpq-fe.h>

namespace {

const QString connectionLost = "A conexão com o banco de dados foi perdida. Tente novamente em instantes.";
const QString commitInDoubt =
    "A conexão com o banco de dados caiu enquanto a gravação era confirmada, e não foi possível saber se ela foi "
    "concluída: o que foi feito pode estar gravado.\n\nQuando a conexão voltar, confira se está gravado antes de "
    "fazer a operação de novo.";

struct Encoded {
    QByteArray bytes;
    Oid type = pgtype::inferred;
};

/// Texts and nulls go without a type, so that they take the one of the place where they stand.
Encoded encode(const Sql::Bound& bound)
{
    const Value& value = bound.value;
    if (bound.kind == Sql::Bound::integers || bound.kind == Sql::Bound::texts)
        return {value.bytes(), bound.kind == Sql::Bound::integers ? pgtype::int4Array : pgtype::textArray};
    switch (value.type()) {
    case Value::Type::null: break;
    case Value::Type::flag: return {value.flag() ? "1" : "0", pgtype::boolean};
    case Value::Type::integer: {
        const qint64 number = value.bigInteger();
        return {QByteArray::number(number), number == int(number) ? pgtype::int4 : pgtype::int8};
    }
    case Value::Type::decimal: return {value.decimal().toString().toLatin1(), pgtype::numeric};
    case Value::Type::text: return {value.text().remove(QChar(0)).toUtf8()};
    case Value::Type::date: return {value.date().toString("yyyy-MM-dd").toLatin1(), pgtype::date};
    case Value::Type::dateTime:
        return {value.dateTime().toString("yyyy-MM-dd HH:mm:ss.zzz").toLatin1(), pgtype::timestamp};
    case Value::Type::bytes: return {value.bytes(), pgtype::bytea};
    }
    return {};
}

QString connectionDefault(const PQconninfoOption* defaults, const char* keyword)
{
    for (const PQconninfoOption* option = defaults; option && option->keyword; ++option)
        if (qstrcmp(option->keyword, keyword) == 0)
            return QString::fromUtf8(option->val);
    return {};
}

/// libpq's own mode takes any certificate, or none. So a server reached over TCP must prove that it is the one
/// named, unless PGSSLMODE or a service file says otherwise; a socket folder is on this machine and needs no TLS.
/// Since libpq shows its default as "prefer", a service file that names "prefer" itself is not told from one that
/// names nothing: PGSSLMODE can still ask for it.
QByteArray sslModeFor(const QString& host)
{
    if (qEnvironmentVariableIsSet("PGSSLMODE"))
        return {};
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> defaults(PQconndefaults(), PQconninfoFree);
    if (!defaults || connectionDefault(defaults.get(), "sslmode") != "prefer")
        return {};
    QString hosts = host.isEmpty() ? connectionDefault(defaults.get(), "host") : host;
    if (hosts.isEmpty())
        hosts = connectionDefault(defaults.get(), "hostaddr");
#ifdef Q_OS_WIN
    if (hosts.isEmpty())
        return "verify-full"; // libpq then goes to localhost over TCP
#endif
    for (const QString& each : hosts.split(',', Qt::SkipEmptyParts))
        if (!each.startsWith('/') && !each.startsWith('@'))
            return "verify-full";
    return {};
}

bool refused(const Record& outputs)
{
    return outputs.has("@Retorno") && outputs.integer("@Retorno") < 0;
}

/// The values of a statement as libpq takes them, alive as long as this is.
struct Bound {
    Bound(const Sql& sql, const std::vector<unsigned>& declaredTypes) : text(sql.text().toUtf8())
    {
        for (const Sql::Bound& bound : sql.values()) {
            const Encoded& value = encoded.emplace_back(encode(bound));
            values.push_back(bound.value.isNull() ? nullptr : value.bytes.constData());
            types.push_back(declaredTypes.empty() ? value.type : declaredTypes[types.size()]);
            lengths.push_back(int(value.bytes.size()));
            binary.push_back(value.type == pgtype::bytea);
        }
    }
    int count() const { return int(values.size()); }

    QByteArray text;
    std::deque<Encoded> encoded;
    std::vector<const char*> values;
    std::vector<Oid> types;
    std::vector<int> lengths, binary;
};

} // namespace

struct PendingQuery::State {
    /// While the answer is on its way.
    pg_conn* connection = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void(const Rows&)> done;
    std::function<void(std::exception_ptr)> failed;
    bool cancelled = false;

    /// Once the answer is read, or lost with its connection.
    void forget()
    {
        connection = nullptr;
        notifier->setEnabled(false);
        notifier.release()->deleteLater(); // this may be in its signal
    }
};

CommitInDoubt::CommitInDoubt(QString transaction, int backend)
    : MayBeStored(commitInDoubt), transaction(std::move(transaction)), backend(backend)
{
}

Params::Params(std::initializer_list<Entry> initial)
{
    for (const auto& [name, value] : initial)
        set(name, value);
}

Params& Params::set(const QString& name, Value value)
{
    entries[name.toLower()] = std::move(value);
    return *this;
}

Params& Params::set(const Params& others)
{
    entries.insert(others.entries);
    return *this;
}

Params& Params::set(const QString& name, const QList<int>& keys)
{
    QStringList items;
    for (const int key : keys)
        items << QString::number(key);
    return set(name, '{' + items.join(',') + '}');
}

Params& Params::remove(const QString& name)
{
    entries.remove(name.toLower());
    return *this;
}

void Database::open(const QString& newServer, const QString& newDatabase)
{
    // Another server cannot tell what became of a commit in doubt on this one.
    if (newServer != server || newDatabase != database)
        doubts.forget();
    server = newServer;
    database = newDatabase;
    connect();
}

void Database::close()
{
    if (const auto state = std::exchange(background, nullptr))
        state->forget();
    PQfinish(std::exchange(connection, nullptr));
    procedures.clear();
}

void Database::connect()
{
    close();
    static const QRegularExpression withPort(R"(^([^:,]+)[:,](\d+)$)");
    const auto match = withPort.match(server);
    const QByteArray host = (match.hasMatch() ? match.captured(1) : server).toUtf8();
    const QByteArray port = match.captured(2).toUtf8();
    const QByteArray name = database.toUtf8();

    const QByteArray sslMode = sslModeFor(QString::fromUtf8(host));
    // The server's time zone is the firm's, and so makes the program's "now": libpq would let a workstation's PGTZ
    // move it.
    qunsetenv("PGTZ");

    // The keep-alives notice a dead line within a minute, however long a statement runs. An empty value counts as
    // none.
    const char* const keys[] = {"host",
                                "port",
                                "dbname",
                                "client_encoding",
                                "application_name",
                                "connect_timeout",
                                "keepalives_idle",
                                "keepalives_interval",
                                "tcp_user_timeout",
                                "sslmode",
                                nullptr};
    const char* const values[] = {host, port, name, "UTF8", "Exequor", "15", "30", "10", "60000", sslMode, nullptr};
    connection = connectOrTell(keys, values, database);
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    // Compiling a plan to machine code takes longer than any of our queries gains by it. Outside a transaction the
    // server refuses to write, and `send` then runs the statement as a transaction of its own: so every write that the
    // server commits is counted, and seen before its commit.
    PQclear(PQexec(connection, "set datestyle = 'ISO, DMY'; set bytea_output = hex; set jit = off; "
                               "set default_transaction_read_only = on"));
}

void Database::ensureConnected()
{
    // A server that went away since the last statement has left a farewell and then an end of file.
    if (connection && !inTransaction() && PQconsumeInput(connection))
        PQconsumeInput(connection);
    if (PQstatus(connection) == CONNECTION_OK)
        return;
    if (inTransaction())
        throw ConnectionLost(connectionLost);
    connect();
}

Rows Database::send(const Sql& sql, const std::vector<unsigned>& declaredTypes, bool (*undoes)(const Rows&))
{
    awaitBackground();
    ensureConnected();
    const Bound bound(sql, declaredTypes);
    pg_result* result = PQexecParams(connection, bound.text, bound.count(), bound.types.data(), bound.values.data(),
                                     bound.lengths.data(), bound.binary.data(), 0);
    // A write refused outside a transaction has written nothing, and runs again in a transaction of its own. A read is
    // never refused, and costs nothing more. A select that locks rows is refused too ("SELECT FOR UPDATE", a name that
    // no language of the server translates), but by itself it is a read, whose locks would end with it: so it is
    // rolled back.
    if (inTransaction() || qstrcmp(PQresultErrorField(result, PG_DIAG_SQLSTATE), "25006") != 0)
        return answer(result);
    const bool locksOnly = QByteArray(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)).contains(" SELECT FOR ") &&
                           !PQresultErrorField(result, PG_DIAG_CONTEXT);
    PQclear(result);
    Transaction alone(*this);
    const QScopedValueRollback<bool> aloneNow(writingAlone, true);
    const Rows rows = send(sql, declaredTypes);
    if (!locksOnly && (!undoes || !undoes(rows)))
        alone.commit();
    return rows;
}

Rows Database::answer(pg_result* result)
{
    Rows rows(result);
    if (PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK)
        return rows;

    const ServerError error = ServerError::of(result, connection);
    if (error.fatal) {
        const QString told = error.told();
        close();
        throw ConnectionLost(told, error.state);
    }
    throw DatabaseError(error.told(), error.state);
}

Rows Database::query(const Sql& sql)
{
    if (observer)
        observer(sql);
    return send(sql);
}

namespace {

void askToCancel(pg_conn* connection)
{
    if (PGcancel* request = PQgetCancel(connection)) {
        char error[256];
        PQcancel(request, error, sizeof error);
        PQfreeCancel(request);
    }
}

/// A cancel that reaches the server while it is still reading the query is dropped there, and the query then runs
/// to its end: so it is asked for again, every tenth of a second, until the answer has come.
void awaitCancelled(pg_conn* connection)
{
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    while (PQconsumeInput(connection) && PQisBusy(connection)) {
        if (sinceAsked.hasExpired(100)) {
            askToCancel(connection);
            sinceAsked.restart();
        }
        QThread::msleep(2);
    }
}

} // namespace

void PendingQuery::cancel()
{
    if (std::exchange(state->cancelled, true) || !state->connection)
        return;
    // The answer is still read, by the next statement or the event loop; the server only stops sooner.
    askToCancel(state->connection);
}

std::unique_ptr<PendingQuery> Database::queryInBackground(const Sql& sql, std::function<void(const Rows&)> done,
                                                          std::function<void(std::exception_ptr)> failed)
{
    if (observer)
        observer(sql);
    awaitBackground();
    ensureConnected();
    const Bound bound(sql, {});
    if (!PQsendQueryParams(connection, bound.text, bound.count(), bound.types.data(), bound.values.data(),
                           bound.lengths.data(), bound.binary.data(), 0)) {
        close();
        throw ConnectionLost(connectionLost);
    }
    background = std::make_shared<PendingQuery::State>();
    background->connection = connection;
    background->done = std::move(done);
    background->failed = std::move(failed);
    background->notifier = std::make_unique<QSocketNotifier>(PQsocket(connection), QSocketNotifier::Read);
    QObject::connect(background->notifier.get(), &QSocketNotifier::activated, [this] { collectInBackground(); });
    return std::make_unique<PendingQuery>(background);
}

void Database::collectInBackground()
{
    if (background && (!PQconsumeInput(connection) || !PQisBusy(connection)))
        awaitBackground();
}

/// Reads the answer of the query in the background, waiting for it if need be, and hands it over from the event
/// loop: the caller may be in the middle of anything.
void Database::awaitBackground()
{
    const std::shared_ptr<PendingQuery::State> state = std::exchange(background, nullptr);
    if (!state)
        return;
    state->forget();
    if (state->cancelled)
        awaitCancelled(connection);
    PGresult* first = nullptr;
    while (PGresult* result = PQgetResult(connection))
        first ? PQclear(result) : void(first = result);

    if (state->cancelled) {
        // Nobody hears what the server says of a dropped query, the log included; the next statement finds a lost
        // connection.
        PQclear(first);
        return;
    }
    std::function<void()> handOver;
    try {
        handOver = [state, rows = answer(first)] {
            if (!state->cancelled)
                state->done(rows);
        };
    } catch (const DatabaseError&) {
        handOver = [state, error = std::current_exception()] {
            if (!state->cancelled)
                state->failed(error);
        };
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), handOver, Qt::QueuedConnection);
}

const QHash<QString, Database::Parameter>& Database::parametersOf(const QString& procedure)
{
    if (!procedures.contains(procedure)) {
        const Rows rows = send(Sql(R"(
            select a.name, a.type::bigint
            from pg_proc p, unnest(p.proargnames, coalesce(p.proallargtypes, p.proargtypes::oid[])) a(name, type)
            where p.oid = ?::text::regproc)",
                                   procedure));
        auto& parameters = procedures[procedure];
        for (const Record& row : rows)
            parameters.insert(row.text("name").toLower(), {row.text("name"), unsigned(row["type"].bigInteger())});
    }
    return procedures[procedure];
}

Record Database::call(const QString& procedure, const Params& parameters)
{
    const QHash<QString, Parameter> declared = parametersOf(procedure);
    Sql arguments;
    std::vector<unsigned> types;
    const auto pass = [&](const QString& name, const auto& value) {
        if (!declared.contains(name))
            throw DatabaseError(QString("O procedimento %1 não tem o parâmetro %2.").arg(procedure, name));
        arguments.add(arguments.isEmpty() ? "? => ?" : ", ? => ?", Sql::name('"' + declared[name].name + '"'), value);
        types.push_back(declared[name].type);
    };
    for (const auto& [name, value] : parameters.entries.asKeyValueRange())
        pass(name, value);
    if (declared.contains("@informados"))
        pass("@informados", parameters.entries.keys());

    const Sql statement("call ?(?)", Sql::name(procedure), arguments);
    if (observer)
        observer(statement);
    // Outside a transaction too, a refusal undoes what the procedure wrote before it.
    const Record outputs = send(statement, types, [](const Rows& answer) { return refused(answer.first()); }).first();
    if (refused(outputs))
        throw ProcedureRefused(procedure, outputs.integer("@Retorno"));
    return outputs;
}

Record Database::call(const QString& procedure, const Params& parameters, const QString& whenRefused)
{
    try {
        return call(procedure, parameters);
    } catch (const ProcedureRefused&) {
        throw Refusal(whenRefused);
    }
}

QString Database::asJson(const std::vector<Params>& rows)
{
    QJsonArray array;
    for (const Params& row : rows) {
        QJsonObject object;
        for (const auto& [name, value] : row.entries.asKeyValueRange()) {
            if (value.type() == Value::Type::bytes)
                throw DatabaseError(QString("O parâmetro %1 não pode ir numa lista de linhas.").arg(name));
            object.insert(name, value.isNull() ? QJsonValue() : QJsonValue(QString::fromUtf8(encode({value}).bytes)));
        }
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

Rows Database::insertRows(const QString& table, const std::vector<Params>& rows)
{
    if (rows.empty())
        return Rows(QStringList());
    return query(R"(
        select W.*
        from plain_insert_rows(?::regclass, ?::jsonb) with ordinality R(j, n),
             jsonb_populate_record(null::?, R.j) W
        order by R.n)",
                 table, asJson(rows), Sql::name(table));
}

void Database::updateRows(const QString& table, const std::vector<Params>& rows)
{
    if (rows.empty())
        return;
    if (value("select plain_update_rows(?::regclass, ?::jsonb)", table, asJson(rows)).integer() != int(rows.size()))
        throw ProcedureRefused("plain_update_rows", -1);
}

void Database::afterCommit(std::function<void()> work)
{
    // Outside a transaction no commit is waited for, and none may have been made.
    if (!inTransaction())
        return runDeferred(work, false);
    deferred.push_back({std::move(work), false});
}

void Database::afterTransaction(std::function<void()> work)
{
    deferred.push_back({std::move(work), true});
    finishDeferred();
}

void Database::beforeCommit(std::function<void()> work)
{
    if (inTransaction())
        committing.push_back(std::move(work));
    else
        work();
}

void Database::finishDeferred()
{
    if (!inTransaction())
        // Once the outermost transaction has ended, what waited for its commit is left only if it committed.
        for (const Deferred& each : std::exchange(deferred, {}))
            runDeferred(each.work, !each.evenIfRolledBack);
}

/// The transaction's id comes with its "begin", in the same round trip, so that a commit whose answer is lost can be
/// asked about.
void Database::begin()
{
    awaitBackground();
    doubts.settleBeforeBegin(*this);
    ensureConnected();
    transactionId = answer(PQexec(connection, "begin read write; select pg_current_xact_id()::text")).at(0, 0).text();
}

/// A line that fell before the commit is sent leaves the server to roll back. One that falls after leaves the
/// commit in doubt, and the server is asked, once, what became of it: so a commit that was stored is one.
void Database::commit()
{
    ensureConnected();
    const int backend = PQbackendPID(connection);
    try {
        send(Sql("commit"));
    } catch (const ConnectionLost&) {
        const std::optional<bool> stored = Doubts::outcome(*this, transactionId, backend);
        if (!stored)
            throw doubts.leave(*this, transactionId, backend);
        if (!*stored)
            throw;
    }
}

Transaction::Transaction(Database& db)
    : db(db), outermost(!db.inTransaction()), deferredBefore(db.deferred.size()), committingBefore(db.committing.size())
{
    if (outermost)
        db.begin();
    else
        db.send(Sql("savepoint nested"));
    ++db.depth;
}

void Transaction::commit()
{
    if (!open)
        throw Error("A transação já foi encerrada.");
    // The server would answer the commit of a spoilt transaction by rolling back without a word; a query still in
    // the background may spoil it yet.
    db.awaitBackground();
    if (PQtransactionStatus(db.connection) == PQTRANS_INERROR)
        throw DatabaseError("A gravação foi desfeita porque um dos seus passos falhou.");
    // Work may add more for the end, such as what follows the rows that the rest locked.
    if (outermost)
        while (!db.committing.empty())
            for (const auto& work : std::exchange(db.committing, {}))
                work();
    if (outermost && Database::committingObserver)
        Database::committingObserver(db);
    if (outermost) {
        try {
            db.commit();
        } catch (const CommitInDoubt&) {
            // Kept for when the server tells that it was stored.
            for (auto each = db.deferred.begin() + qsizetype(deferredBefore); each != db.deferred.end(); ++each)
                if (!each->evenIfRolledBack)
                    db.doubts.defer(std::move(each->work));
            throw;
        }
        if (db.countingCommits)
            ++db.committed;
    } else {
        db.send(Sql("release savepoint nested"));
    }
    end();
}

void Transaction::rollback()
{
    if (!open)
        return;
    // On a lost connection this fails, and the server has rolled back by itself.
    db.awaitBackground();
    PQclear(PQexec(db.connection, outermost ? "rollback" : "rollback to savepoint nested; release savepoint nested"));
    db.deferred.erase(std::remove_if(db.deferred.begin() + qsizetype(deferredBefore), db.deferred.end(),
                                     [](const auto& each) { return !each.evenIfRolledBack; }),
                      db.deferred.end());
    db.committing.resize(committingBefore);
    end();
}

void Transaction::end()
{
    open = false;
    --db.depth;
    db.finishDeferred();
}
