#include "support/DatabaseTest.h"
#include "support/LossyLine.h"

#include <arpa/inet.h>
#include <csignal>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using testing::Not;

TEST(Sql, TakesValuesOnlyOutsideQuotesAndComments)
{
    const Sql inner("b = ? -- why?\n", 2);
    const Sql query("select '?', \"?\" where a = ? and ? and c = any(?) and d = ?", "x", inner, QList{3, 4},
                    Sql::secret("senha"));
    EXPECT_EQ(query.text(), "select '?', \"?\" where a = $1 and b = $2 -- why?\n and c = any($3) and d = $4");
    EXPECT_THAT(query.trace(), HasText("$3 = {3,4}"));
    EXPECT_THAT(query.trace(), Not(HasText("senha")));

    EXPECT_THROW(Sql("? = ?", 1), Error);
    EXPECT_THROW(Sql::name("funBanco; drop table funOS"), Error);
    EXPECT_EQ(Sql::stored("select :id::text, ':not'", [](const QString& name) { return name; }).text(),
              "select $1::text, ':not'");
}

TEST(Sql, SkipsDollarQuotesAndEscapedTexts)
{
    const auto named = [](const QString& name) { return name; };
    for (const QString& quoted :
         {R"($$ :a ? ' $$)", R"($q$ :a $$ ? $q$)", R"(E'it\'s :a ?')", R"(e'\\' || ':a')", R"(E'a''b :a')"}) {
        EXPECT_EQ(Sql::stored("select " + quoted + ", :b", named).text(), "select " + quoted + ", $1") << quoted;
        EXPECT_EQ(Sql::stored("select " + quoted + ", :b", named).values().size(), 1u) << quoted;
    }
    EXPECT_EQ(Sql::stored("select a$b, :x, $1", named).text(), "select a$b, $1, $1");
}

TEST(Sql, ReadsCommentsAndDollarQuotesAsTheServerDoes)
{
    const auto named = [](const QString& name) { return name; };
    // Block comments nest, a line comment ends at a carriage return as at a line feed, and a tag takes any letter
    // that an identifier takes.
    for (const QString& skipped :
         {QString("/* a /* ? */ :a ? */"), QString("/*/* :a */*/"), QString("-- :a ?\r"), QString("-- :a ?\r\n"),
          QString("$ação$ :a $ação$"), QString("$_é1$ :a ? $_é1$"), QString("$Ω$ :a $$ $Ω$")}) {
        const Sql query = Sql::stored("select " + skipped + " :b", named);
        EXPECT_EQ(query.text(), "select " + skipped + " $1") << skipped;
        ASSERT_EQ(query.values().size(), 1u) << skipped;
        EXPECT_EQ(query.values()[0].value, Value("b")) << skipped;
        EXPECT_EQ(Sql(("select " + skipped + " ?").toUtf8().constData(), 1).text(), "select " + skipped + " $1")
            << skipped;
    }
    // A dollar within a name opens no quote, as in `a$b`; the server takes every character beyond ASCII into a name,
    // a sign or a decomposed accent as much as a letter.
    for (const QString& name : {QString("maçã$x$"), QString("a×$x$"), QString("na\u0303$x$")})
        EXPECT_EQ(Sql::stored("select 1 as " + name + ", :a", named).text(), "select 1 as " + name + ", $1") << name;
    EXPECT_EQ(Sql("select $$?$$, E'\\'?', ?", 1).text(), "select $$?$$, E'\\'?', $1");
}

using Connection = DatabaseTest;

TEST_F(Connection, ValuesComeBackAsTheyWent)
{
    for (const Value& value :
         {Value(true), Value(-7), Value(5'000'000'000), Value(-12345678901234.123456789_dec), Value("d'Água \\ 😀 $1 ?"),
          Value(""), Value(QDate(1899, 12, 30)), Value(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 50))),
          Value(QByteArray("\0\xff\\x", 4)), Value(QByteArray()), Null})
        EXPECT_EQ(db.value("select ?", value), value);

    const QStringList texts = {"a,b", "\"", "\\", "NULL", ""};
    EXPECT_EQ(db.query("select unnest(?) t", texts).texts("T"), texts);
    const QString withNul = QString("a") + QChar(0) + "b";
    EXPECT_EQ(db.query("select unnest(?) t", QStringList{withNul, "c"}).texts("t"), (QStringList{"ab", "c"}));
    EXPECT_EQ(db.value("select ?::text", withNul).text(), "ab");
    EXPECT_EQ(
        db.value(Sql::stored("select $x$:a$x$ || E'\\':b' || :b", [](const QString& name) { return name; })).text(),
        ":a':bb");
    EXPECT_THROW(db.first("select 1 a where false").integer("b"), Error);
    // The server ends a line comment at a bare carriage return, so what follows it is read and bound.
    EXPECT_EQ(db.value("select (1 -- note?\r + ?::int)", 1), Value(2));
    // A piece ends where its text ends, as a statement would, though its last line is a comment.
    for (const char* piece : {"1 -- a note", "1 -- a note\n", "1 /* a note */", "1 -- a note\r"})
        EXPECT_EQ(db.value(Sql("select (? + ?::int)", Sql(piece), 1)), Value(2)) << piece;
    EXPECT_EQ(db.value(Sql("select (? + ?::int)", Sql("? -- a ?", 1), 1)), Value(2));
}

TEST_F(Connection, ProceduresAreCalledByNameAndCannotRefuseUnheard)
{
    const int key = db.call("spifunbanco", {{"@NMBANCO", "A"}, {"@cdCodigo", 1234567}}).integer("@idBanco");
    db.call("SPUfunBanco", {{"@idBanco", key}, {"@nmBanco", "B"}});
    EXPECT_EQ(count("funBanco where nmBanco = 'B' and cdCodigo = '12345'"), 1);

    EXPECT_THROW(db.call("SPDfunStatusOS", {{"@idStatusOS", 1}}), ProcedureRefused);
    EXPECT_THROW(db.call("SPUfunBanco", {{"@idBanco", key}, {"@nmBank", "C"}}), DatabaseError);
}

TEST_F(Connection, ManyRowsAreWrittenAsTheirProcedureWritesEach)
{
    const Rows added = db.insertRows(
        "funBanco", {{{"@nmBanco", "d'Água 😀"}, {"@cdCodigo", 1234567}}, {{"@NMBANCO", Null}, {"@cdCodigo", "1"}}});
    EXPECT_EQ(added.texts("cdCodigo"), (QStringList{"12345", "1"}));
    EXPECT_EQ(added.texts("nmBanco"), (QStringList{"d'Água 😀", ""}));
    const QList<int> keys = added.integers("idBanco");
    EXPECT_LT(keys[0], keys[1]);

    db.updateRows("funBanco",
                  {{{"@idBanco", keys[0]}, {"@cdCodigo", "9"}}, {{"@idBanco", keys[1]}, {"@nmBanco", "B"}}});
    EXPECT_EQ(db.query("select nmBanco, cdCodigo from funBanco where idBanco = any(?) order by idBanco", keys)
                  .texts("nmBanco"),
              (QStringList{"d'Água 😀", "B"}));
    EXPECT_EQ(count("funBanco where idBanco = ? and cdCodigo = '9'", keys[0]), 1);
    EXPECT_THROW(db.updateRows("funBanco", {{{"@idBanco", keys[0]}}, {{"@idBanco", -1}, {"@nmBanco", "C"}}}),
                 ProcedureRefused);
    EXPECT_THROW(db.insertRows("funBanco", {{{"@nmBank", "C"}}}), DatabaseError);
}

/// As a procedure refuses a parameter it does not have, a name that would be dropped or a row that leaves out what
/// the others name is refused, and nothing is written.
TEST_F(Connection, RowsThatNameWhatWouldBeDroppedAreRefused)
{
    const int key = db.insertRows("funBanco", {{{"@nmBanco", "A"}}}).integers("idBanco").front();
    const int before = count("funBanco");
    EXPECT_THROW(db.insertRows("funBanco", {{{"@nmBanco", "B"}}, {{"@nmBanco", "C"}, {"@cdCodigo", "1"}}}),
                 DatabaseError);
    EXPECT_THROW(db.insertRows("funBanco", {{{"@nmBanco", "B"}, {"@cdCodigo", "1"}}, {{"@nmBanco", "C"}}}),
                 DatabaseError);
    EXPECT_EQ(count("funBanco"), before);
    EXPECT_THROW(
        db.updateRows("funBanco", {{{"@idBanco", key}, {"@nmBanco", "B"}}, {{"@idBanco", key}, {"@nmBank", "C"}}}),
        DatabaseError);
    EXPECT_EQ(count("funBanco where idBanco = ? and nmBanco = 'A'", key), 1);
}

TEST_F(Connection, NestedTransactionsTakeTheirDeferredWorkWithThem)
{
    QStringList done;
    Transaction outer(db);
    for (const bool commits : {true, false}) {
        Transaction inner(db);
        db.call("SPIfunBanco", {{"@nmBanco", "NESTED"}});
        db.afterCommit([&done, commits] { done << (commits ? "kept" : "undone"); });
        db.afterTransaction([&] { done << "either way"; });
        if (commits)
            inner.commit();
        else
            EXPECT_THROW(db.run("select 1 / 0"), DatabaseError);
    }
    EXPECT_TRUE(done.isEmpty());
    outer.commit();
    EXPECT_EQ(done, QStringList({"kept", "either way", "either way"}));
    EXPECT_EQ(count("funBanco where nmBanco = 'NESTED'"), 1);
}

// Work before the commit runs inside the outermost transaction, after all of its writes, and goes with a savepoint
// that is rolled back.
TEST_F(Connection, WorkBeforeTheCommitSeesTheWholeTransaction)
{
    QStringList seen;
    const auto banks = [] { return db.value("select count(*) from funBanco where nmBanco like 'ANTES%'").integer(); };
    {
        Transaction outer(db);
        db.beforeCommit(
            [&] { seen << QString("kept %1 %2").arg(banks()).arg(db.inTransaction() ? "inside" : "outside"); });
        {
            Transaction inner(db);
            db.beforeCommit([&] { seen << "undone"; });
        }
        db.call("SPIfunBanco", {{"@nmBanco", "ANTES"}});
        outer.commit();
    }
    EXPECT_EQ(seen, QStringList({"kept 1 inside"}));
    {
        Transaction rolledBack(db);
        db.beforeCommit([&] { seen << "rolled back"; });
    }
    db.beforeCommit([&] { seen << "now"; });
    EXPECT_EQ(seen, QStringList({"kept 1 inside", "now"}));
}

TEST_F(Connection, ASpoiltTransactionDoesNotPassForCommitted)
{
    Transaction transaction(db);
    EXPECT_THROW(db.run("select 1 / 0"), DatabaseError);
    EXPECT_THROW(transaction.commit(), DatabaseError);
}

TEST_F(Connection, AQueryInTheBackgroundThatFailsSpoilsItsTransactionToo)
{
    {
        Transaction transaction(db);
        db.call("SPIfunBanco", {{"@nmBanco", "SPOILT"}});
        const auto pending = db.queryInBackground(
            Sql("select 1 / 0"), [](const Rows&) {}, [](std::exception_ptr) {});
        EXPECT_THROW(transaction.commit(), DatabaseError);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(count("funBanco where nmBanco = 'SPOILT'"), 0);
}

/// The server commits a statement sent by itself as it runs: so one that writes is a commit like any other, counted
/// and seen before it commits, and one that only reads is none.
TEST_F(Connection, AWriteOutsideATransactionIsACommitOfItsOwn)
{
    db.run(R"(create procedure escreveERecusa(inout "@Retorno" integer default 1) language plpgsql as $$
              begin insert into funBanco (nmBanco) values ('RECUSADO'); "@Retorno" := -1; end $$)");
    // What each commit sees just before it.
    QList<int> seen;
    Database::committingObserver = [&](Database& committing) {
        EXPECT_TRUE(committing.inTransaction());
        seen << committing.value("select count(*) from funBanco where nmBanco = 'SOZINHO'").integer();
    };
    const auto commitsOf = [](const std::function<void()>& statement) {
        const quint64 before = db.commits();
        statement();
        return db.commits() - before;
    };
    struct Case {
        quint64 commits;
        const char* what;
        std::function<void()> statement;
    };
    const Case cases[] = {
        {0, "a read", [] { db.value("select count(*) from funBanco"); }},
        {0, "a read that locks", [] { EXPECT_EQ(db.value("select 1 from funBanco limit 1 for update"), 1); }},
        {1, "a procedure that writes", [] { db.call("SPIfunBanco", Params().set("@nmBanco", "SOZINHO")); }},
        {1, "a plain update", [] { db.run("update funBanco set cdCodigo = '7' where nmBanco = 'SOZINHO'"); }},
        {1, "a temporary table", [] { db.run("create temp table rascunho (a integer)"); }},
        {0, "a write that fails", [] { EXPECT_THROW(db.run("insert into funBanco (idBanco) values (null)"), Error); }},
        {0, "a refusal, and what it wrote", [] { EXPECT_THROW(db.call("escreveERecusa", {}), ProcedureRefused); }},
        {0, "a refusal", [] { EXPECT_THROW(db.call("SPUfunBanco", Params().set("@idBanco", -1)), ProcedureRefused); }},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(commitsOf(each.statement), each.commits) << each.what;
        EXPECT_FALSE(db.inTransaction()) << each.what;
    }
    EXPECT_EQ(seen, QList<int>({1, 1, 1}));
    EXPECT_EQ(count("funBanco where nmBanco = 'SOZINHO' and cdCodigo = '7'"), 1);
    EXPECT_EQ(count("funBanco where nmBanco = 'RECUSADO'"), 0);
    // Each is heard once by the observer, and a transaction's writes are one commit, at its end.
    Database::committingObserver = {};
    EXPECT_EQ(statementsSentBy([] { db.call("SPIfunBanco", {{"@nmBanco", "SOZINHO"}}); }).size(), 1);
    EXPECT_EQ(commitsOf([] {
                  Transaction transaction(db);
                  db.call("SPIfunBanco", {{"@nmBanco", "DENTRO"}});
                  db.run("update funBanco set cdCodigo = '8' where nmBanco = 'DENTRO'");
                  transaction.commit();
              }),
              1u);
    // So does a connection made again.
    cutConnection();
    EXPECT_EQ(commitsOf([] { db.call("SPIfunBanco", {{"@nmBanco", "DE NOVO"}}); }), 1u);
}

TEST_F(Connection, IsMadeAgainOnlyOutsideATransaction)
{
    {
        Transaction transaction(db);
        db.call("SPIfunBanco", {{"@nmBanco", "LOST"}});
        cutConnection();
        EXPECT_THROW(db.call("SPIfunBanco", {{"@nmBanco", "LOST"}}), ConnectionLost);
        EXPECT_THROW(db.run("select 1"), ConnectionLost);
        EXPECT_THROW(transaction.commit(), ConnectionLost);
    }
    EXPECT_EQ(count("funBanco where nmBanco = 'LOST'"), 0);
    cutConnection();
    EXPECT_EQ(db.value("select 1"), 1);
}

/// A commit whose answer the line loses is settled with the server, once: work stored is told as stored, and its
/// deferred work runs; work whose commit never reached the server is rolled back and told as a lost line; and while
/// nobody can tell, the error says that the work may be stored, and the server is asked again later.
TEST_F(Connection, ACommitWhoseAnswerIsLostIsSettledWithTheServer)
{
    LossyLine line;
    db.open(line.server(), databaseName);
    // Counted here, since the deferred work of a commit in doubt runs once it is settled, after the save has left.
    int followed = 0;
    const auto saving = [&followed](const char* name) {
        const int before = followed;
        Transaction transaction(db);
        db.call("SPIfunBanco", {{"@nmBanco", name}});
        db.afterCommit([&followed] { ++followed; });
        transaction.commit();
        return followed > before;
    };

    line.loseNextCommitAnswer();
    const quint64 commits = db.commits();
    EXPECT_TRUE(saving("STORED"));
    EXPECT_EQ(line.answersLost(), 1);
    EXPECT_EQ(db.commits(), commits + 1);
    EXPECT_EQ(count("funBanco where nmBanco = 'STORED'"), 1);

    // The server still holds the transaction open, and ends it on being asked.
    line.swallowNextCommit();
    try {
        saving("SWALLOWED");
        ADD_FAILURE() << "told as stored";
    } catch (const CommitInDoubt&) {
        ADD_FAILURE() << "told as in doubt";
    } catch (const ConnectionLost& lost) {
        EXPECT_THAT(messageOf(lost), HasText("foi perdida"));
    }
    EXPECT_EQ(count("funBanco where nmBanco = 'SWALLOWED'"), 0);
    EXPECT_EQ(db.commits(), commits + 1);

    line.loseNextCommitAnswer();
    line.thenUnreachable();
    try {
        saving("IN DOUBT");
        ADD_FAILURE() << "told as stored";
    } catch (const CommitInDoubt& doubt) {
        EXPECT_THAT(messageOf(doubt), HasText("pode estar gravado"));
        EXPECT_THAT(messageOf(doubt), HasText("confira"));
        EXPECT_EQ(db.outcomeOf(doubt), std::nullopt);
        EXPECT_THROW(db.run("select 1"), ConnectionLost);
        line.setUnreachable(false);
        EXPECT_EQ(db.outcomeOf(doubt), true);
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count("funBanco where nmBanco = 'IN DOUBT'"), 1);
    EXPECT_EQ(followed, 2) << "the work deferred by the commit in doubt runs once it is found stored";
}

/// While a commit is in doubt, no other transaction begins on a guess: the next one asks the server first. Stored, the
/// doubt's deferred work runs, and the clerk, who may be doing the same work again, is told so instead of it being
/// done twice; not stored, the work goes on.
TEST_F(Connection, AWriteAfterACommitInDoubtAsksTheServerFirst)
{
    LossyLine line;
    db.open(line.server(), databaseName);
    int followed = 0;
    const auto saving = [&](const char* name) {
        Transaction transaction(db);
        db.call("SPIfunBanco", {{"@nmBanco", name}});
        db.afterCommit([&] { ++followed; });
        transaction.commit();
    };
    struct Case {
        const char* what;
        std::function<void()> losing;
        int stored;
    };
    const std::vector<Case> cases{
        {"a commit whose answer is lost", [&] { line.loseNextCommitAnswer(), line.thenUnreachable(); }, 1},
        {"a commit that never reached the server", [&] { line.swallowNextCommit(), line.setUnreachable(true); }, 0},
    };
    for (const Case& each : cases) {
        db.run("delete from funBanco where nmBanco in ('EM DUVIDA', 'DE NOVO')");
        followed = 0;
        each.losing();
        EXPECT_THROW(saving("EM DUVIDA"), CommitInDoubt) << each.what;
        EXPECT_THROW(saving("DE NOVO"), EarlierCommitInDoubt) << each.what << ", still out of reach";
        line.setUnreachable(false);
        if (each.stored) {
            try {
                saving("DE NOVO");
                ADD_FAILURE() << each.what << ": done again";
            } catch (const SettledAsStored& told) {
                EXPECT_THAT(messageOf(told), HasText("foi concluída"));
                EXPECT_THAT(messageOf(told), HasText("não foi feita"));
            }
            EXPECT_EQ(count("funBanco where nmBanco = 'DE NOVO'"), 0) << each.what;
        }
        EXPECT_EQ(followed, each.stored) << each.what;
        saving("DE NOVO");
        EXPECT_EQ(count("funBanco where nmBanco = 'EM DUVIDA'"), each.stored) << each.what;
        EXPECT_EQ(count("funBanco where nmBanco = 'DE NOVO'"), 1) << each.what;
    }
}

/// A doubt is the action's whose commit it was, known by the window where the user acted. Another window's write that
/// meets it is refused in words of its own while the server cannot tell, and is no commit in doubt; once the server
/// tells that the work is stored, it goes on with its own, and the window whose commit it was learns it at its next
/// write. A window that has closed leaves that to whichever comes next.
TEST_F(Connection, ACommitInDoubtIsTheWindowsWhoseActionItWas)
{
    LossyLine line;
    db.open(line.server(), databaseName);
    QObject first, second;
    QObject* acting = nullptr;
    const auto restore = qScopeGuard([&, before = db.actingWindow] { db.actingWindow = before; });
    db.actingWindow = [&] { return acting; };
    int followed = 0;
    const auto saving = [&](QObject& window, const char* name) {
        acting = &window;
        Transaction transaction(db);
        db.call("SPIfunBanco", {{"@nmBanco", name}});
        db.afterCommit([&] { ++followed; });
        transaction.commit();
    };
    const auto inDoubt = [&](QObject& window, const char* name) {
        line.loseNextCommitAnswer();
        line.thenUnreachable();
        EXPECT_THROW(saving(window, name), CommitInDoubt) << name;
        EXPECT_EQ(followed, 0) << name;
    };

    inDoubt(first, "PRIMEIRA");
    for (QObject* window : {&second, &first}) {
        try {
            saving(*window, "SEGUNDA");
            ADD_FAILURE() << "begun while in doubt";
        } catch (const EarlierCommitInDoubt& refused) {
            EXPECT_THAT(messageOf(refused), HasText("Esta operação não foi feita"));
        } catch (const CommitInDoubt&) {
            ADD_FAILURE() << "told as the commit in doubt";
        }
    }
    line.setUnreachable(false);
    saving(second, "SEGUNDA");
    EXPECT_EQ(followed, 2) << "the doubt's deferred work, then the second window's own";
    EXPECT_THROW(saving(first, "PRIMEIRA"), SettledAsStored);
    saving(first, "TERCEIRA");
    for (const char* name : {"PRIMEIRA", "SEGUNDA", "TERCEIRA"})
        EXPECT_EQ(count("funBanco where nmBanco = ?", name), 1) << name;

    followed = 0;
    {
        QObject closing;
        inDoubt(closing, "QUARTA");
        line.setUnreachable(false);
    }
    EXPECT_THROW(saving(second, "QUINTA"), SettledAsStored) << "a closed window's doubt";
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(count("funBanco where nmBanco in ('QUARTA', 'QUINTA')"), 1);
}

/// The work deferred by a commit in doubt runs as the next action begins, once the server tells that it is stored, and
/// that may be another window's action: what the work commits then is the earlier action's, and the action that begins
/// has stored nothing of its own, so that a failure of it is not told as stored.
TEST_F(Connection, WhatADoubtsDeferredWorkCommitsIsNotTheNextActions)
{
    LossyLine line;
    db.open(line.server(), databaseName);
    QObject first, second;
    QObject* acting = &first;
    const auto restore = qScopeGuard([&, before = db.actingWindow] { db.actingWindow = before; });
    db.actingWindow = [&] { return acting; };
    line.loseNextCommitAnswer();
    line.thenUnreachable();
    try {
        Transaction transaction(db);
        db.call("SPIfunBanco", {{"@nmBanco", "EM DUVIDA"}});
        db.afterCommit([] { db.call("SPIfunBanco", {{"@nmBanco", "REGISTRADO"}}); });
        transaction.commit();
        ADD_FAILURE() << "told as stored";
    } catch (const CommitInDoubt&) {
    }
    line.setUnreachable(false);
    acting = &second;
    const quint64 before = db.commits();
    {
        Transaction transaction(db);
        EXPECT_EQ(db.commits(), before) << "the doubt's deferred work counted as the second window's commit";
    }
    EXPECT_EQ(count("funBanco where nmBanco = 'REGISTRADO'"), 1);
}

/// The server's clock, in the firm's time zone, is the program's now, whatever a workstation's PGTZ says.
TEST_F(Connection, KeepsTheServersTimeZoneWhateverTheWorkstationSays)
{
    const QString firms = db.value("select reset_val from pg_settings where name = 'TimeZone'").text();
    qputenv("PGTZ", "Asia/Tokyo");
    cutConnection();
    const QString used = db.value("show timezone").text();
    qunsetenv("PGTZ");
    EXPECT_EQ(used, firms);
    EXPECT_NE(used, "Asia/Tokyo");
}

TEST_F(Connection, AQueryInTheBackgroundIsHandedOverByTheEventLoopAndAwaitedByAnyOtherStatement)
{
    QStringList heard;
    const auto send = [&](const char* query) {
        return db.queryInBackground(
            Sql(query), [&](const Rows& rows) { heard << rows.texts("a").join(','); },
            [&](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const DatabaseError& failure) {
                    heard << "falhou: " + messageOf(failure);
                }
            });
    };
    const auto waitForAnswer = [&] {
        QElapsedTimer watch;
        for (watch.start(); heard.isEmpty() && watch.elapsed() < 30'000;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return heard.isEmpty() ? QString() : heard.takeFirst();
    };

    auto pending = send("select g::text a from generate_series(1, 3) g");
    EXPECT_EQ(waitForAnswer(), "1,2,3");

    // The next statement takes its turn after it, and the answer still comes from the event loop.
    pending = send("select 'devagar' a from pg_sleep(0.2)");
    EXPECT_EQ(db.value("select 2"), 2);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(waitForAnswer(), "devagar");

    pending = send("select (1 / 0)::text a");
    EXPECT_EQ(waitForAnswer(),
              "falhou: A operação dividiria um valor por zero. Confira os valores informados e tente de novo.");

    // Dropped, it is stopped in the server, and nothing is heard of it.
    pending = send("select 'nunca' a from pg_sleep(60)");
    QElapsedTimer watch;
    watch.start();
    pending.reset();
    EXPECT_EQ(db.value("select 3"), 3);
    EXPECT_LT(watch.elapsed(), 20'000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.isEmpty());

    // Nor of one whose connection is closed.
    pending = send("select 'fechada' a from pg_sleep(0.1)");
    db.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(db.value("select 4"), 4);
}

/// A cancel that reaches the server while it is still reading the query is lost there: the query is stopped all the
/// same. The server's process is held still until the cancel has reached it.
TEST_F(Connection, AQueryDroppedBeforeTheServerHasReadItIsStoppedAllTheSame)
{
    const pid_t server = db.value("select pg_backend_pid()").integer();
    ASSERT_EQ(kill(server, SIGSTOP), 0);
    const struct Resume {
        pid_t server;
        ~Resume() { kill(server, SIGCONT); }
    } resume{server};
    auto pending = db.queryInBackground(
        Sql("select 'nunca' a from pg_sleep(60)"), [](const Rows&) {}, [](std::exception_ptr) {});
    QElapsedTimer watch;
    watch.start();
    pending.reset();
    ASSERT_EQ(kill(server, SIGCONT), 0);
    EXPECT_EQ(db.value("select 3"), 3);
    EXPECT_LT(watch.elapsed(), 10'000);
}

namespace {

/// A server on loopback that answers a request for TLS with "no", and so tells which mode the client wanted.
class RefusesTls {
public:
    RefusesTls()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(listener, 1), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        serving = std::thread([this] {
            const int client = accept(listener, nullptr, nullptr);
            unsigned char packet[8] = {};
            askedForTls = recv(client, packet, sizeof packet, MSG_WAITALL) == 8 && packet[4] == 0x04 &&
                          packet[5] == 0xd2 && packet[6] == 0x16 && packet[7] == 0x2f;
            if (askedForTls)
                send(client, "N", 1, 0);
            close(client);
        });
    }
    ~RefusesTls()
    {
        serving.join();
        close(listener);
    }

    QString server() const { return QString("127.0.0.1:%1").arg(port); }

    int listener, port;
    std::thread serving;
    std::atomic<bool> askedForTls = false;
};

/// What the clerk reads, and then what the log says.
QString whyNotConnected(const QString& server)
{
    const ProgramLog log("exequor.database");
    Database database;
    try {
        database.open(server, "exequor");
    } catch (const ConnectionLost& error) {
        return messageOf(error) + '\n' + log.lines.join('\n');
    }
    return {};
}

} // namespace

TEST(Tls, OverTcpTheServerMustProveWhoItIsUnlessAModeIsNamed)
{
    qunsetenv("PGSSLMODE");
    {
        const RefusesTls server;
        const QString told = whyNotConnected(server.server());
        EXPECT_THAT(told, HasText("A conexão segura com o servidor do banco de dados não pôde ser feita"));
        EXPECT_THAT(told, HasText("SSL was required"));
    }
    qputenv("PGSSLMODE", "disable");
    {
        const RefusesTls server;
        EXPECT_THAT(whyNotConnected(server.server()), Not(HasText("SSL")));
        EXPECT_FALSE(server.askedForTls);
    }
    qunsetenv("PGSSLMODE");
}
