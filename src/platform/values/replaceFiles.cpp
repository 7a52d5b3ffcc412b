/*
 * Writes all the new contents beside their targets first, then moves each old file aside and its
 * new one into place. Each rename is noted with its reverse, so that a failure halfway can be
 * undone; the old files are deleted only after the last move.
 */
#include "platform/values/replaceFiles.h"

#include "platform/values/Error.h"
#include "platform/values/files.h"

void replaceFiles(const std::vector<std::pair<QString, QByteArray>>& pathsAndContents)
{
    const QString stamp = '.' + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const auto fresh = [&](const QString& path) { return path + stamp + ".new"; };
    const auto old = [&](const QString& path) { return path + stamp + ".old"; };

    QList<std::pair<QString, QString>> waysBack;
    const auto move = [&](const QString& from, const QString& to, const QString& path) {
        if (QFile file(from); !file.rename(to))
            throw Error(QString("Não foi possível substituir o arquivo %1: %2").arg(path, file.errorString()));
        // Prepended, so that undoing starts with the last rename: the new file must leave a path
        // before the old one can return, as QFile::rename does not overwrite.
        waysBack.prepend({to, from});
    };

    try {
        for (const auto& [path, content] : pathsAndContents)
            writeFile(fresh(path), content);
        for (const auto& [path, content] : pathsAndContents) {
            if (QFileInfo(path).isFile())
                move(path, old(path), path);
            move(fresh(path), path, path);
        }
    } catch (...) {
        // An old file that cannot be put back stays under its temporary name.
        for (const auto& [from, to] : waysBack)
            QFile::rename(from, to);
        // Comes after the way back, which gives files already in place their ".new" names again.
        for (const auto& [path, content] : pathsAndContents)
            QFile::remove(fresh(path));
        throw;
    }
    for (const auto& [path, content] : pathsAndContents)
        QFile::remove(old(path));
}
