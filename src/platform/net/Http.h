#pragma once

#include "platform/net/Network.h"

/// Names and values, in the order in which they are sent.
using HttpFields = QList<std::pair<QString, QString>>;

/// A field of a multipart form; with a file name, a file.
struct FormPart {
    QString name;
    QByteArray content;
    QString fileName;
};

/// Both in PEM. They are never written to a file.
struct ClientCertificate {
    QByteArray certificate;
    QByteArray privateKey;
};

/// What signs a request in the AWS way, version 4.
struct AwsCredentials {
    QString accessKey;
    QString secretKey;
    QString region;
    QString service;
};

struct HttpRequest {
    static HttpRequest get(const QString& url);
    static HttpRequest post(const QString& url, const QString& contentType, const QByteArray& body);
    static HttpRequest postJson(const QString& url, const QByteArray& json);
    static HttpRequest postForm(const QString& url, const HttpFields& fields);
    static HttpRequest postMultipart(const QString& url, const QList<FormPart>& parts);

    QString method;
    /// Sent as it stands: whoever builds it encodes it.
    QString url;
    /// A header with an empty value is sent too.
    HttpFields headers;
    QByteArray body;
    QList<FormPart> parts;
    std::optional<ClientCertificate> clientCertificate;
    std::optional<AwsCredentials> signedWith;
    bool followRedirects = false;
};

struct HttpResponse {
    int status = 0;
    /// "HTTP/1.1 404 Not Found"
    QString statusText;
    QByteArray body;

    bool succeeded() const { return status / 100 == 2; }
    /// Raises an HttpError unless the status is one of success.
    const HttpResponse& requireSuccess() const;
    /// Raises an Error unless the body is a JSON object.
    QJsonObject json() const;
};

/// The peer answered, with a status of failure.
class HttpError : public Error {
public:
    using Error::Error;
};

/// Every call blocks until the peer has answered or the time is out.
class HttpClient {
public:
    explicit HttpClient(NetworkOptions options = {}) : options(std::move(options)) {}

    /// Returns the answer whatever its status. Only the lack of a whole answer raises, a NetworkError.
    HttpResponse send(const HttpRequest& request) const;
    /// The content at an address as a person would write it, blanks and accents included. Follows redirections.
    QByteArray download(const QString& address) const;

private:
    NetworkOptions options;
};

/// Percent-encodes a value that goes into an address.
QString urlEncoded(const QString& value);
