/*
 * Turns an HttpRequest into a libcurl transfer and gathers the answer into an HttpResponse. The
 * factories fill in method, content type and body; send() puts headers, body and identity on one
 * Transfer, and two callbacks write the answer into a response that it owns. An answer with a
 * status of failure is still returned: requireSuccess() is the step that raises for it, and
 * download() chains the two.
 */
#include "platform/net/Http.h"

#include "platform/net/Transfer.h"

namespace {

size_t receiveBody(char* bytes, size_t, size_t count, void* response)
{
    // Appends, because libcurl hands the body over in pieces; returning anything but the count
    // received would make it abort the transfer.
    static_cast<HttpResponse*>(response)->body.append(bytes, qsizetype(count));
    return count;
}

size_t receiveHeader(char* bytes, size_t, size_t count, void* response)
{
    const QString line = QString::fromLatin1(bytes, qsizetype(count));
    // Each answer on the way has its own status line, so the last one stays: after a redirect,
    // "HTTP/1.1 302 Found" gives way to "HTTP/1.1 200 OK".
    if (line.startsWith("HTTP/"))
        static_cast<HttpResponse*>(response)->statusText = line.trimmed();
    return count;
}

void setHeaders(Transfer& transfer, const HttpRequest& request)
{
    // To libcurl "Name:" means no such header, and "Name;" a header with no value.
    QByteArrayList lines;
    for (const auto& [name, value] : request.headers)
        lines << oneLine(value.trimmed().isEmpty() ? name + ';' : name + ": " + value).toUtf8();
    if (request.signedWith)
        lines << "x-amz-content-sha256: " + QCryptographicHash::hash(request.body, QCryptographicHash::Sha256).toHex();
    transfer.setLines(CURLOPT_HTTPHEADER, lines);
}

void setBody(Transfer& transfer, const HttpRequest& request)
{
    for (const FormPart& field : request.parts) {
        const bool isFile = !field.fileName.isEmpty();
        curl_mimepart* part =
            transfer.addPart(field.content, isFile ? "application/octet-stream" : "text/plain; charset=utf-8");
        curl_mime_name(part, field.name.toUtf8().constData());
        if (isFile)
            curl_mime_filename(part, field.fileName.toUtf8().constData());
    }
    // Parts take precedence: with any part, request.body is not sent. Without parts, an empty body
    // still goes through here, so that a POST states a length of 0.
    if (request.parts.isEmpty() && (request.method == "POST" || request.method == "PUT")) {
        // The explicit size lets the body hold zero bytes. libcurl keeps only the pointer, so
        // request.body must stay alive and unchanged until perform() returns.
        transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        transfer.set(CURLOPT_POSTFIELDS, request.body.constData());
    }
}

void setIdentity(Transfer& transfer, const HttpRequest& request)
{
    if (const auto& client = request.clientCertificate) {
        transfer.setBlob(CURLOPT_SSLCERT_BLOB, client->certificate);
        transfer.setBlob(CURLOPT_SSLKEY_BLOB, client->privateKey);
    }
    if (const auto& aws = request.signedWith) {
        // Region "sa-east-1" and service "s3" give "aws:amz:sa-east-1:s3"; libcurl signs with the
        // user name and password set below.
        transfer.set(CURLOPT_AWS_SIGV4, QString("aws:amz:%1:%2").arg(aws->region, aws->service));
        transfer.set(CURLOPT_USERNAME, aws->accessKey);
        transfer.set(CURLOPT_PASSWORD, aws->secretKey);
    }
}

} // namespace

HttpRequest HttpRequest::get(const QString& url)
{
    return {.method = "GET", .url = url};
}

HttpRequest HttpRequest::post(const QString& url, const QString& contentType, const QByteArray& body)
{
    return {.method = "POST", .url = url, .headers = {{"Content-Type", contentType}}, .body = body};
}

HttpRequest HttpRequest::postJson(const QString& url, const QByteArray& json)
{
    return post(url, "application/json; charset=UTF-8", json);
}

HttpRequest HttpRequest::postForm(const QString& url, const HttpFields& fields)
{
    QStringList pairs;
    // Each side is encoded before joining, so a separator within a value stays part of it: "q"
    // with "a b&c" gives "q=a%20b%26c".
    for (const auto& [name, value] : fields)
        pairs << urlEncoded(name) + '=' + urlEncoded(value);
    return post(url, "application/x-www-form-urlencoded; charset=utf-8", pairs.join('&').toUtf8());
}

HttpRequest HttpRequest::postMultipart(const QString& url, const QList<FormPart>& parts)
{
    return {.method = "POST", .url = url, .parts = parts};
}

const HttpResponse& HttpResponse::requireSuccess() const
{
    if (!succeeded())
        throw HttpError(QString("O servidor respondeu \"%1\".").arg(statusText));
    return *this;
}

QJsonObject HttpResponse::json() const
{
    // Malformed text gives a null document, which is no object either, so it ends in the same
    // error as a JSON array.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        throw Error("A resposta do servidor não é um objeto JSON.");
    return document.object();
}

HttpResponse HttpClient::send(const HttpRequest& request) const
{
    HttpResponse response;
    Transfer transfer(request.url, "http,https", options);
    transfer.set(CURLOPT_CUSTOMREQUEST, request.method);
    // Without this libcurl would collapse "/./" and "/../" in the path, and the URL must go as it
    // was built.
    transfer.set(CURLOPT_PATH_AS_IS, 1L);
    // HTTP/2 has no status text, and users are shown it.
    transfer.set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    if (request.followRedirects) {
        transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
        transfer.set(CURLOPT_MAXREDIRS, 10L);
        // What was asked for over TLS never comes in the clear.
        if (request.url.startsWith("https:", Qt::CaseInsensitive))
            transfer.set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    setHeaders(transfer, request);
    setBody(transfer, request);
    setIdentity(transfer, request);

    transfer.set(CURLOPT_HEADERFUNCTION, receiveHeader);
    transfer.set(CURLOPT_HEADERDATA, &response);
    transfer.set(CURLOPT_WRITEFUNCTION, receiveBody);
    transfer.set(CURLOPT_WRITEDATA, &response);
    transfer.perform();
    response.status = transfer.status();
    return response;
}

QByteArray HttpClient::download(const QString& address) const
{
    // send() does not encode the URL, so it is done here: "/nota fiscal.pdf" becomes
    // "/nota%20fiscal.pdf".
    HttpRequest request = HttpRequest::get(QUrl(address.trimmed()).toString(QUrl::FullyEncoded));
    request.followRedirects = true;
    return send(request).requireSuccess().body;
}

QString urlEncoded(const QString& value)
{
    // For a single value, not a whole address: "/" is encoded too, so "a/b" becomes "a%2Fb".
    return QUrl::toPercentEncoding(value);
}
