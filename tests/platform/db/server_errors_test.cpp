#include "platform/db/serverErrors.h"
#include "support/DatabaseTest.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using testing::Not;

namespace {

/// What a clerk reads, with its class and the log lines, when a statement or a connection fails.
struct Told {
    QString words;
    QByteArray state;
    QStringList logged;
};

Told toldOf(const std::function<void()>& failing)
{
    const ProgramLog log("exequor.database");
    Told told;
    try {
        failing();
        ADD_FAILURE() << "nothing failed";
    } catch (const DatabaseError& error) {
        told.words = messageOf(error);
        told.state = error.state;
    }
    told.logged = log.lines;
    return told;
}

/// Neither the server's English nor where it listens reaches the clerk.
void expectNoInternals(const Told& told)
{
    static const QRegularExpression english(
        R"(\b(the|to|of|due|for|is|does|not|failed|server|connection|FATAL|ERROR)\b|\.s\.PGSQL|socket)");
    EXPECT_FALSE(english.match(told.words).hasMatch()) << told.words.toStdString();
}

/// A server on a socket in a folder that answers the first connection with the message given, in the protocol's
/// bytes: what a server starting up, or refusing a password, says before anything else.
class AnswersOnce {
public:
    AnswersOnce(const QString& folder, QByteArray answer) : answer(std::move(answer))
    {
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QDir(folder).filePath(".s.PGSQL.5432").toUtf8(), sizeof address.sun_path);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener, 1), 0);
        serving = std::thread([this] {
            const int client = accept(listener, nullptr, nullptr);
            char length[4];
            if (recv(client, length, 4, MSG_WAITALL) == 4) {
                QByteArray startup(qFromBigEndian<qint32>(length) - 4, 0);
                recv(client, startup.data(), startup.size(), MSG_WAITALL);
                send(client, this->answer.constData(), this->answer.size(), 0);
            }
            close(client);
        });
    }
    ~AnswersOnce()
    {
        serving.join();
        close(listener);
    }

    /// An ErrorResponse: severity, class and primary message.
    static QByteArray error(const QByteArray& state, const QByteArray& message)
    {
        const QByteArray fields = "SFATAL" + QByteArray(1, 0) + "VFATAL" + QByteArray(1, 0) + 'C' + state +
                                  QByteArray(1, 0) + 'M' + message + QByteArray(2, 0);
        return 'E' + length(fields) + fields;
    }
    /// A request for the password in the clear.
    static QByteArray passwordRequest() { return 'R' + length(QByteArray("\0\0\0\3", 4)) + QByteArray("\0\0\0\3", 4); }

private:
    static QByteArray length(const QByteArray& body)
    {
        QByteArray bytes(4, 0);
        qToBigEndian<qint32>(qint32(body.size() + 4), bytes.data());
        return bytes;
    }

    const QByteArray answer;
    int listener;
    std::thread serving;
};

/// Two servers that never answer: a port on this machine whose queue of connections is full, so that the system
/// drops what comes next and the connect waits on, and a socket in a folder that takes the connection and says
/// nothing.
class Unanswered {
public:
    explicit Unanswered(const QString& folder) : mute(folder.toUtf8())
    {
        full = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(full, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(full, 0), 0);
        EXPECT_EQ(getsockname(full, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = QByteArray::number(ntohs(address.sin_port));
        for (int& each : filling) {
            each = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(each, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }

        QDir().mkpath(folder);
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un place{};
        place.sun_family = AF_UNIX;
        qstrncpy(place.sun_path, QDir(folder).filePath(".s.PGSQL.5432").toUtf8(), sizeof place.sun_path);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
        EXPECT_EQ(listen(listener, 8), 0);
    }
    Unanswered(const Unanswered&) = delete;
    ~Unanswered()
    {
        for (const int each : {full, listener, filling[0], filling[1], filling[2]})
            close(each);
    }

    const QByteArray mute;
    QByteArray port;

private:
    int full, listener, filling[3];
};

} // namespace

using ServerErrors = DatabaseTest;

/// Each refusal that a clerk can meet in a statement is told by its class, and its text goes to the log; a rule of the
/// database's own reads as it was written, and is no fault to log.
TEST_F(ServerErrors, AStatementRefusedIsToldByItsClassAndLogged)
{
    const std::unique_ptr<Database> other = otherWorkstation();
    const int bank = db.value("select min(idBanco) from funBanco").integer();
    const int secondBank = db.value("select min(idBanco) from funBanco where idBanco > ?", bank).integer();
    const Value otherPid = other->value("select pg_backend_pid()");
    other->run("begin read write");
    other->run("select from funBanco where idBanco = ? for update", bank);
    const struct {
        const char* name;
        std::function<void()> failing;
        QByteArray state;
        QString words, logged;
    } cases[] = {
        {"a timeout that the firm set",
         [] {
             db.run("set statement_timeout = '50ms'");
             db.run("select pg_sleep(2)");
         },
         "57014", "passou do tempo que ele permite a um comando", "canceling statement due to statement timeout"},
        {"a lock that another workstation holds",
         [&] {
             db.run("set lock_timeout = '50ms'");
             db.run("select from funBanco where idBanco = ? for update", bank);
         },
         "55P03", "estão reservados por outra operação no banco de dados", "lock timeout"},
        {"two workstations each waiting for the other",
         [&] {
             std::jthread waiting;
             Transaction transaction(db);
             // This one finds the deadlock first, and so is the one whose statement fails.
             db.run("set local deadlock_timeout = '20ms'");
             db.run("select from funBanco where idBanco = ? for update", secondBank);
             waiting =
                 std::jthread([&] { other->run("select from funBanco where idBanco = ? for update", secondBank); });
             waitUntilWaitingForALock(otherPid);
             db.run("select from funBanco where idBanco = ? for update", bank);
         },
         "40P01", "Esta operação e outra, feita ao mesmo tempo no banco de dados, esperavam uma pela outra",
         "deadlock detected"},
        {"a server that takes no writes, as a standby or one kept so by its administrator",
         [] {
             // Outside a transaction the program's own read-only default runs a write again as a transaction of
             // its own; a standby refuses even that one.
             Transaction transaction(db);
             db.run("set transaction read only");
             db.run("delete from funBanco where false");
         },
         "25006", "O servidor do banco de dados não aceita gravações agora",
         "cannot execute DELETE in a read-only transaction"},
        {"a number beyond its column", [] { db.run("select 123456::numeric(4, 2)"); }, "22003",
         "Um dos valores desta operação não cabe no banco de dados", "numeric field overflow"},
        {"a fault of the program", [] { db.run("select nmNada from funBanco"); }, "42703",
         "O banco de dados não aceitou um comando do programa (código 42703). Avise o suporte",
         "column \"nmnada\" does not exist"},
        {"a rule of the database's own",
         [] { db.run("do $$ begin raise 'Há 2 faixas de \"Cerimonialista\" que abrangem 50%%.'; end $$"); },
         "P0001",
         "Há 2 faixas de \"Cerimonialista\" que abrangem 50%.",
         {}},
    };
    for (const auto& [name, failing, state, words, logged] : cases) {
        if (onAMovedClock() && (state == "57014" || state == "55P03" || state == "40P01"))
            continue;
        const Told told = toldOf(failing);
        // Only what the cases set: the rest of the connection's settings stay as the program made them.
        db.run("reset statement_timeout");
        db.run("reset lock_timeout");
        EXPECT_EQ(told.state, state) << name;
        EXPECT_THAT(told.words, HasText(words)) << name;
        if (state != "P0001")
            expectNoInternals(told);
        if (logged.isEmpty()) {
            EXPECT_TRUE(told.logged.isEmpty()) << name;
        } else {
            ASSERT_EQ(told.logged.size(), 1) << name;
            EXPECT_THAT(told.logged[0], HasText(QString::fromLatin1(state))) << name;
            EXPECT_THAT(told.logged[0], HasText(logged)) << name;
        }
    }
    other->run("rollback");
    EXPECT_EQ(db.value("select 1"), 1);
}

/// The server restarted, or the connection ended by an administrator, while the clerk worked: a restart ends each
/// connection in the same words.
TEST_F(ServerErrors, AConnectionEndedByTheServerIsToldSoAndMadeAgainAfterwards)
{
    const Told told = toldOf([&] {
        Transaction transaction(db);
        db.run("select 1");
        cutConnection();
        db.run("select 2");
    });
    EXPECT_EQ(told.state, "57P01");
    EXPECT_THAT(told.words,
                HasText("A conexão com o banco de dados foi perdida: o servidor foi reiniciado ou "
                        "desligado, ou um administrador encerrou a conexão. Tente novamente em instantes."));
    expectNoInternals(told);
    ASSERT_EQ(told.logged.size(), 1);
    EXPECT_THAT(told.logged[0], HasText("57P01 terminating connection due to administrator command"));
    EXPECT_EQ(db.value("select 3"), 3);
}

/// A connection refused is told by its class, or, where libpq gives none, by what libpq found, and never with the
/// place where the server listens. The server of the tests trusts every role, so a server of the test's own says
/// what it does not.
TEST_F(ServerErrors, AConnectionRefusedIsToldByItsClassAndLogged)
{
    const QString missing = databaseName + "_que_nao_existe";
    const struct {
        const char* name;
        QString role;
        QByteArray answer;
        QString database;
        QByteArray state;
        QString words, logged;
    } cases[] = {
        {"the connections all taken",
         "login connection limit 0",
         {},
         databaseName,
         "53300",
         "O servidor do banco de dados está com todas as conexões ocupadas",
         "too many connections for role"},
        {"a database missing",
         {},
         {},
         missing,
         "3D000",
         "O banco de dados " + missing + " não existe no servidor. Confira o nome",
         "does not exist"},
        {"a role that may not log in",
         "nologin",
         {},
         databaseName,
         "28000",
         "O servidor do banco de dados não aceita o usuário com que esta estação se conecta",
         "is not permitted to log in"},
        {"the server starting",
         {},
         AnswersOnce::error("57P03", "the database system is starting up"),
         databaseName,
         "57P03",
         "O servidor do banco de dados está sendo iniciado ou desligado",
         "the database system is starting up"},
        {"the password refused",
         {},
         AnswersOnce::error("28P01", "password authentication failed for user \"x\""),
         databaseName,
         "28P01",
         "O servidor do banco de dados recusou a senha do usuário",
         "password authentication failed"},
        {"no password kept",
         {},
         AnswersOnce::passwordRequest(),
         databaseName,
         {},
         "O servidor pediu a senha do usuário com que esta estação se conecta",
         "no password supplied"},
        {"no server",
         {},
         {},
         databaseName,
         {},
         "O servidor do banco de dados não foi encontrado ou não respondeu",
         ".s.PGSQL.5432"},
    };
    int n = 0;
    for (const auto& [name, roleOptions, answer, database, state, words, logged] : cases) {
        const QString place = folder.filePath(QString("servidor%1").arg(++n));
        QDir().mkpath(place);
        std::optional<RoleOfItsOwn> role;
        if (!roleOptions.isEmpty())
            role.emplace(roleOptions);
        std::optional<AnswersOnce> server;
        if (!answer.isEmpty())
            server.emplace(place, answer);
        const bool ownServer = server || QString(name) == "no server";
        const Told told = toldOf([&] {
            Database connecting;
            connecting.open(ownServer ? place : QString(), database);
        });
        EXPECT_EQ(told.state, state) << name;
        EXPECT_THAT(told.words, HasText("Não foi possível conectar ao banco de dados.\n" + words)) << name;
        expectNoInternals(told);
        EXPECT_THAT(told.words, Not(HasText(place))) << name;
        ASSERT_EQ(told.logged.size(), 1) << name;
        EXPECT_THAT(told.logged[0], HasText(logged)) << name;
        EXPECT_THAT(told.logged[0], HasText(state.isEmpty() ? "-" : QString::fromLatin1(state))) << name;
    }
}

/// A server that takes the connection and never answers, or an address whose connect is never answered, is given up
/// at the connection's time-out, as libpq's own connect would.
TEST_F(ServerErrors, AServerThatNeverAnswersIsGivenUpInTime)
{
    const Unanswered unanswered(folder.filePath("mudo"));
    for (const auto& [host, port] : {std::pair{unanswered.mute, QByteArray("5432")}, {"127.0.0.1", unanswered.port}}) {
        const char* const keys[] = {"host", "port", "dbname", "sslmode", "connect_timeout", nullptr};
        const char* const values[] = {host, port, "exequor", "disable", "2", nullptr};
        QElapsedTimer watch;
        watch.start();
        const Told told = toldOf([&] { connectOrTell(keys, values, "exequor"); });
        EXPECT_GE(watch.elapsed(), 1900) << host.constData();
        EXPECT_LT(watch.elapsed(), 10'000) << host.constData();
        EXPECT_EQ(told.words,
                  "Não foi possível conectar ao banco de dados.\nO servidor do banco de dados não respondeu "
                  "a tempo. Confira se ele está ligado e se esta estação alcança a rede dele, e tente de "
                  "novo.")
            << host.constData();
        ASSERT_EQ(told.logged.size(), 1) << host.constData();
        EXPECT_THAT(told.logged[0], HasText("no answer in time")) << host.constData();
    }
}

/// A host or an address that does not answer in time is given up for the next that the connection names, each with
/// the whole time-out, as libpq's own connect goes: a server's name with an address that the network does not route,
/// or a first server switched off or hung, before the one that takes the connection.
TEST_F(ServerErrors, AHostThatNeverAnswersIsPassedOverForTheNext)
{
    const Unanswered unanswered(folder.filePath("mudo"));
    const QByteArray server = qgetenv("PGHOST"), port = qgetenv("PGPORT"), name = databaseName.toUtf8();
    const struct {
        const char* name;
        QByteArray hosts, ports;
    } cases[] = {
        {"an address whose connect is never answered", "127.0.0.1," + server, unanswered.port + ',' + port},
        {"a server that never answers", unanswered.mute + ',' + server, port},
        {"both", "127.0.0.1," + unanswered.mute + ',' + server, unanswered.port + ',' + port + ',' + port},
    };
    for (const auto& [caseName, hosts, ports] : cases) {
        const char* const keys[] = {"host", "port", "dbname", "sslmode", "connect_timeout", nullptr};
        const char* const values[] = {hosts, ports, name, "disable", "2", nullptr};
        QElapsedTimer watch;
        watch.start();
        pg_conn* connection = nullptr;
        try {
            connection = connectOrTell(keys, values, databaseName);
        } catch (const ConnectionLost& error) {
            ADD_FAILURE() << caseName << ": " << messageOf(error).toStdString();
        }
        EXPECT_EQ(PQstatus(connection), CONNECTION_OK) << caseName;
        EXPECT_EQ(QByteArray(PQhost(connection)), server) << caseName;
        PQfinish(connection);
        const int givenUp = int(hosts.count(','));
        EXPECT_GE(watch.elapsed(), givenUp * 1900) << caseName;
        EXPECT_LT(watch.elapsed(), givenUp * 2000 + 8'000) << caseName;
    }
}
