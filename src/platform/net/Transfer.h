#pragma once

#include "platform/net/Network.h"

#include <curl/curl.h>

/// One exchange through libcurl, and the memory that it needs meanwhile. For use inside this folder only.
class Transfer {
public:
    /// `protocols` are the schemes that the address may have, as in "http,https".
    Transfer(const QString& url, const char* protocols, const NetworkOptions& options);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    template <class Argument>
    void set(CURLoption option, Argument argument)
    {
        check(curl_easy_setopt(handle, option, argument));
    }
    void set(CURLoption option, const QString& text) { set(option, text.toUtf8().constData()); }
    void setBlob(CURLoption option, QByteArray bytes);
    void setLines(CURLoption option, const QByteArrayList& lines);
    /// Adds a part to a MIME body.
    curl_mimepart* addPart(const QByteArray& content, const QByteArray& type, const QByteArrayList& headers = {});

    /// Raises a NetworkError.
    void perform();
    /// Whether the connection was set up, TLS and login included.
    bool wasConnected() const { return connected; }
    /// The last status that the peer gave.
    int status() const;

private:
    curl_slist* list(const QByteArrayList& lines);
    void check(CURLcode code) const;

    const QString host;
    CURL* const handle;
    curl_mime* mime = nullptr;
    std::vector<curl_slist*> lists;
    char detail[CURL_ERROR_SIZE] = {};
    bool connected = false;
};

/// Text for a header. Left in, a line break would start another header.
QString oneLine(QString text);
