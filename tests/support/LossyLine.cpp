/*
 * Stands between the program and a PostgreSQL server as a Unix socket of its own. One thread
 * accepts connections, and gives each a relay thread with its own connection to the server. The
 * relay forwards the client's bytes as they came while reading the messages in them; the server's
 * go on message by message, so that the answer to a commit can be held and dropped. The test
 * steers these threads through the atomics in `State`. The byte written to `wake` is never read,
 * so it stays visible to every thread and ends them all.
 */
#include "support/LossyLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// The codes of the untyped packets that a client may send before its startup message.
constexpr quint32 startupCode = 196608, sslRequest = 80877103, gssRequest = 80877104;

// The cast to unsigned matters: where char is signed, a byte such as 0x90 would widen to a
// negative number and spoil the higher bits.
quint32 bigEndian(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // A path that just fills the field is refused too, which leaves room for the closing zero that
    // `address{}` supplies.
    if (size_t(bytes.size()) >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + bytes.toStdString());
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL makes a closed peer a failed
// call here, instead of a SIGPIPE that would end the process.
bool sendAll(int socket, const char* bytes, qsizetype size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= sent;
    }
    return true;
}

/// What a query message asks for, if it is one: the text of a simple query or of a statement being prepared.
std::optional<QByteArray> queryOf(char type, const QByteArray& body)
{
    if (type == 'Q')
        return QByteArray(body.constData());
    if (type == 'P') {
        // The body holds the statement's name, a zero, then the query up to the next zero:
        // "s1\0commit\0" gives "commit". An unnamed statement has its zero at position 0.
        const qsizetype name = body.indexOf('\0');
        return name < 0 ? std::nullopt : std::optional(QByteArray(body.constData() + name + 1));
    }
    return std::nullopt;
}

// " COMMIT; " counts, but "commit work" or "commit; select 1" does not.
bool isCommit(const QByteArray& query)
{
    QByteArray text = query.trimmed().toLower();
    while (text.endsWith(';'))
        text.chop(1);
    return text.trimmed() == "commit";
}

} // namespace

struct LossyLine::State {
    QTemporaryDir folder{QDir::tempPath() + "/line-XXXXXX"};
    sockaddr_un upstream{};
    int listener = -1;
    int wake[2] = {-1, -1};
    std::atomic<int> armed{0}, swallowing{0};
    std::atomic<bool> losingCommitted{false}, unreachable{false}, unreachableAfterLoss{false};
    std::atomic<int> lost{0};
    std::thread acceptor;
    // Guards `pairs` and `kept` while the threads add to them. The destructor reads them without
    // it, each after the threads that write it have been joined.
    std::mutex mutex;
    std::vector<std::thread> pairs;
    /// The server's ends of the lines whose commit was swallowed.
    std::vector<int> kept;

    void accept();
    void relay(int client, int server);
    /// Whether the answer of the commit just sent is to be lost, and whether even a refusal.
    std::optional<bool> losingNow();
};

std::optional<bool> LossyLine::State::losingNow()
{
    // A failed exchange reloads `now`, so two relays cannot both take the last armed loss. An
    // armed loss goes before `losingCommitted` and covers a refusal too.
    for (int now = armed; now > 0;)
        if (armed.compare_exchange_weak(now, now - 1))
            return true;
    if (losingCommitted)
        return false;
    return std::nullopt;
}

void LossyLine::State::accept()
{
    for (;;) {
        pollfd waiting[] = {{listener, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (poll(waiting, 2, -1) < 0 && errno == EINTR)
            continue;
        if (waiting[1].revents)
            return;
        // Nor may a process that the test starts keep a line open after it has been dropped.
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // The client's connect has already succeeded by now; it finds the line closed when it goes
        // on to use it.
        if (unreachable) {
            ::close(client);
            continue;
        }
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(server, reinterpret_cast<const sockaddr*>(&upstream), sizeof upstream) != 0) {
            ::close(server);
            ::close(client);
            continue;
        }
        const std::lock_guard lock(mutex);
        pairs.emplace_back([this, client, server] { relay(client, server); });
    }
}

/// Passes the bytes of each side on to the other, reading the messages of both: the client's to see a commit go,
/// and the server's so that its answer to that commit is held back whole, and then dropped.
void LossyLine::State::relay(int client, int server)
{
    QByteArray fromClient, fromServer, heldBack;
    bool clientTyped = false, holding = false, evenRefused = false, refused = false, swallowed = false;
    // How many answers to an encryption request are still due: each is one bare byte, with no type
    // or length, and would upset the reading of messages below.
    int serverSingleBytes = 0;
    char buffer[65536];
    const auto clientMessages = [&] {
        for (;;) {
            const int header = clientTyped ? 5 : 4;
            if (fromClient.size() < header)
                return;
            // The length field counts itself but not the type byte. For the query "commit" it
            // holds 4 + 7 = 11 with the closing zero, so the message takes 12 bytes.
            const qsizetype length = bigEndian(fromClient.constData() + header - 4) + (clientTyped ? 1 : 0);
            if (fromClient.size() < length)
                return;
            if (!clientTyped) {
                const quint32 code = length >= 8 ? bigEndian(fromClient.constData() + 4) : 0;
                if (code == sslRequest || code == gssRequest)
                    ++serverSingleBytes;
                // After an encryption request the next message is still untyped, so only the
                // startup message changes the reading.
                clientTyped = code == startupCode;
            } else if (const auto query = queryOf(fromClient[0], fromClient.mid(5, length - 5));
                       query && isCommit(*query) && !holding) {
                for (int now = swallowing; now > 0 && !swallowed;)
                    swallowed = swallowing.compare_exchange_weak(now, now - 1);
                // Leaves before the relay forwards the buffer, so the commit in it never goes out.
                if (swallowed)
                    return;
                if (const std::optional<bool> losing = losingNow()) {
                    // Set before the commit is forwarded, so no part of its answer can slip past.
                    holding = true;
                    evenRefused = *losing;
                    refused = false;
                }
            }
            fromClient.remove(0, length);
        }
    };
    // False once the answer has been dropped, and with it the line.
    const auto serverMessages = [&] {
        for (;;) {
            if (serverSingleBytes > 0 && !fromServer.isEmpty()) {
                if (!sendAll(client, fromServer.constData(), 1))
                    return false;
                fromServer.remove(0, 1);
                --serverSingleBytes;
                continue;
            }
            if (fromServer.size() < 5)
                return true;
            const qsizetype length = bigEndian(fromServer.constData() + 1) + 1;
            if (fromServer.size() < length)
                return true;
            const QByteArray message = fromServer.left(length);
            fromServer.remove(0, length);
            if (!holding) {
                if (!sendAll(client, message.constData(), message.size()))
                    return false;
                continue;
            }
            heldBack += message;
            refused = refused || message[0] == 'E';
            // 'Z' says that the server is ready for the next query, which ends the answer. Until
            // then an 'E' among the messages marks it as refused.
            if (message[0] != 'Z')
                continue;
            holding = false;
            // With only `losingCommitted` set, a refusal goes to the client whole, though late,
            // and the line lives on.
            if (refused && !evenRefused) {
                if (!sendAll(client, heldBack.constData(), heldBack.size()))
                    return false;
                heldBack.clear();
                continue;
            }
            ++lost;
            // `exchange` uses the wish up, so one loss triggers it once. `unreachable` is set
            // before the client sees the line drop, so an immediate new attempt already fails.
            if (unreachableAfterLoss.exchange(false))
                unreachable = true;
            return false;
        }
    };
    for (bool open = true; open;) {
        pollfd waiting[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (poll(waiting, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (waiting[2].revents)
            break;
        if (waiting[0].revents) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            fromClient.append(buffer, got);
            clientMessages();
            // The client waits for each answer, so the commit begins what it sent last.
            if (swallowed) {
                // Only the client's end closes. The server's end stays open in `kept`, so the
                // server sees no disconnection and keeps the transaction and its locks.
                shutdown(client, SHUT_RDWR);
                ::close(client);
                const std::lock_guard lock(mutex);
                kept.push_back(server);
                return;
            }
            open = sendAll(server, buffer, got);
        }
        if (open && waiting[1].revents) {
            const ssize_t got = recv(server, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            fromServer.append(buffer, got);
            open = serverMessages();
        }
    }
    for (const int end : {client, server}) {
        shutdown(end, SHUT_RDWR);
        ::close(end);
    }
}

LossyLine::LossyLine() : state(std::make_shared<State>())
{
    const QString port = qEnvironmentVariable("PGPORT", "5432");
    // PGHOST must be the folder of the server's socket. The line's own socket takes the same name
    // in another folder, so libpq finds it when given that folder as host and the same port.
    state->upstream = addressOf(qEnvironmentVariable("PGHOST") + "/.s.PGSQL." + port);
    const sockaddr_un address = addressOf(state->folder.filePath(".s.PGSQL." + port));
    state->listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(state->listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(state->listener, 16) != 0 || pipe2(state->wake, O_CLOEXEC) != 0)
        throw std::runtime_error("the line does not listen");
    // The threads use a plain pointer to the state, which holds because the destructor joins them
    // all before releasing it.
    state->acceptor = std::thread([state = state.get()] { state->accept(); });
}

LossyLine::~LossyLine()
{
    const char stop = 0;
    // Without this byte the threads would wait in poll and the joins below might never end.
    if (write(state->wake[1], &stop, 1) != 1)
        std::abort();
    state->acceptor.join();
    // No line comes any more, and each ends as it sees the wake.
    for (std::thread& pair : state->pairs)
        pair.join();
    // Closed only now, after the last relay that could add one; the server then drops the
    // transactions left open.
    for (const int server : state->kept)
        ::close(server);
    for (const int fd : {state->listener, state->wake[0], state->wake[1]})
        ::close(fd);
}

QString LossyLine::server() const
{
    return state->folder.path();
}

// Calls add up: two of them lose the answers of the next two commits, on whichever connections
// they come.
void LossyLine::loseNextCommitAnswer()
{
    ++state->armed;
}

void LossyLine::swallowNextCommit()
{
    ++state->swallowing;
}

void LossyLine::loseCommittedAnswers(bool losing)
{
    state->losingCommitted = losing;
}

// Touches only connections that come later; those already relayed go on.
void LossyLine::setUnreachable(bool unreachable)
{
    state->unreachable = unreachable;
}

void LossyLine::thenUnreachable()
{
    state->unreachableAfterLoss = true;
}

// Swallowed commits are not counted, since the server gave no answer to lose.
int LossyLine::answersLost() const
{
    return state->lost;
}
