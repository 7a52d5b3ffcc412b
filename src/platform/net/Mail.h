#pragma once

#include "platform/net/Network.h"

/// Markup that comes from a literal only. Each `%1`, `%2`... in it takes a text, escaped.
class Html {
public:
    template <class... Texts>
    explicit Html(const char* literal, const Texts&... texts) : markup(QString::fromUtf8(literal))
    {
        if constexpr (sizeof...(texts) > 0)
            markup = markup.arg(QString(texts).toHtmlEscaped()...);
    }

    const QString& text() const { return markup; }

private:
    QString markup;
};

struct MailAttachment {
    QString fileName;
    QByteArray content;
};

struct Mail {
    QString senderName;
    /// Each entry is an address, or several separated by commas or semicolons.
    QStringList recipients;
    QString subject;
    std::variant<QString, Html> body;
    QList<MailAttachment> attachments;
};

/// The account that a mail is sent from. Its address is the login, the sender and where replies go.
struct Mailbox {
    enum Security { startTls, implicitTls };

    QString host;
    int port = 587;
    Security security = startTls;
    QString address;
    /// Without one there is no login.
    QString password;
};

/// The server was not reached or not trusted, or it refused the login.
class MailConnectionError : public Error {
public:
    using Error::Error;
};

/// The message was not taken.
class MailSendError : public Error {
public:
    using Error::Error;
};

/// Sends to all the recipients or to none, and never without TLS.
void sendMail(const Mailbox& from, const Mail& mail, const NetworkOptions& options);
