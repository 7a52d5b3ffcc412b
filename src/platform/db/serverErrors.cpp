#include "platform/db/serverErrors.h"

#include "platform/db/Database.h"

#include <libpq-fe.h>
#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <poll.h>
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

int connectTimeout(const char* const* keys, const char* const* values)
{
    for (int i = 0; keys[i]; ++i)
        if (qstrcmp(keys[i], "connect_timeout") == 0 && values[i])
            return QByteArray(values[i]).toInt();
    return 0;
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
    pg_conn* connection = PQconnectStartParams(keys, values, 0);
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> owned(connection, PQfinish);
    if (!connection)
        throw ConnectionLost(notConnected + "Falta memória nesta estação.");
    PQsetErrorVerbosity(connection, PQERRORS_VERBOSE);
    // As libpq takes it: 0 for ever, and never less than two seconds.
    const int seconds = connectTimeout(keys, values);
    const QDeadlineTimer deadline =
        seconds > 0 ? QDeadlineTimer(std::chrono::seconds(qMax(seconds, 2))) : QDeadlineTimer(QDeadlineTimer::Forever);
    bool timedOut = false;
    PostgresPollingStatusType polling =
        PQstatus(connection) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (polling == PGRES_POLLING_READING || polling == PGRES_POLLING_WRITING) {
        if (!awaitSocket(PQsocket(connection), polling == PGRES_POLLING_READING, deadline)) {
            timedOut = true;
            break;
        }
        polling = PQconnectPoll(connection);
    }
    // Verbose for good: libpq's message is all that tells the class of a farewell that comes between statements.
    if (!timedOut && PQstatus(connection) == CONNECTION_OK)
        return owned.release();
    ServerError error = ServerError::ofConnecting(connection);
    error.timedOut = timedOut && error.state.isEmpty();
    throw ConnectionLost(error.toldOnConnecting(databaseName), error.state);
}
