/*
 * Runs external programs on a file and turns what they write into strings that a test can compare.
 * The readers go through outputOf, which reports a failed run as a test failure but still returns
 * what was written, so they carry on with partial or empty output. Pages and barcodes come from
 * plain text, word-processor lines from converted HTML, and sheets from JSON. Temporary folders
 * last only as long as the call.
 */
#include "support/readers.h"

#include <csignal>
#include <unistd.h>

QByteArray outputOf(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeout)
{
    QProcess process;
    // A group of its own, which a hang stops whole: LibreOffice's starter leaves the converter running otherwise.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
    const bool finished = process.waitForFinished(int(timeout.count()));
    // A negative pid signals the whole group that the child leads. The pid is 0 if the program
    // never started, and kill with 0 would hit the test's own group.
    if (!finished && process.processId() > 0) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
    }
    if (!finished || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QStringList pdfPages(const QString& path)
{
    QStringList pages = QString::fromUtf8(outputOf("pdftotext", {"-layout", path, "-"})).split('\f');
    // Each page ends with a form feed, so "a\fb\f" splits into "a", "b" and an empty piece, which
    // goes. Empty output still splits into one piece, so there is one to remove.
    pages.removeLast();
    return pages.replaceInStrings(QRegularExpression(" +"), " ");
}

QStringList barcodesIn(const QString& pdfPath)
{
    const QTemporaryDir folder;
    outputOf("pdftoppm", {"-r", "300", "-gray", pdfPath, folder.filePath("page")});
    QStringList arguments{"--quiet", "--nodbus"};
    // Page numbers in the picture names are padded to equal width, so order by name is page order.
    for (const QFileInfo& picture : QDir(folder.path()).entryInfoList(QDir::Files, QDir::Name))
        arguments << picture.filePath();
    return QString::fromUtf8(outputOf("zbarimg", arguments)).split('\n', Qt::SkipEmptyParts);
}

QStringList rtfLines(const QString& path)
{
    // LibreOffice, as a word processor reads it: it decodes every \\uN escape with the letter after it. Each run
    // has a profile of its own, so that runs side by side do not share one.
    const QTemporaryDir folder;
    outputOf("soffice",
             {"-env:UserInstallation=" + QUrl::fromLocalFile(folder.filePath("profile")).toString(), "--headless",
              "--norestore", "--convert-to", "html:HTML (StarWriter):UTF8", "--outdir", folder.path(), path});
    QFile converted(folder.filePath(QFileInfo(path).completeBaseName() + ".html"));
    if (!converted.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "soffice wrote no HTML for " << path.toStdString();
    QString html = QString::fromUtf8(converted.readAll());
    html = html.mid(html.indexOf("<body"));

    const auto plain = [](QString text) {
        text.replace(QRegularExpression("<br/?>"), " ").remove(QRegularExpression("<[^>]*>"));
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&nbsp;", " ");
        // The ampersand comes last: decoded first, "&amp;lt;" would end as "<" instead of the
        // literal "&lt;".
        return text.replace("&amp;", "&").simplified();
    };
    QStringList lines;
    // A row is matched whole, so paragraphs inside its cells are not listed again as lines of
    // their own.
    static const QRegularExpression block(R"(<tr[^>]*>(.*?)</tr>|<p[^>]*>(.*?)</p>)",
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(R"(<td([^>]*)>(.*?)</td>)", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression span(R"re(colspan="(\d+)")re");
    for (const QRegularExpressionMatch& found : block.globalMatch(html)) {
        if (!found.captured(0).startsWith("<tr")) {
            if (const QString line = plain(found.captured(2)); !line.isEmpty())
                lines << line;
            continue;
        }
        QStringList cells;
        // A cell merged over columns keeps the place of those it covers, so a total stays under its column.
        for (const QRegularExpressionMatch& column : cell.globalMatch(found.captured(1))) {
            cells << plain(column.captured(2));
            // With colspan="3" the text is followed by two empty cells; without a colspan the
            // number is 0 and none is added.
            for (int covered = span.match(column.captured(1)).captured(1).toInt(); covered > 1; --covered)
                cells << QString();
        }
        lines << cells.join('|');
    }
    return lines;
}

QString ReadSheet::row(int number) const
{
    QStringList values;
    for (char column = 'A'; column <= 'Z'; ++column)
        values << cells.value(column + QString::number(number)).value;
    // Empty cells inside the row keep their bars, trailing ones go: values in A and C alone give
    // "x||y".
    return values.join('|').remove(QRegularExpression(R"(\|+$)"));
}

ReadSheet readSheet(const QString& path, int index)
{
    const QString script = qEnvironmentVariable("EXEQUOR_SOURCE") + "/tests/support/read_sheet.py";
    // Output that is not JSON gives a null document, and so a sheet without name or cells.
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
