#pragma once

#include "core/uGeral.h"
#include "support/LossyLine.h"
#include "support/printing.h"

/// What the program writes to its log in one category, "exequor.database" say, while this lives.
class ProgramLog {
public:
    explicit ProgramLog(const char* category);
    ProgramLog(const ProgramLog&) = delete;
    ~ProgramLog();

    QStringList lines;

private:
    const char* category;
    ProgramLog* outer;
    QtMessageHandler before;
};

/// A role of the test's own, with these options, that libpq connects as while this lives. Roles belong to the whole
/// server that the tests share, so it is dropped at the end.
class RoleOfItsOwn {
public:
    explicit RoleOfItsOwn(const QString& options);
    RoleOfItsOwn(const RoleOfItsOwn&) = delete;
    ~RoleOfItsOwn();

    const QString name;

private:
    const QByteArray user;
};

/// A test with its own copy of the small demo database, and its own settings file, logged in as "admin" at branch 1.
class DatabaseTest : public testing::Test {
public:
    /// Whether this test has made a second connection, here or otherwise, or has one open now. A clerk alone is never
    /// told that another user changed what they are working on.
    static bool madeAnotherWorkstation();
    /// Says that the test has another workstation of its own making, such as a process of its own.
    static void anotherWorkstationIsAtWork() { ++workstationsMade; }
    /// Set by tools/after-commit-sweep: in each test, while the user acts, the first statement after each commit of
    /// an outermost transaction loses the connection, until the test sets its own `db.observer`. The tests' own
    /// checks then fail as they will; the sweep reads only which tests ended the program, and the error boxes shown
    /// after such a loss ("AFTER COMMIT: " lines), each to be read: the work of a window is told as stored.
    static bool breakingAfterEachCommit() { return qEnvironmentVariableIsSet("EXEQUOR_AFTER_COMMIT"); }
    /// Set by `tools/after-commit-sweep --lost-answer`, to a file to which each test adds how many answers were lost:
    /// the program's connection goes through a line that loses the answer of every commit that the server carries
    /// out, so that each is settled with the server. The tests then hold as they do on a sound line.
    static bool losingCommitAnswers() { return qEnvironmentVariableIsSet("EXEQUOR_LOST_ANSWER"); }
    /// Whether, in the user's current action, a statement after a commit has been broken so.
    static inline bool brokenAfterCommit = false;
    /// The statement so broken, which tells where the program was.
    static inline QString brokenStatement;
    /// How deep the user's actions are nested (a dialog answered inside a click), and the commits before the
    /// outermost one.
    static inline int userActing = 0;
    static inline quint64 commitsBeforeUserActed = 0;
    /// While the test's own answer to a dialog runs, outside what the user does in it: what it writes there is
    /// another workstation's doing, so its commits are not the program's, and its statements are never broken.
    static void testAnswers(bool answering);
    /// Says that `userActing` changed.
    static void programMayAct();
    static inline bool testAnswering = false;
    /// The commits that the program has made, those of the test's own answers left out.
    static quint64 programCommits();
    /// A statement on the server's own database, outside any transaction, as the creation of a database must be.
    static void runOnServer(const Sql& statement);

private:
    static inline quint64 commitsOfTheTest = 0, commitsWhenTheTestAnswered = 0;

protected:
    DatabaseTest();
    ~DatabaseTest() override;

    /// count("funBanco where nmBanco = ?", name)
    template <class... Arguments>
    static int count(const char* from, const Arguments&... arguments)
    {
        return db.value("select count(*) from ?", Sql(from, arguments...)).integer();
    }

    /// Whether the whole run goes on a moved clock (tools/clock-sweep). The server's own timers, which end a statement
    /// or a wait for a lock past its time, do not keep time there: a test of them is for the plain run.
    static bool onAMovedClock() { return qEnvironmentVariableIsSet("FAKETIME"); }
    /// Stops the server's clock at this moment.
    static void setClock(const QDateTime& moment);
    static void setClock(QDate day) { setClock(QDateTime(day, QTime(10, 0))); }
    static QDate today() { return Geral.DataServidor().date(); }

    /// Makes the server fail the Nth statement from now, once; 1 is the next.
    void failStatement(int n);
    /// The same for the next statement whose text contains this, in any letter case.
    void failStatementWith(const QString& text);
    /// The same for the first such statement once a transaction has come and gone: what comes after a write.
    void failStatementAfterCommitWith(const QString& text);
    /// Whether that statement has come; if not, it no longer fails. For "for every N" loops.
    bool failureHappened();
    /// The server drops the program's connection.
    void cutConnection();

    /// Runs the action once, just before the next statement whose text contains this, in any letter case: what
    /// another workstation does at that moment.
    static void beforeStatementWith(const QString& text, std::function<void()> action);
    /// The statements that the program sends while the action runs.
    static QStringList statementsSentBy(const std::function<void()>& action);
    /// A second connection, as another workstation has.
    std::unique_ptr<Database> otherWorkstation() const;
    /// Waits, for four seconds at most, until the server's process `pid` waits for a lock. Safe on any thread.
    void waitUntilWaitingForALock(const Value& pid) const;
    /// New vehicles like the demo's first active one, which no demo booking touches: the demo books its own at times
    /// counted from the clock, and one of those bookings may fall in the periods that a test gives.
    static QList<int> vehiclesOfTheirOwn(int count);
    /// What the database check of tests/db named so, run on this database as it stands in a transaction rolled back,
    /// says when it fails; nothing when it holds.
    QString failingCheck(const QString& name) const;
    /// Writes a file in the test's own folder and gives its path.
    QString fileWith(const QString& name, const QByteArray& contents) const;

    const QString databaseName;
    QTemporaryDir folder;

private:
    void failWhen(std::function<bool(const Sql&)> condition);

    bool failed = false;
    static inline int workstationsMade = 0;
    /// Outlives the program's connection, which may go through it.
    std::unique_ptr<LossyLine> line;
};
