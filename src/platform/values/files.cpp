/*
 * Reads and writes whole files through Qt, ending in an Error when a step fails, and cuts a
 * foreign name down to a plain file name.
 */
#include "platform/values/files.h"

#include "platform/values/Error.h"

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // One check covers a failed open and a failed read; an empty file sets no error and gives an
    // empty array.
    if (file.error() != QFile::NoError)
        throw Error(QString("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    return content;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(QString("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
}

QString safeFileName(const QString& name)
{
    static const QRegularExpression folders(R"(^.*[/\\])", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression reserved(R"([\x00-\x1f<>:"|?*])");
    const QString last = QString(name).remove(folders).trimmed().replace(reserved, "_");
    // An empty name, or one of dots alone such as "..", names no file of its own and gets the
    // fallback.
    return last.count('.') == last.size() ? "arquivo" : last;
}
