/*
 * Sends one mail over SMTP through libcurl. The addresses are checked and bracketed before the
 * transfer is set up, and the same list then serves both the envelope and the "To" header. Body
 * and attachments become MIME parts, and a failed transfer is reported according to whether a
 * connection had been made.
 */
#include "platform/net/Mail.h"

#include "platform/net/Transfer.h"

namespace {

/// "<name@host>". Anything that could end the brackets, a header or a command is refused.
QByteArray bracketed(const QString& address)
{
    // "\z" and not "$", which would let a line break through at the end.
    static const QRegularExpression plain(R"(\A[^\x00-\x20<>@]+@[^\x00-\x20<>@]+\z)");
    if (!plain.match(address).hasMatch())
        throw MailSendError(QString("O endereço de e-mail \"%1\" é inválido.").arg(oneLine(address)));
    return '<' + address.toUtf8() + '>';
}

QByteArrayList recipientsOf(const Mail& mail)
{
    QByteArrayList addresses;
    // One entry may hold several addresses, parted by commas or semicolons; joining and splitting
    // flattens them all, and the blanks left by a doubled or trailing separator are dropped.
    for (const QString& address : mail.recipients.join(',').replace(';', ',').split(','))
        if (!address.trimmed().isEmpty())
            addresses << bracketed(address.trimmed());
    if (addresses.isEmpty())
        throw MailSendError("A mensagem não tem destinatário.");
    return addresses;
}

/// Any text as a header's value: encoded words of RFC 2047, each within the length of a line.
QByteArray encodedWords(const QString& text)
{
    // 39 bytes make 52 characters of base64, and the 12 around them make 64, under the 75 that RFC
    // 2047 allows a word; "Subject: " before the first still gives only 73.
    constexpr qsizetype bytesPerWord = 39;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };

    QByteArrayList words;
    for (QByteArray rest = oneLine(text).toUtf8(); !rest.isEmpty();) {
        qsizetype size = std::min(rest.size(), bytesPerWord);
        // Steps back so that no character is split between words: if a two-byte "ã" begins at byte
        // 38, the word takes 38 bytes and "ã" opens the next.
        while (size < rest.size() && continuesCharacter(rest[size]))
            --size;
        words << "=?UTF-8?B?" + rest.first(size).toBase64() + "?=";
        rest.remove(0, size);
    }
    // Folds the header, one word to a line; readers drop the blanks between neighbouring encoded
    // words, so the text comes out whole.
    return words.join("\r\n ");
}

QByteArrayList headersOf(const Mail& mail, const QByteArray& sender, const QByteArrayList& recipients)
{
    const QByteArray unique = QUuid::createUuid().toByteArray(QUuid::Id128);
    // The sender is already in brackets, so the part from "@" on brings the ">" that closes the
    // Message-ID.
    return {"Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8(),
            "Message-ID: <" + unique + sender.mid(sender.indexOf('@')),
            "From: " + encodedWords(mail.senderName) + ' ' + sender,
            "Reply-To: " + sender,
            "To: " + recipients.join(",\r\n "),
            "Subject: " + encodedWords(mail.subject)};
}

void addBody(Transfer& transfer, const Mail& mail)
{
    static const QRegularExpression lineBreak("\r\n?|\n");
    const Html* html = std::get_if<Html>(&mail.body);
    QString text = html ? html->text() : std::get<QString>(mail.body);
    // A CRLF pair matches as one break, so it is not doubled. Quoted-printable keeps only CRLF as
    // a line break and would encode a lone "\n" as "=0A".
    curl_mimepart* part = transfer.addPart(text.replace(lineBreak, "\r\n").toUtf8(),
                                           html ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
    curl_mime_encoder(part, "quoted-printable");
}

void addAttachment(Transfer& transfer, const MailAttachment& file)
{
    // Goes by the name's extension alone; an unknown one gives "application/octet-stream".
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName, QMimeDatabase::MatchExtension);
    const QByteArray disposition =
        "Content-Disposition: attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(oneLine(file.fileName));
    curl_mime_encoder(transfer.addPart(file.content, type.name().toUtf8(), {disposition}), "base64");
}

} // namespace

void sendMail(const Mailbox& from, const Mail& mail, const NetworkOptions& options)
{
    const QByteArray sender = bracketed(from.address);
    const QByteArrayList recipients = recipientsOf(mail);

    const QString scheme = from.security == Mailbox::implicitTls ? "smtps" : "smtp";
    Transfer transfer(QString("%1://%2:%3").arg(scheme, from.host, QString::number(from.port)), "smtp,smtps", options);
    // With "smtp" the session begins in the clear: libcurl must then move it to TLS by STARTTLS,
    // or fail before the login is sent.
    transfer.set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!from.password.isEmpty()) {
        transfer.set(CURLOPT_USERNAME, from.address);
        transfer.set(CURLOPT_PASSWORD, from.password);
    }
    transfer.set(CURLOPT_MAIL_FROM, sender.constData());
    transfer.setLines(CURLOPT_MAIL_RCPT, recipients);
    transfer.setLines(CURLOPT_HTTPHEADER, headersOf(mail, sender, recipients));
    addBody(transfer, mail);
    for (const MailAttachment& file : mail.attachments)
        addAttachment(transfer, file);

    try {
        transfer.perform();
    } catch (const NetworkError& error) {
        if (transfer.wasConnected())
            throw MailSendError(messageOf(error));
        throw MailConnectionError(messageOf(error));
    }
}
