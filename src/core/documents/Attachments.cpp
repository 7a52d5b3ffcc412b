/*
 * Keeps the files in the object store in step with the database rows that name them. The store
 * takes no part in a transaction, so each method orders its upload or deletion around the commit.
 * Names pass through prepare, which stamps them, and objectOf, which puts the folder in front; web
 * addresses bypass the store when read, downloaded or removed.
 */
#include "core/documents/Attachments.h"

#include "core/documents/services.h"
#include "core/uGeral.h"
#include "platform/net/ObjectStore.h"
#include "platform/values/files.h"

namespace {

/// A name that its column cut short would no longer be its object's. The narrowest column holds 250 characters.
QString shortened(const QString& name)
{
    // A longer name keeps its first 180 and last 20 characters, so the extension survives. With
    // the default stamp of 15 digits and the hyphen it reaches 216, within the column.
    constexpr qsizetype longest = 200, keptEnding = 20;
    return name.size() <= longest ? name : name.first(longest - keptEnding) + name.last(keptEnding);
}

bool isWebAddress(const QString& storedName)
{
    // Also matches https. A name made by prepare begins with digits and cannot be mistaken for an
    // address.
    return storedName.startsWith("http");
}

// The result must be kept in a variable: a discarded guard would restore the cursor at once.
[[nodiscard]] auto hourglass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard(QGuiApplication::restoreOverrideCursor);
}

/// The caller's words come first, then the store's, which say what to do about it.
void askStore(const Handler& request, const QString& whenRefused)
{
    const auto waiting = hourglass();
    try {
        request();
    } catch (const StoreRefusal& refusal) {
        if (whenRefused.isEmpty())
            throw;
        // Keeps the code, so that callers can still tell one refusal from another.
        throw StoreRefusal(whenRefused + '\r' + messageOf(refusal), refusal.code);
    }
}

} // namespace

Attachment Attachments::prepare(const QString& localFile) const
{
    const QString name = shortened(TGeral::TrocaCaracterEspecial(safeFileName(localFile), true));
    return {.localFile = localFile,
            .name = name,
            .storedName = Geral.DataServidor().toString(stamp) + '-' + name,
            .size = TGeral::FormatarTamanhoDeArquivo(TGeral::TamanhoDoArquivo(localFile))};
}

QString Attachments::nameOf(const QString& storedName) const
{
    // Counts the letters of the stamp pattern as digits, 15 by default and 12 for Protocolos, so a
    // pattern may hold only letters that give one digit each. A name without such a stamp comes
    // back whole.
    const QRegularExpression stamped(QString(R"(^\d{%1}-)").arg(qstrlen(stamp)));
    return storedName.trimmed().remove(stamped);
}

void Attachments::upload(const Attachment& file, const QString& whenRefused) const
{
    askStore([&] { AWS_S3_EnviarArquivo(file.localFile, objectOf(file.storedName)); }, whenRefused);
}

void Attachments::attach(const Attachment& file, const Handler& insertRow, const QString& whenRefused) const
{
    // Goes first, so a failed upload leaves no row behind.
    upload(file, whenRefused);
    Transaction transaction(db);
    insertRow();
    transaction.commit();
}

Attachment Attachments::attachRowFirst(const QString& localFile,
                                       const std::function<void(const Attachment&)>& insertRow,
                                       const std::function<bool(const QString&)>& taken,
                                       const QString& whenRefused) const
{
    Attachment file = prepare(localFile);
    Transaction transaction(db);
    // A row that another user is writing under the same name holds this one until that user commits or rolls back.
    for (QDateTime at = Geral.DataServidor();; at = at.addSecs(1)) {
        file.storedName = at.toString(stamp) + '-' + file.name;
        try {
            // The loop carries on in the outer transaction after a refused insert, which relies on
            // this inner one undoing that insert alone.
            Transaction attempt(db);
            insertRow(file);
            attempt.commit();
            break;
        } catch (const ProcedureRefused&) {
            // Only a taken name is worth another try, as with 250305101530 moving on to
            // 250305101531. Any other refusal would recur without end, so it is passed on.
            if (!taken(file.storedName))
                throw;
        }
    }
    upload(file, whenRefused);
    transaction.commit();
    return file;
}

void Attachments::replace(const QString& oldStoredName, const Attachment& file, const Handler& swapRows,
                          const QString& whenRefused) const
{
    attach(file, swapRows, whenRefused);
    // When both names lead to the same object, the upload has just overwritten it, and discarding
    // the old one would delete the new file. The handler may run after this call has returned, so
    // it captures copies.
    if (objectOf(oldStoredName) != objectOf(file.storedName))
        db.afterCommit([self = *this, oldStoredName] { self.discard(oldStoredName); });
}

void Attachments::remove(const QString& storedName, const Handler& deleteRow, const QString& whenRefused) const
{
    Transaction transaction(db);
    deleteRow();
    // A web address has no object in this folder, so only its row is deleted.
    if (!isWebAddress(storedName))
        askStore([&] { AWS_S3_DeletarArquivo(objectOf(storedName)); }, whenRefused);
    transaction.commit();
}

QByteArray Attachments::read(const QString& storedName) const
{
    const auto waiting = hourglass();
    return isWebAddress(storedName) ? httpClient().download(storedName) : AWS_S3_LerArquivo(objectOf(storedName));
}

void Attachments::download(const QString& storedName, const QString& localFolder, const QString& localName) const
{
    const auto waiting = hourglass();
    const QString localFile = QDir(localFolder).filePath(safeFileName(localName));
    if (isWebAddress(storedName))
        return BaixarArquivo(storedName, localFile);
    try {
        AWS_S3_BaixarArquivo(objectOf(storedName), localFile);
    } catch (const StoreRefusal& refusal) {
        // Only a missing object is reworded; other refusals keep the store's own text.
        if (!refusal.isMissingObject())
            throw;
        // The row names a file that the store no longer holds: the user is told which, in plain words.
        throw StoreRefusal(QString("O arquivo \"%1\" não foi encontrado no armazenamento de arquivos.").arg(localName),
                           refusal.code);
    }
}

QString Attachments::objectOf(const QString& storedName) const
{
    // Trimmed so that spaces around a stored name do not lead to a different object.
    return QString(folder) + '/' + storedName.trimmed();
}

void Attachments::discard(const QString& storedName) const
{
    try {
        AWS_S3_DeletarArquivo(objectOf(storedName));
    } catch (const Error&) {
        // The replacement has been made, and an object that no row names does no harm.
    }
}
