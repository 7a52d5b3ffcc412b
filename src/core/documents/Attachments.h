#pragma once

#include "platform/widgets/events.h"

/// A file that the user has chosen, and what its row is to hold.
struct Attachment {
    QString localFile;
    /// "Certidao_de_obito.pdf"
    QString name;
    /// "250305101530250-Certidao_de_obito.pdf"
    QString storedName;
    /// "1,5 KB"
    QString size;
};

/// The files of one kind of record: a folder of the object store. The rows that list them are the caller's,
/// written by a handler inside a transaction. Adding and replacing leave no row without its file; a removal does
/// when the commit that follows the file's deletion fails.
///
///     const Attachment file = Anexos::OS.prepare(path);
///     Anexos::OS.attach(file, [&] { insertRow(file.storedName, file.size); }, "Erro ao anexar arquivo.");
///
/// Whatever fails raises: a missing setting a Refusal, which a form lets through so that the user reads it, and
/// the rest an Error. When the store says no, its text is `whenRefused`, if that is given, followed by the reason.
class Attachments {
public:
    constexpr explicit Attachments(const char* folder, const char* stamp = "yyMMddHHmmsszzz")
        : folder(folder), stamp(stamp)
    {
    }

    /// Names the file after the server's time. Nothing is sent yet.
    Attachment prepare(const QString& localFile) const;
    /// The stored name without its stamp.
    QString nameOf(const QString& storedName) const;

    /// For a file whose row is written later.
    void upload(const Attachment& file, const QString& whenRefused = {}) const;
    void attach(const Attachment& file, const Handler& insertRow, const QString& whenRefused = {}) const;
    /// For a folder that many records share, where the stamp alone keeps apart two files of one name: the row goes
    /// first, under a unique index on its stored name, and while `taken` says that the name is another row's the
    /// stamp moves on by a second. The file is stored next, and only then is the row committed. Gives the file as
    /// it was stored.
    ///
    ///     Anexos::Protocolos.attachRowFirst(path, insertRow, [](const QString& name) { return rowExists(name); });
    Attachment attachRowFirst(const QString& localFile, const std::function<void(const Attachment&)>& insertRow,
                              const std::function<bool(const QString& storedName)>& taken,
                              const QString& whenRefused = {}) const;
    /// The old file goes only once the swap is committed.
    void replace(const QString& oldStoredName, const Attachment& file, const Handler& swapRows,
                 const QString& whenRefused = {}) const;
    /// The file stays when the row cannot go, and the row when the file cannot. The file is deleted before the row's
    /// deletion is committed, so a commit that fails leaves the row without it. No transaction should be open: its
    /// rollback would not bring the file back.
    void remove(const QString& storedName, const Handler& deleteRow, const QString& whenRefused = {}) const;
    /// Deletes a file that no row names any more, and minds no failure.
    void discard(const QString& storedName) const;

    /// A stored name that begins with "http" is a web address, and these two fetch it from there.
    QByteArray read(const QString& storedName) const;
    /// Only the last path element of `localName` is used.
    void download(const QString& storedName, const QString& localFolder, const QString& localName) const;

private:
    QString objectOf(const QString& storedName) const;

    const char* folder;
    const char* stamp;
};

/// The group's other systems read these folders too.
namespace Anexos {
inline constexpr Attachments Servicos("adm-servicos");
inline constexpr Attachments Componentes("exequor-componentes");
inline constexpr Attachments OS("exequor-os");
inline constexpr Attachments Sinistros("arquivos-documentos");
inline constexpr Attachments Vendas("exequor-venda");
inline constexpr Attachments Dispensas("financeiro-dispensas");
inline constexpr Attachments Protocolos("protocolo", "yyMMddHHmmss");
} // namespace Anexos
