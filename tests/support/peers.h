#pragma once

// Real servers for a test to talk to. Each listens on a free loopback port for as long as its object lives.

#include "platform/net/Http.h"
#include "platform/net/Mail.h"
#include "platform/net/ObjectStore.h"

/// Options under which the peers' certificate is trusted; without them it is not.
NetworkOptions trustingPeers();
/// The one that a WebServer may demand.
ClientCertificate testClientCertificate();

/// The process behind a peer, one of the scripts in peers/.
class Peer {
public:
    int port() const { return listeningOn; }
    /// From now on nothing listens on the port.
    void stop();

protected:
    Peer() = default;
    ~Peer() { stop(); }

    void start(const QString& script, const QStringList& arguments);
    QJsonValue ask(const QString& command, QJsonObject arguments = {});

private:
    QJsonObject readLine();

    QProcess process;
    int listeningOn = 0;
};

/// Gives canned answers and records the requests. A path without an answer is a 404.
class WebServer : public Peer {
public:
    enum Security { plain, tls, tlsWithClientCertificate };
    /// `hang` sends nothing; the other two send half of the body.
    enum Fault { none, hang, hangMidway, dropMidway };

    struct Answer {
        int status = 200;
        QByteArray body;
        HttpFields headers;
        Fault fault = none;
    };
    struct Request {
        QString method;
        /// Path and query, as they were sent.
        QString target;
        HttpFields headers;
        QByteArray body;
        /// Of a form, multipart or not.
        QList<FormPart> fields;

        std::optional<QString> header(const QString& name) const;
        FormPart field(const QString& name) const;
    };

    explicit WebServer(Security security = plain);

    QString url(const QString& path = {}) const;
    /// For the targets that begin with the path; the longest path wins. Replaces what was set for it before.
    void answer(const QString& path, const Answer& answer) { answerInTurn(path, {answer}); }
    /// The last one is repeated.
    void answerInTurn(const QString& path, const QList<Answer>& answers);
    /// Those whose target begins with the path, oldest first.
    QList<Request> requests(const QString& path = {});

private:
    Security security;
};

/// Takes mail over TLS from any login that has the password.
class MailServer : public Peer {
public:
    static constexpr char password[] = "senha-do-correio";

    struct Message {
        QString login;
        /// Of the envelope.
        QStringList recipients;
        QString senderName;
        /// Decoded.
        QMap<QString, QString> headers;
        /// "text/plain" or "text/html"
        QString bodyType;
        QString body;
        QList<MailAttachment> attachments;
    };

    explicit MailServer(Mailbox::Security security = Mailbox::startTls);

    Mailbox mailbox(const QString& address = "remetente@example.com") const;
    /// From now on the login works and the message is refused.
    void refuseMessages() { ask("refuse"); }
    QList<Message> messages();

private:
    Mailbox::Security security;
};

/// s3rver, with no buckets at first. It checks the access key, but not the signature.
class StoreServer : public Peer {
public:
    StoreServer() { start("store_server.js", {folder.path()}); }

    StoreAccount account() const;

private:
    QTemporaryDir folder;
};
