#include "core/uGeral.h"

qint64 TGeral::TamanhoDoArquivo(const QString& fileName)
{
    const QFileInfo file(fileName);
    return file.isFile() ? file.size() : -1;
}

QString TGeral::FormatarTamanhoDeArquivo(qint64 bytes)
{
    for (const auto& [size, unit] : {std::pair{1 << 30, " GB"}, {1 << 20, " MB"}, {1 << 10, " KB"}})
        if (bytes > size)
            return Value(Decimal(bytes).dividedBy(size, 2, Rounding::halfAway)).text() + unit;
    return QString::number(bytes) + " bytes";
}

const Sql& TGeral::SalvaTextoSQL(const Sql& QRY, const QString& NomeArquivo, const QString& DiretorioAlternativo) const
{
    const QString folder =
        DiretorioAlternativo.isEmpty() ? Ini.ReadString("VORUX", "CaminhoSalvarTextoSQL") : DiretorioAlternativo;
    if (folder.isEmpty())
        return QRY;
    QSaveFile file(QDir(folder).filePath(nmSistema + '_' + NomeArquivo));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(QRY.trace().toUtf8()) < 0 || !file.commit())
        throw Error(QString("Não foi possível gravar %1: %2").arg(file.fileName(), file.errorString()));
    return QRY;
}
