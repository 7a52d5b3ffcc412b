#pragma once

/// A shared library that is loaded when the program first calls one of its functions, so that the start does not wait
/// for it. Each function that the program calls is then defined once, in a file of its own, as
///
///     CURL* curl_easy_init() { CALL_LAZILY(curl(), curl_easy_init)(); }
///
/// and the program is not linked with the library itself.
class LazyLibrary {
public:
    /// "curl", "4" is libcurl.so.4.
    LazyLibrary(const QString& name, const QString& version);

    /// Loads the library if need be. Raises when it or the function is missing.
    template <class F>
    F* resolve(const char* function)
    {
        return reinterpret_cast<F*>(resolveAny(function));
    }

private:
    QFunctionPointer resolveAny(const char* function);

    QLibrary library;
};

/// Looked up once, on the first call; the lookup of a function is safe on any thread.
#define CALL_LAZILY(library, function)                                                                                 \
    static auto* const real = (library).resolve<decltype(function)>(#function);                                        \
    return real
