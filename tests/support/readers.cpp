#include "support/readers.h"

namespace {

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

QStringList pdfPages(const QString& path)
{
    QStringList pages = QString::fromUtf8(outputOf("pdftotext", {"-layout", path, "-"})).split('\f');
    pages.removeLast();
    return pages.replaceInStrings(QRegularExpression(" +"), " ");
}

QStringList barcodesIn(const QString& pdfPath)
{
    const QTemporaryDir folder;
    outputOf("pdftoppm", {"-r", "300", "-gray", pdfPath, folder.filePath("page")});
    QStringList arguments{"--quiet", "--nodbus"};
    for (const QFileInfo& picture : QDir(folder.path()).entryInfoList(QDir::Files, QDir::Name))
        arguments << picture.filePath();
    return QString::fromUtf8(outputOf("zbarimg", arguments)).split('\n', Qt::SkipEmptyParts);
}

QStringList rtfLines(const QString& path)
{
    const QString html = QString::fromUtf8(outputOf("pandoc", {"--from", "rtf", "--to", "html", path}));
    const auto plain = [](QString text) {
        text.remove(QRegularExpression("<[^>]*>"));
        return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&").trimmed();
    };
    QStringList lines;
    static const QRegularExpression block(R"(<tr[^>]*>(.*?)</tr>|<p>(.*?)</p>)",
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(R"(<td[^>]*>(.*?)</td>|<td[^>]*/>)",
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& found : block.globalMatch(html)) {
        if (found.capturedLength(2) > 0 || found.captured(1).isEmpty()) {
            lines << plain(found.captured(2));
            continue;
        }
        QStringList cells;
        for (const QRegularExpressionMatch& column : cell.globalMatch(found.captured(1)))
            cells << plain(column.captured(1));
        lines << cells.join('|');
    }
    return lines;
}

QString ReadSheet::row(int number) const
{
    QStringList values;
    for (char column = 'A'; column <= 'Z'; ++column)
        values << cells.value(column + QString::number(number)).value;
    return values.join('|').remove(QRegularExpression(R"(\|+$)"));
}

ReadSheet readSheet(const QString& path, int index)
{
    const QString script = qEnvironmentVariable("EXEQUOR_SOURCE") + "/tests/support/read_sheet.py";
    const auto json = QJsonDocument::fromJson(outputOf("/usr/bin/python3", {script, path, QString::number(index)}));
    ReadSheet sheet{json["name"].toString(), {}, json["merged"].toVariant().toStringList()};
    const QJsonObject cells = json["cells"].toObject();
    for (const QString& name : cells.keys()) {
        const QJsonValue cell = cells[name];
        sheet.cells[name] = {cell["type"].toString(),   cell["value"].toString(), cell["formula"].toString(),
                             cell["format"].toString(), cell["font"].toString(),  cell["fill"].toString(),
                             cell["bold"].toBool()};
    }
    return sheet;
}
