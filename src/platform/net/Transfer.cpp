/*
 * Carries out one exchange over a libcurl easy handle. The constructor sets what all connections
 * share, the caller adds options, header lines or MIME parts, and perform runs the exchange, after
 * which the status can be asked for. The result codes of libcurl pass through check, which turns a
 * failure into a NetworkError. Lists and MIME parts stay with the object until it is destroyed,
 * because the handle refers to them.
 */
#include "platform/net/Transfer.h"

namespace {

// An address that cannot be parsed gives an empty host, for which check has a substitute.
QString hostOf(const QString& url)
{
    // Without the rest of the address, which is not always fit to be parsed.
    return QUrl(url.section('/', 0, 2)).host();
}

QString reasonFor(CURLcode code)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return "o endereço é inválido";
    case CURLE_COULDNT_RESOLVE_HOST: return "o servidor não foi encontrado";
    case CURLE_COULDNT_CONNECT: return "não foi possível conectar";
    case CURLE_OPERATION_TIMEDOUT: return "o servidor não respondeu a tempo";
    case CURLE_PEER_FAILED_VERIFICATION: return "o certificado do servidor não é confiável";
    case CURLE_SSL_CACERT_BADFILE: return "o arquivo de autoridades certificadoras não pôde ser lido";
    case CURLE_SSL_CERTPROBLEM: return "o certificado do cliente é inválido";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED: return "não foi possível abrir uma conexão segura";
    case CURLE_LOGIN_DENIED: return "o usuário ou a senha foram recusados";
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR: return "a conexão foi interrompida";
    default: return "a operação não foi concluída";
    }
}

// libcurl calls this once the connection stands and before it sends the request. Another return
// value would abort the transfer.
int noteConnection(void* connected, char*, char*, int, int)
{
    *static_cast<bool*>(connected) = true;
    return CURL_PREREQFUNC_OK;
}

} // namespace

// The error buffer is set first, so that later options can already report into it. The handle
// holds the addresses of `detail` and `connected`, so the object must stay where it is. With a
// timeout of 60, a transfer slower than 1 byte per second for 60 seconds is given up.
Transfer::Transfer(const QString& url, const char* protocols, const NetworkOptions& options)
    : host(hostOf(url)), handle(curl_easy_init())
{
    set(CURLOPT_ERRORBUFFER, detail);
    set(CURLOPT_URL, url);
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_PREREQFUNCTION, noteConnection);
    set(CURLOPT_PREREQDATA, &connected);

    // There is no limit on the whole transfer: a large file on a slow line is not a fault.
    const long seconds = long(options.timeout.count());
    set(CURLOPT_CONNECTTIMEOUT, seconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    set(CURLOPT_LOW_SPEED_TIME, seconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);

    // The system's authorities come from its folder of certificates or its native store; CAINFO displaces neither.
    set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    set(CURLOPT_SSL_OPTIONS, long(CURLSSLOPT_NATIVE_CA));
    if (!options.extraCaFile.isEmpty())
        set(CURLOPT_CAINFO, options.extraCaFile);
}

Transfer::~Transfer()
{
    // The handle goes first, as it still refers to the MIME body and the lists.
    curl_easy_cleanup(handle);
    curl_mime_free(mime);
    for (curl_slist* lines : lists)
        curl_slist_free_all(lines);
}

void Transfer::setBlob(CURLoption option, QByteArray bytes)
{
    // The copy is needed because `bytes` ends with this call.
    curl_blob blob{bytes.data(), size_t(bytes.size()), CURL_BLOB_COPY};
    set(option, &blob);
}

void Transfer::setLines(CURLoption option, const QByteArrayList& lines)
{
    set(option, list(lines));
}

curl_mimepart* Transfer::addPart(const QByteArray& content, const QByteArray& type, const QByteArrayList& headers)
{
    // Created with the first part, so that perform can tell a transfer without parts by the null.
    if (!mime)
        mime = curl_mime_init(handle);
    curl_mimepart* part = curl_mime_addpart(mime);
    check(curl_mime_data(part, content.constData(), content.size()));
    check(curl_mime_type(part, type.constData()));
    // With false the list stays ours; the destructor frees it, and libcurl must not do so as well.
    check(curl_mime_headers(part, list(headers), false));
    return part;
}

void Transfer::perform()
{
    // Setting this makes an HTTP request a POST, hence only when there are parts.
    if (mime)
        set(CURLOPT_MIMEPOST, mime);
    check(curl_easy_perform(handle));
}

int Transfer::status() const
{
    long status = 0;
    check(curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status));
    return int(status);
}

curl_slist* Transfer::list(const QByteArrayList& lines)
{
    // The reference writes each new head straight into `lists`, where the destructor finds it. No
    // lines leave a null, which libcurl takes as an empty list.
    curl_slist*& first = lists.emplace_back(nullptr);
    for (const QByteArray& line : lines)
        first = curl_slist_append(first, line.constData());
    return first;
}

void Transfer::check(CURLcode code) const
{
    // The buffer's text is preferred as the more precise one; libcurl's general text for the code
    // serves when it is empty.
    if (code != CURLE_OK)
        throw NetworkError(QString("Falha na comunicação com %1: %2 (%3).")
                               .arg(host.isEmpty() ? "o servidor" : host, reasonFor(code),
                                    *detail ? detail : curl_easy_strerror(code)));
}

QString oneLine(QString text)
{
    // A run becomes a single blank: "a\r\nb" gives "a b".
    static const QRegularExpression controls(R"([\x00-\x1f]+)");
    return text.replace(controls, " ");
}
