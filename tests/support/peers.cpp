/*
 * Runs the servers that tests talk to as child processes and exchanges JSON with them through
 * their standard input and output, one object a line. A peer's first line names its port; after
 * that, each command waits for its single line of reply, so the two sides stay in step. The server
 * classes turn these replies into requests and mails. Certificates for TLS are made with openssl
 * when first needed.
 */
#include "support/peers.h"

#include "platform/values/files.h"

namespace {

/// A self-signed certificate for the loopback address, and its key.
class Certificate {
public:
    explicit Certificate(const QString& name)
    {
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc", "-subj",
                       "/CN=" + name, "-addext", "subjectAltName=IP:127.0.0.1", "-out", file(), "-keyout", keyFile()});
        // The wait also fails if openssl could not be started, so a machine without it ends up
        // here too.
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            throw Error("openssl made no certificate: " + openssl.readAllStandardError());
    }

    QString file() const { return folder.filePath("certificate.pem"); }
    QString keyFile() const { return folder.filePath("key.pem"); }

private:
    // The files vanish with this object, so the certificates are kept in statics that last until
    // the program ends.
    QTemporaryDir folder;
};

const Certificate& serverCertificate()
{
    // Made on the first call and then reused: a new one each time would not match the one a
    // running server was started with.
    static const Certificate certificate("server");
    return certificate;
}

const Certificate& clientCertificate()
{
    static const Certificate certificate("client");
    return certificate;
}

QByteArray bytesOf(const QJsonValue& base64)
{
    return QByteArray::fromBase64(base64.toString().toLatin1());
}

} // namespace

NetworkOptions trustingPeers()
{
    // A self-signed certificate is its own issuer, so the server's file can serve as the CA file.
    return {.extraCaFile = serverCertificate().file()};
}

ClientCertificate testClientCertificate()
{
    return {readFile(clientCertificate().file()), readFile(clientCertificate().keyFile())};
}

void Peer::start(const QString& script, const QStringList& arguments)
{
    // Keeps requests to the loopback address away from a proxy named in the environment. It is set
    // before the start so that the child inherits it.
    qputenv("no_proxy", "*");
    const QString path = qEnvironmentVariable("EXEQUOR_SOURCE") + "/tests/support/peers/" + script;
    process.start(script.endsWith(".py") ? "/usr/bin/python3" : "node", QStringList(path) + arguments);
    // Blocks until the peer reports its port, so port() can be used as soon as start returns.
    listeningOn = readLine()["port"].toInt();
}

void Peer::stop()
{
    // The end of its input is the peer's signal to finish, and the wait gives it time to do so.
    process.closeWriteChannel();
    process.waitForFinished();
}

QJsonValue Peer::ask(const QString& command, QJsonObject arguments)
{
    arguments["command"] = command;
    // The compact form has no line breaks of its own, so the '\n' marks the end of the command.
    process.write(QJsonDocument(arguments).toJson(QJsonDocument::Compact) + '\n');
    return readLine().value("result");
}

QJsonObject Peer::readLine()
{
    // Data may arrive in pieces, so it waits until a whole line is there. A minute without new
    // data, or the end of the process, raises with what the peer wrote to its error output.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(60'000))
            throw Error("The peer does not answer: " + process.errorString() + '\n' + process.readAllStandardError());
    return QJsonDocument::fromJson(process.readLine()).object();
}

std::optional<QString> WebServer::Request::header(const QString& name) const
{
    for (const auto& [sent, value] : headers)
        if (sent.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

FormPart WebServer::Request::field(const QString& name) const
{
    // The first part of that name wins. A missing one gives an empty FormPart and no error, so a
    // test has to look at its content.
    for (const FormPart& part : fields)
        if (part.name == name)
            return part;
    return {};
}

WebServer::WebServer(Security security) : security(security)
{
    QStringList arguments;
    // The arguments go by position: certificate, key, then the client's certificate, which is
    // passed only if clients must present one.
    if (security != plain)
        arguments << serverCertificate().file() << serverCertificate().keyFile();
    if (security == tlsWithClientCertificate)
        arguments << clientCertificate().file();
    start("web_server.py", arguments);
}

QString WebServer::url(const QString& path) const
{
    return QString("%1://127.0.0.1:%2").arg(security == plain ? "http" : "https").arg(port()) + path;
}

void WebServer::answerInTurn(const QString& path, const QList<Answer>& answers)
{
    // Indexed by the answer's fault, so the order here must follow that enumeration.
    static const QStringList faults{"none", "hang", "hangMidway", "dropMidway"};
    QJsonArray queue;
    for (const Answer& answer : answers) {
        QJsonObject headers;
        // A JSON object holds one value for each name, so of a header given twice only the last is
        // sent.
        for (const auto& [name, value] : answer.headers)
            headers[name] = value;
        // JSON carries text, so the body travels as Base64 and may hold any bytes.
        queue << QJsonObject{{"status", answer.status},
                             {"body", QString(answer.body.toBase64())},
                             {"headers", headers},
                             {"fault", faults[answer.fault]}};
    }
    ask("answer", {{"path", path}, {"queue", queue}});
}

QList<WebServer::Request> WebServer::requests(const QString& path)
{
    QList<Request> result;
    for (const QJsonValue json : ask("requests").toArray()) {
        Request request{json["method"].toString(), json["target"].toString(), {}, bytesOf(json["body"])};
        for (const QJsonValue header : json["headers"].toArray())
            request.headers.append({header[0].toString(), header[1].toString()});
        for (const QJsonValue field : json["fields"].toArray())
            request.fields.append({field["name"].toString(), bytesOf(field["content"]), field["fileName"].toString()});
        // Compares the beginning only: "/api" also takes "/api/items?page=2".
        if (request.target.startsWith(path))
            result << request;
    }
    return result;
}

MailServer::MailServer(Mailbox::Security security) : security(security)
{
    start("mail_server.py", {security == Mailbox::implicitTls ? "implicitTls" : "startTls", password,
                             serverCertificate().file(), serverCertificate().keyFile()});
}

Mailbox MailServer::mailbox(const QString& address) const
{
    return {"127.0.0.1", port(), security, address, password};
}

QList<MailServer::Message> MailServer::messages()
{
    QList<Message> result;
    for (const QJsonValue json : ask("messages").toArray()) {
        Message message{.login = json["login"].toString(),
                        .recipients = json["recipients"].toVariant().toStringList(),
                        .senderName = json["senderName"].toString(),
                        .bodyType = json["bodyType"].toString(),
                        .body = json["body"].toString()};
        for (const QString& name : json["headers"].toObject().keys())
            message.headers[name] = json["headers"][name].toString();
        for (const QJsonValue file : json["attachments"].toArray())
            message.attachments.append({file["fileName"].toString(), bytesOf(file["content"])});
        result << message;
    }
    return result;
}

StoreAccount StoreServer::account() const
{
    return {QString("http://127.0.0.1:%1").arg(port()), "us-east-2", "S3RVER", "S3RVER"};
}
