// The transfer library, loaded when the first request or mail is sent.

#include "platform/values/LazyLibrary.h"

#include <curl/curl.h>

namespace {

// The functions below bear libcurl's own names, so calls elsewhere in the program need no change
// to go through this library object. It is built at the first call, once even with several
// threads.
LazyLibrary& curl()
{
    static LazyLibrary library("curl", "4");
    return library;
}

} // namespace

// The macro supplies the return as well, so nothing may follow it in these wrappers.
CURL* curl_easy_init()
{
    CALL_LAZILY(curl(), curl_easy_init)();
}

void curl_easy_cleanup(CURL* handle)
{
    CALL_LAZILY(curl(), curl_easy_cleanup)(handle);
}

CURLcode curl_easy_perform(CURL* handle)
{
    CALL_LAZILY(curl(), curl_easy_perform)(handle);
}

// The text belongs to libcurl and must not be freed.
const char* curl_easy_strerror(CURLcode code)
{
    CALL_LAZILY(curl(), curl_easy_strerror)(code);
}

// libcurl declares the parameter before the others an enumeration, whose type is int here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wvarargs"

/// The one argument after the option is read as libcurl reads it: its type follows from the option's number.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    // Variable arguments cannot be handed on as they are, so the value is read and passed again.
    // libcurl numbers its options in ranges of 10000 by type: CURLOPT_CONNECTTIMEOUT is 78 and
    // takes a long, CURLOPT_URL is 10002 and takes a pointer. Callers must pass exactly that type,
    // a long and not an int, or the read is undefined.
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    // Looked up at the first call and kept for later ones.
    static auto* const real = curl().resolve<decltype(curl_easy_setopt)>("curl_easy_setopt");
    // The limits rise, so the first one above the option's number decides.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(handle, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(handle, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(handle, option, va_arg(arguments, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(handle, option, va_arg(arguments, curl_off_t));
    else
        result = real(handle, option, va_arg(arguments, void*));
    // Has to run before the function returns, which is why the result waits in a variable.
    va_end(arguments);
    return result;
}

/// Every kind of information is answered through a pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    va_list arguments;
    va_start(arguments, info);
    static auto* const real = curl().resolve<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    const CURLcode result = real(handle, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

#pragma GCC diagnostic pop

// Copies the text and returns the head of the list; a null list starts a new one. Transfer::list
// relies on both.
curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    CALL_LAZILY(curl(), curl_slist_append)(list, text);
}

void curl_slist_free_all(curl_slist* list)
{
    CALL_LAZILY(curl(), curl_slist_free_all)(list);
}

curl_mime* curl_mime_init(CURL* handle)
{
    CALL_LAZILY(curl(), curl_mime_init)(handle);
}

// Accepts null, as Transfer passes for an exchange without parts.
void curl_mime_free(curl_mime* mime)
{
    CALL_LAZILY(curl(), curl_mime_free)(mime);
}

curl_mimepart* curl_mime_addpart(curl_mime* mime)
{
    CALL_LAZILY(curl(), curl_mime_addpart)(mime);
}

CURLcode curl_mime_name(curl_mimepart* part, const char* name)
{
    CALL_LAZILY(curl(), curl_mime_name)(part, name);
}

CURLcode curl_mime_filename(curl_mimepart* part, const char* filename)
{
    CALL_LAZILY(curl(), curl_mime_filename)(part, filename);
}

CURLcode curl_mime_type(curl_mimepart* part, const char* mimetype)
{
    CALL_LAZILY(curl(), curl_mime_type)(part, mimetype);
}

CURLcode curl_mime_encoder(curl_mimepart* part, const char* encoding)
{
    CALL_LAZILY(curl(), curl_mime_encoder)(part, encoding);
}

// Copies the data, so the caller's buffer may go afterwards.
CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t datasize)
{
    CALL_LAZILY(curl(), curl_mime_data)(part, data, datasize);
}

// Unless ownership is taken, the caller must keep the headers until the MIME body is done with.
CURLcode curl_mime_headers(curl_mimepart* part, curl_slist* headers, int take_ownership)
{
    CALL_LAZILY(curl(), curl_mime_headers)(part, headers, take_ownership);
}
