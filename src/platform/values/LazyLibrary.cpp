/*
 * Looks up functions in a shared library through QLibrary, which loads it on demand, and turns a
 * failure into an Error with its reason.
 */
#include "platform/values/LazyLibrary.h"

#include "platform/values/Error.h"

LazyLibrary::LazyLibrary(const QString& name, const QString& version) : library(name, version) {}

QFunctionPointer LazyLibrary::resolveAny(const char* function)
{
    if (const QFunctionPointer found = library.resolve(function))
        return found;
    throw Error(
        QString("Não foi possível carregar %1 de %2: %3").arg(function, library.fileName(), library.errorString()));
}
