#pragma once

#include "platform/db/Rows.h"
#include "platform/db/Sql.h"
#include "platform/db/doubt.h"
#include "platform/values/Error.h"

struct pg_conn;
struct pg_result;
class Database;

class DatabaseError : public Error {
public:
    explicit DatabaseError(const QString& message, QByteArray state = {}) : Error(message), state(std::move(state)) {}

    /// The server's class of the failure (SQLSTATE), when it gave one.
    QByteArray state;
};

class ConnectionLost : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// What the database layer tells of work that may be stored, or is: no failure of an action, and so no Error, which a
/// form's own catch would tell in words of its own as work that failed, and the clerk would do again. It reaches the
/// guard, whose box gives its words as they are.
class MayBeStored : public std::runtime_error {
public:
    explicit MayBeStored(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The line fell while a commit's answer was on its way, and the server could not be asked since what became of the
/// transaction: its work may have been stored. `Database::outcomeOf` asks again. Its words say what to check first.
class CommitInDoubt : public MayBeStored {
public:
    CommitInDoubt(QString transaction, int backend);

    /// The server's id of the transaction, and its process, which may still hold it open.
    QString transaction;
    int backend;
};

/// A transaction that was to begin while a commit was in doubt, and did not: the server told that the work of that
/// commit is stored, and this may be the same work again. Its words say so, and are shown as information.
class SettledAsStored : public MayBeStored {
public:
    using MayBeStored::MayBeStored;
};

/// A procedure answered a negative `@Retorno`.
class ProcedureRefused : public DatabaseError {
public:
    ProcedureRefused(const QString& procedure, int answer)
        : DatabaseError(QString("O procedimento %1 recusou a operação.").arg(procedure)), answer(answer)
    {
    }

    int answer;
};

/// A transaction that was to begin while an earlier commit of the connection was in doubt, and the server could not be
/// asked yet: nothing of it was sent. Its words say that this work was not done, and to do it again once the line is
/// back. It is no `CommitInDoubt`, which its action would take for its own commit's.
class EarlierCommitInDoubt : public Refusal {
public:
    EarlierCommitInDoubt();
};

/// The parameters of a procedure, named with their "@" in any letter case.
class Params {
public:
    using Entry = std::pair<QString, Value>;

    Params(std::initializer_list<Entry> initial = {});
    /// Replaces a parameter of the same name.
    Params& set(const QString& name, Value value);
    Params& set(const Params& others);
    Params& remove(const QString& name);
    /// For a parameter of type integer[].
    Params& set(const QString& name, const QList<int>& keys);
    Value operator[](const QString& name) const { return entries.value(name.toLower()); }

private:
    friend class Database;
    QMap<QString, Value> entries;
};

/// The answer to a query that is still on its way. Dropping it, or `cancel`, asks the server to stop the query,
/// and then nothing is handed over.
class PendingQuery {
public:
    struct State;

    explicit PendingQuery(std::shared_ptr<State> state) : state(std::move(state)) {}
    PendingQuery(const PendingQuery&) = delete;
    ~PendingQuery() { cancel(); }

    void cancel();

private:
    std::shared_ptr<State> state;
};

/// One connection to PostgreSQL. No statement has a time-out. A statement that writes outside a transaction runs as a
/// transaction of its own, counted by `commits` and heard by `committingObserver` like any other.
class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    ~Database() { close(); }

    /// The server is a host, "host:port" or the folder of a socket. User, password and TLS mode come
    /// the way libpq takes them: environment, password file, service file. When neither names a TLS mode, a
    /// server reached over TCP must show a certificate for its name from a trusted authority ("verify-full").
    void open(const QString& server, const QString& database);
    void close();

    Rows query(const Sql& sql);
    template <class... Arguments>
    Rows query(const char* text, const Arguments&... arguments)
    {
        return query(Sql(text, arguments...));
    }
    /// The first row; the empty record when there is none.
    template <class... Statement>
    Record first(const Statement&... statement)
    {
        return query(statement...).first();
    }
    /// The first column of the first row; null when there is none.
    template <class... Statement>
    Value value(const Statement&... statement)
    {
        const Rows rows = query(statement...);
        return rows.isEmpty() ? Null : rows.at(0, 0);
    }
    template <class... Statement>
    bool exists(const Statement&... statement)
    {
        return value("select exists (?\n)", Sql(statement...)).flag();
    }
    /// For a statement whose answer does not matter, such as a lock.
    template <class... Statement>
    void run(const Statement&... statement)
    {
        query(statement...);
    }

    /// Sends the query and returns at once. Once its answer is there, the event loop hands it to `done`, or its
    /// error to `failed`, never from inside another call. One such query is out at a time: the next statement of
    /// any kind, another of these too, first waits for its answer.
    [[nodiscard]] std::unique_ptr<PendingQuery> queryInBackground(const Sql& sql, std::function<void(const Rows&)> done,
                                                                  std::function<void(std::exception_ptr)> failed);
    /// Whether such a query is out, whose answer the next statement would wait for.
    bool queryingInBackground() const { return background != nullptr; }

    /// Calls a procedure and returns its outputs ("@idBanco"). A negative `@Retorno` raises ProcedureRefused.
    Record call(const QString& procedure, const Params& parameters);
    /// The same, but a negative `@Retorno` raises a Refusal with this message.
    Record call(const QString& procedure, const Params& parameters, const QString& whenRefused);

    /// Many rows written in one statement, each as the table's plain procedure would write it: text cut to the
    /// column's width, an optional key below 1 stored as null. Every row names the same parameters ("@column").
    /// Gives the rows written, with their new keys, in the order of `rows`.
    Rows insertRows(const QString& table, const std::vector<Params>& rows);
    /// Each row names its key and the columns to change. A row that is gone raises ProcedureRefused.
    void updateRows(const QString& table, const std::vector<Params>& rows);

    /// What became of a transaction whose commit is in doubt: true when the server stored it, false when it did not,
    /// nothing while the server cannot be reached or cannot tell. Settled so, it is no longer in doubt, and its work
    /// deferred to after the commit runs if it was stored. The action whose commit it was asks so, and its words tell
    /// what it learns.
    std::optional<bool> outcomeOf(const CommitInDoubt& doubt) { return doubts.outcomeOf(*this, doubt); }

    bool inTransaction() const { return depth > 0; }
    /// Whether the open transaction is one that this layer began for a statement sent outside one.
    bool inTransactionOfItsOwn() const { return writingAlone; }
    /// How many outermost transactions have committed on this connection, a statement that writes outside one counted
    /// as one of its own: whoever must know whether an action stored anything compares it before and after. What the
    /// work deferred by a commit in doubt commits as another action begins is not counted: it is no work of that
    /// action.
    quint64 commits() const { return committed; }
    /// Runs the work once the outermost transaction has committed (now, when none is open), and never
    /// if what is being written now is rolled back.
    void afterCommit(std::function<void()> work);
    /// Runs the work once the outermost transaction has ended, either way.
    void afterTransaction(std::function<void()> work);
    /// Runs the work inside the outermost transaction, as the last statements before its commit, and never if what
    /// is being written now is rolled back. Outside a transaction it runs now. Work that this work adds runs after it.
    void beforeCommit(std::function<void()> work);

    /// The window where the user acts now, whose action a commit is: a commit left in doubt is that window's
    /// (`Doubts`). None without windows, and then every action may be the same one.
    std::function<QObject*()> actingWindow;
    /// Runs deferred work, telling whether it follows a commit (`afterCommit` once one is stored) or may follow a
    /// rollback. A failure in it must be reported here: it is not the committer's failure, and after a commit the work
    /// before it is stored.
    std::function<void(const std::function<void()>&, bool followsACommit)> runDeferred = [](const auto& work, bool) {
        work();
    };
    /// Hears of each statement before it is sent, those that begin and end transactions excepted.
    std::function<void(const Sql&)> observer;
    /// Hears of each outermost commit of any connection, as its very last step, once the work before it has run:
    /// what a test checks of every transaction that the program commits.
    static inline std::function<void(Database&)> committingObserver;

private:
    friend class Transaction;
    friend class Doubts;

    struct Parameter {
        QString name;
        unsigned type;
    };
    struct Deferred {
        std::function<void()> work;
        bool evenIfRolledBack;
    };

    void connect();
    void ensureConnected();
    void begin();
    void commit();
    /// Outside a transaction, a statement that writes runs as a transaction of its own, which commits unless `undoes`
    /// holds of its answer.
    Rows send(const Sql& sql, const std::vector<unsigned>& types = {}, bool (*undoes)(const Rows&) = nullptr);
    Rows answer(pg_result* result);
    void collectInBackground();
    void awaitBackground();
    const QHash<QString, Parameter>& parametersOf(const QString& procedure);
    static QString asJson(const std::vector<Params>& rows);
    void finishDeferred();

    pg_conn* connection = nullptr;
    QString server, database;
    int depth = 0;
    bool writingAlone = false;
    quint64 committed = 0;
    /// While the work deferred by a commit in doubt runs as another action begins, whose commits these are not.
    bool countingCommits = true;
    /// The server's id of the outermost transaction, read as it begins.
    QString transactionId;
    /// A commit whose answer was lost, until the server tells what became of it.
    Doubts doubts;
    std::vector<Deferred> deferred;
    std::vector<std::function<void()>> committing;
    QHash<QString, QHash<QString, Parameter>> procedures;
    std::shared_ptr<PendingQuery::State> background;
};

/// A transaction, or a savepoint when one is open already. Leaving without `commit` rolls back.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    ~Transaction() { rollback(); }

    void commit();
    void rollback();

private:
    void end();

    Database& db;
    const bool outermost;
    const size_t deferredBefore;
    const size_t committingBefore;
    bool open = true;
};
