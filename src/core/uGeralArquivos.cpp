/*
 * Measures files, words their sizes for people and writes the text of a query to a folder for
 * inspection. The three methods work independently; only the last depends on the configuration.
 */
#include "core/uGeral.h"

namespace {

/// Where the program tells a technician what went wrong in its own files, with the paths and the system's reasons.
Q_LOGGING_CATEGORY(arquivos, "exequor.files")

} // namespace

qint64 TGeral::TamanhoDoArquivo(const QString& fileName)
{
    const QFileInfo file(fileName);
    // A folder or a missing file gives -1, which keeps 0 for a file that is empty.
    return file.isFile() ? file.size() : -1;
}

QString TGeral::FormatarTamanhoDeArquivo(qint64 bytes)
{
    // Largest unit first, so the first match is the right one. The comparison is strict: 1024
    // stays "1024 bytes", while 1536 is divided by 1024 to give 1.5 KB.
    for (const auto& [size, unit] : {std::pair{1 << 30, " GB"}, {1 << 20, " MB"}, {1 << 10, " KB"}})
        if (bytes > size)
            return Value(Decimal(bytes).dividedBy(size, 2, Rounding::halfAway)).text() + unit;
    return QString::number(bytes) + " bytes";
}

const Sql& TGeral::SalvaTextoSQL(const Sql& QRY, const QString& NomeArquivo, const QString& DiretorioAlternativo) const
{
    const QString folder =
        DiretorioAlternativo.isEmpty() ? Ini.ReadString("VORUX", "CaminhoSalvarTextoSQL") : DiretorioAlternativo;
    // No folder means that tracing is off. The query is returned either way, so the call can wrap
    // it in place.
    if (folder.isEmpty())
        return QRY;
    // QSaveFile replaces an earlier trace of the same name only at commit(), so a failed write
    // leaves that one intact.
    QSaveFile file(QDir(folder).filePath(nmSistema + '_' + NomeArquivo));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(QRY.trace().toUtf8()) < 0 || !file.commit()) {
        qCWarning(arquivos).noquote() << "Could not write the trace" << file.fileName() << ':' << file.errorString();
        throw Error("Não foi possível registrar a consulta na pasta indicada em CaminhoSalvarTextoSQL, na seção "
                    "[VORUX] das configurações. Peça ao responsável pelas estações que verifique se a pasta existe e "
                    "pode ser gravada, ou que deixe a configuração em branco.");
    }
    return QRY;
}
