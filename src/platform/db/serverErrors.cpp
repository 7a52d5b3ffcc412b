#include "platform/db/serverErrors.h"

#include "platform/db/Database.h"

#include <libpq-fe.h>
#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#endif

namespace {

Q_LOGGING_CATEGORY(database, "exequor.database")

const QString lost = "A conexão com o banco de dados foi perdida";
const QString notConnected = "Não foi possível conectar ao banco de dados.\n";
const QString tryAgainSoon = "Tente novamente em instantes.";
const QString whoToAsk = " Tente de novo em instantes; se continuar, avise o responsável pelo servidor.";

/// The words of each class that a clerk can meet, by the whole SQLSTATE or by its first two characters. "%1" is the
/// SQLSTATE.
struct Words {
    const char* state;
    QString words;
};

const std::vector<Words>& everyClass()
{
    static const std::vector<Words> each{
        // A statement_timeout that the firm set, or a cancel by an administrator.
        {"57014", "O servidor do banco de dados interrompeu a operação antes do fim: ela passou do tempo que ele "
                  "permite a um comando, ou um administrador a cancelou. Tente de novo; se voltar a acontecer numa "
                  "consulta longa, escolha um período menor ou peça ao responsável pelo servidor que reveja esse "
                  "tempo."},
        // A lock_timeout, or a lock asked for with nowait. The lock is another connection's: this one holds its own.
        {"55P03", "Os dados que esta operação usa estão reservados por outra operação no banco de dados, e a espera "
                  "por eles passou do tempo que o servidor permite. Tente de novo em instantes."},
        {"40P01", "Esta operação e outra, feita ao mesmo tempo no banco de dados, esperavam uma pela outra, e o "
                  "servidor interrompeu esta. Tente de novo."},
        {"40001", "Outra operação, feita ao mesmo tempo no banco de dados, alterou os mesmos dados, e o servidor "
                  "interrompeu esta. Tente de novo."},
        {"53100", "O servidor do banco de dados está sem espaço em disco. Avise o responsável pelo servidor: nada "
                  "poderá ser gravado até que haja espaço."},
        {"53200", "O servidor do banco de dados ficou sem memória para esta operação." + whoToAsk},
        {"53300", "O servidor do banco de dados está com todas as conexões ocupadas. Tente de novo em alguns minutos; "
                  "se continuar, peça ao responsável pelo servidor que aumente o número de conexões."},
        {"53", "O servidor do banco de dados chegou ao limite dos seus recursos." + whoToAsk},
        // Starting, in recovery, or shutting down.
        {"57P03", "O servidor do banco de dados está sendo iniciado ou desligado e ainda não atende." + whoToAsk},
        {"57P01",
         lost + ": o servidor foi reiniciado ou desligado, ou um administrador encerrou a conexão. " + tryAgainSoon},
        {"57P02", lost + ": o servidor reiniciou depois de uma falha. " + tryAgainSoon},
        {"25P03",
         lost + ": ela ficou parada no meio de uma gravação por mais tempo do que o servidor permite. " + tryAgainSoon},
        {"57", lost + ". " + tryAgainSoon},
        {"08", lost + ". " + tryAgainSoon},
        // A standby, which a connection that names several servers can reach, or default_transaction_read_only.
        {"25006", "O servidor do banco de dados não aceita gravações agora: ele é uma cópia de reserva, ou foi "
                  "deixado apenas para consultas. Avise o responsável pelo servidor."},
        {"28P01", "O servidor do banco de dados recusou a senha do usuário com que esta estação se conecta. Peça ao "
                  "responsável pelas estações que confira a senha guardada nela (no arquivo .pgpass)."},
        // No such role, one that may not log in, or no line of pg_hba.conf for this workstation.
        {"28000", "O servidor do banco de dados não aceita o usuário com que esta estação se conecta, ou não aceita "
                  "conexões desta estação. Peça ao responsável pelo servidor que confira o usuário e as permissões "
                  "de acesso."},
        {"3D000", "O banco de dados %2 não existe no servidor. Confira o nome do banco de dados nas configurações "
                  "desta conexão."},
        {"42501", "O usuário com que esta estação se conecta ao banco de dados não tem permissão para esta operação. "
                  "Peça ao responsável pelo servidor que confira as permissões dele."},
        {"22012", "A operação dividiria um valor por zero. Confira os valores informados e tente de novo."},
        {"22", "Um dos valores desta operação não cabe no banco de dados: um número grande demais, uma data fora do "
               "calendário ou um texto diferente do esperado. Confira os valores informados e tente de novo."},
        {"23505", "A gravação repetiria um registro que já existe. Atualize a tela e confira se ele já não foi "
                  "gravado antes de tentar de novo."},
        {"23503", "A operação deixaria um registro ligado a outro que não existe, ou removeria um que ainda está em "
                  "uso. Atualize a tela e confira os dados."},
        {"23",
         "Os dados desta operação ferem uma das regras do banco de dados (código %1). Confira os valores informados e "
         "tente de novo."},
        {"XX", "O servidor do banco de dados teve uma falha interna (código %1)." + whoToAsk},
        {"58", "O servidor do banco de dados teve uma falha interna (código %1)." + whoToAsk},
    };
    return each;
}

/// A class that no line above names is a fault of the program, a statement that the server cannot run, unless the
/// server ended the connection with it.
QString wordsFor(const QByteArray& state, bool fatal, const QString& database)
{
    const auto found = std::ranges::find_if(everyClass(), [&](const Words& each) { return each.state == state; });
    const auto ofClass = std::ranges::find_if(
        everyClass(), [&](const Words& each) { return qstrlen(each.state) == 2 && state.startsWith(each.state); });
    const QString words = found != everyClass().end()     ? found->words
                          : ofClass != everyClass().end() ? ofClass->words
                          : fatal                         ? lost + ". " + tryAgainSoon
                                                          : "O banco de dados não aceitou um comando do programa "
                                                            "(código %1). Avise o suporte do sistema, com o código.";
    return QString(words).replace("%1", QString::fromLatin1(state)).replace("%2", database);
}

/// The server's errors come as "connection to server ... failed: FATAL:  53300: sorry, ...", with the severity in the
/// server's language.
const QRegularExpression verboseError(":  ([0-9A-Z]{5}): ([^\n]*)");

/// libpq's words, in the workstation's language, for a server whose certificate does not prove its name, or that
/// takes no TLS when it is required.
const QRegularExpression tlsFailure("SSL|certific", QRegularExpression::CaseInsensitiveOption);

/// The value that libpq takes for a setting: the one given, or the service file's, or the environment's.
QByteArray settingOf(pg_conn* connection, const char* keyword)
{
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(PQconninfo(connection),
                                                                                 PQconninfoFree);
    for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
        if (qstrcmp(option->keyword, keyword) == 0)
            return option->val;
    return {};
}

/// The servers that a connection names, in the order in which libpq tries them, and the one that it tries now.
class Servers {
public:
    explicit Servers(pg_conn* connection)
        : hosts(settingOf(connection, "host").split(',')),
          addresses(settingOf(connection, "hostaddr").split(',')),
          ports(settingOf(connection, "port").split(','))
    {
    }

    /// Follows libpq to the server that it tries now: true when that is another server than before.
    bool follow(pg_conn* connection)
    {
        const QByteArray host = PQhost(connection), port = PQport(connection);
        if (host == lastHost && port == lastPort)
            return false;
        lastHost = host;
        lastPort = port;
        for (qsizetype each = current + 1; each < count(); ++each) {
            const QByteArray named = hosts.value(each).isEmpty() ? addresses.value(each) : hosts.value(each);
            if ((named.isEmpty() || named == host) && (portOf(each).isEmpty() || portOf(each) == port)) {
                current = each;
                return true;
            }
        }
        current = qMin(current + 1, count() - 1);
        return true;
    }

    bool anyAfter() const { return current + 1 < count(); }

    /// The parameters given, with the servers after the one tried now in place of those that they name: the next
    /// that libpq tries is taken for another, whatever its name.
    void namesOnlyThoseAfter(std::vector<QByteArray>& keys, std::vector<QByteArray>& values)
    {
        lastHost.clear();
        lastPort.clear();
        for (const char* each : {"host", "hostaddr", "port"}) {
            const auto at = std::ranges::find(keys, QByteArray(each));
            if (at != keys.end()) {
                values.erase(values.begin() + (at - keys.begin()));
                keys.erase(at);
            }
        }
        const auto after = [&](const QByteArrayList& list) { return list.mid(current + 1).join(','); };
        keys.insert(keys.end(), {"host", "hostaddr", "port"});
        values.insert(values.end(), {after(hosts), addresses.size() > 1 ? after(addresses) : QByteArray(),
                                     ports.size() > 1 ? after(ports) : ports.value(0)});
    }

private:
    qsizetype count() const { return qMax(hosts.size(), addresses.size()); }
    /// One port serves every server.
    QByteArray portOf(qsizetype server) const { return ports.size() == 1 ? ports[0] : ports.value(server); }

    const QByteArrayList hosts, addresses, ports;
    qsizetype current = -1;
    QByteArray lastHost, lastPort;
};

/// A connection begun, with the server's errors in their verbose form.
pg_conn* begin(const std::vector<QByteArray>& keys, const std::vector<QByteArray>& values)
{
    std::vector<const char*> keyArray, valueArray;
    for (size_t each = 0; each < keys.size(); ++each) {
        keyArray.push_back(keys[each].constData());
        valueArray.push_back(values[each].constData()); // an empty value is none
    }
    keyArray.push_back(nullptr);
    valueArray.push_back(nullptr);
    pg_conn* connection = PQconnectStartParams(keyArray.data(), valueArray.data(), 0);
    if (!connection)
        throw ConnectionLost(notConnected + "Falta memória nesta estação.");
    PQsetErrorVerbosity(connection, PQERRORS_VERBOSE);
    return connection;
}

/// Breaks off a connect that the server's machine never answered, so that libpq finds it failed and goes on, as
/// it does by itself, to the next address or server: false where the system cannot.
bool breakOffConnect(pg_conn* connection)
{
    if (PQstatus(connection) != CONNECTION_STARTED)
        return false;
#ifdef Q_OS_WIN
    return shutdown(SOCKET(PQsocket(connection)), SD_BOTH) == 0;
#else
    return shutdown(PQsocket(connection), SHUT_RDWR) == 0;
#endif
}

/// Waits until the socket can be read or written, or the deadline passes: false then.
bool awaitSocket(int socket, bool reading, const QDeadlineTimer& deadline)
{
    for (;;) {
        const qint64 wait = deadline.remainingTime(); // -1 for ever
        const int timeout = wait < 0 ? -1 : int(qMin<qint64>(wait, std::numeric_limits<int>::max()));
#ifdef Q_OS_WIN
        WSAPOLLFD watched{SOCKET(socket), SHORT(reading ? POLLRDNORM : POLLWRNORM), 0};
        const int ready = WSAPoll(&watched, 1, timeout);
        const bool interrupted = false;
#else
        pollfd watched{socket, short(reading ? POLLIN : POLLOUT), 0};
        const int ready = ::poll(&watched, 1, timeout);
        const bool interrupted = ready < 0 && errno == EINTR;
#endif
        if (!interrupted)
            return ready != 0; // an error is libpq's to find
    }
}

} // namespace

ServerError ServerError::of(const pg_result* result, pg_conn* connection)
{
    ServerError error;
    error.state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    error.fatal = QByteArray(PQresultErrorField(result, PG_DIAG_SEVERITY_NONLOCALIZED)) == "FATAL" ||
                  PQstatus(connection) != CONNECTION_OK;
    // Only the primary message: the details may quote a whole row, secrets included.
    if (const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)) {
        error.text = QString::fromUtf8(primary);
        return error;
    }
    // A farewell that the server sent while the connection was idle, as it does when it shuts down, is in libpq's
    // message only.
    error.readMessageOf(connection);
    return error;
}

ServerError ServerError::ofConnecting(pg_conn* connection)
{
    ServerError error;
    error.fatal = true;
    error.readMessageOf(connection);
    error.neededPassword = PQconnectionNeedsPassword(connection);
    return error;
}

void ServerError::readMessageOf(pg_conn* connection)
{
    const QString message = QString::fromUtf8(PQerrorMessage(connection));
    if (const auto match = verboseError.match(message); match.hasMatch()) {
        state = match.captured(1).toLatin1();
        text = match.captured(2).trimmed();
    } else {
        text = message.trimmed();
    }
}

QString ServerError::told() const
{
    if (state == "P0001")
        return text;
    qCWarning(database).noquote() << "The database refused a statement:" << (state.isEmpty() ? "-" : state)
                                  << text.simplified();
    if (state.isEmpty())
        return fatal ? lost + ". " + tryAgainSoon
                     : "O banco de dados não respondeu como se esperava. Tente de novo; se continuar, avise o suporte "
                       "do sistema.";
    return wordsFor(state, fatal, {});
}

QString ServerError::toldOnConnecting(const QString& databaseName) const
{
    qCWarning(database).noquote() << "Could not connect to the database" << databaseName << ':'
                                  << (timedOut ? "no answer in time" : (state.isEmpty() ? "-" : state))
                                  << text.simplified();
    if (!state.isEmpty())
        return notConnected + wordsFor(state, false, databaseName);
    if (timedOut)
        return notConnected + "O servidor do banco de dados não respondeu a tempo. Confira se ele está ligado e se "
                              "esta estação alcança a rede dele, e tente de novo.";
    if (neededPassword)
        return notConnected + "O servidor pediu a senha do usuário com que esta estação se conecta, e ela não está "
                              "guardada nesta estação. Peça ao responsável pelas estações que a guarde no arquivo "
                              ".pgpass.";
    if (tlsFailure.match(text).hasMatch())
        return notConnected + "A conexão segura com o servidor do banco de dados não pôde ser feita: ele não provou "
                              "ser o servidor indicado, ou não aceita conexões seguras. Peça ao responsável pelo "
                              "servidor que confira o certificado dele e a configuração desta estação.";
    return notConnected + "O servidor do banco de dados não foi encontrado ou não respondeu. Confira se ele está "
                          "ligado, se esta estação alcança a rede dele e se as configurações desta conexão o "
                          "nomeiam corretamente; depois, tente de novo.";
}

pg_conn* connectOrTell(const char* const* keys, const char* const* values, const QString& databaseName)
{
    std::vector<QByteArray> givenKeys, givenValues;
    for (int each = 0; keys[each]; ++each) {
        givenKeys.emplace_back(keys[each]);
        givenValues.emplace_back(values[each]);
    }
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> connection(begin(givenKeys, givenValues), PQfinish);
    // As libpq takes it: 0 for ever, and never less than two seconds, for each address of each server in turn.
    const int seconds = settingOf(connection.get(), "connect_timeout").toInt();
    const auto nextDeadline = [&] {
        return seconds > 0 ? QDeadlineTimer(std::chrono::seconds(qMax(seconds, 2)))
                           : QDeadlineTimer(QDeadlineTimer::Forever);
    };
    Servers servers(connection.get());
    servers.follow(connection.get());
    QByteArray address = PQhostaddr(connection.get());
    QDeadlineTimer deadline = nextDeadline();
    bool timedOut = false;
    PostgresPollingStatusType polling =
        PQstatus(connection.get()) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (polling == PGRES_POLLING_READING || polling == PGRES_POLLING_WRITING) {
        if (awaitSocket(PQsocket(connection.get()), polling == PGRES_POLLING_READING, deadline)) {
            polling = PQconnectPoll(connection.get());
        } else if (breakOffConnect(connection.get())) {
            timedOut = true;
            polling = PQconnectPoll(connection.get());
        } else if (servers.anyAfter()) {
            // The server took the connection and said nothing: libpq would go on to the next server, but can be
            // made to only by beginning again from there.
            servers.namesOnlyThoseAfter(givenKeys, givenValues);
            connection.reset(begin(givenKeys, givenValues));
            polling = PQstatus(connection.get()) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
        } else {
            timedOut = true;
            break;
        }
        if (servers.follow(connection.get()) || PQhostaddr(connection.get()) != address) {
            address = PQhostaddr(connection.get());
            deadline = nextDeadline();
            timedOut = false;
        }
    }
    // Verbose for good: libpq's message is all that tells the class of a farewell that comes between statements.
    if (polling == PGRES_POLLING_OK && PQstatus(connection.get()) == CONNECTION_OK)
        return connection.release();
    ServerError error = ServerError::ofConnecting(connection.get());
    error.timedOut = timedOut && error.state.isEmpty();
    throw ConnectionLost(error.toldOnConnecting(databaseName), error.state);
}
