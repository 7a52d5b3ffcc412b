/*
 * Turns a document that is already laid out into a PDF, JPEG files, a spreadsheet or printed
 * sheets. PDF and print both go through paintPages, which takes the pages as a list of indexes
 * from zero and fits them to the device's paper. JPEGs render one page to one file, while the
 * spreadsheet leaves the pages aside and is built from the document's lines. A progress callback
 * that throws ends the work where it stands, so JPEG files saved before that remain.
 */
#include "platform/report/exports.h"

#include "platform/sheet/Workbook.h"
#include "platform/values/files.h"

#include <QPrinter>

namespace printing {
namespace {

void paintPages(const Document& document, const QList<int>& pages, QPagedPaintDevice& device, const Progress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw Error("Não foi possível iniciar a impressão.");
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Inch).size() * resolution;
    const QSizeF page = document.pageRect().size();
    // The tighter side decides. An upright A4 page on Letter paper gives 279.4 / 297, about 0.94,
    // and shrinks; on larger paper the ratio is above 1 and the page keeps its size. The second
    // factor turns the document's units into the device's dots.
    const double fit = std::min(paper.width() / page.width(), paper.height() / page.height());
    // Paper sizes are rounded, and bar codes must not be scaled for so little.
    const double scale = (fit < 0.99 ? fit : 1) * device.logicalDpiX() / resolution;
    painter.scale(scale, scale);
    for (int done = 0; done < pages.size(); ++done) {
        if (progress)
            progress(done, int(pages.size()));
        // The device starts out on its first page, so a new one is asked for only between pages;
        // otherwise the output would open with a blank sheet.
        if (done > 0)
            device.newPage();
        document.pages[pages[done]].paint(painter);
    }
    if (!painter.end())
        throw Error("Não foi possível concluir a impressão.");
}

QList<int> allPagesOf(const Document& document)
{
    // The parentheses matter: braces would make a list of one number instead of a list with that
    // many places.
    QList<int> pages(qsizetype(document.pages.size()));
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

void saveJpegs(const Document& document, const QString& path, const Progress& progress)
{
    constexpr int dotsPerInch = 200, quality = 90;
    const QFileInfo file(path);
    const int count = int(document.pages.size());
    for (int page = 0; page < count; ++page) {
        if (progress)
            progress(page, count);
        // The complete base name keeps earlier dots, so page 2 of "a.b.jpg" goes to "a.b.2.jpg".
        const QString numbered = file.completeBaseName() + '.' + QString::number(page + 1) + '.' + file.suffix();
        const QString name = count == 1 ? path : file.dir().filePath(numbered);
        if (!document.pages[page].toImage(document.pageRect(), dotsPerInch).save(name, "JPEG", quality))
            throw Error("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(name));
    }
}

void writeCell(Sheet& sheet, int row, int column, const Cell& cell, const Line& line)
{
    CellStyle style{.size = std::round(cell.style.size) + 1,
                    .bold = cell.style.bold,
                    .color = cell.style.color,
                    .fill = line.fill,
                    .align = line.isTableRow ? cell.style.align : Qt::AlignLeft};
    // Numbers and dates with a sheet format go in as typed values, which a spreadsheet can
    // calculate with and sort; the rest goes in as the text that was printed.
    const bool keepsType = cell.format && cell.format->inSheet && cell.value.type() != Value::Type::text;
    if (keepsType)
        style.format = cell.format->inSheet;
    sheet.write(row, column, keepsType ? cell.value : Value(cell.text.text), style);
    if (line.isTableRow && cell.span > 1)
        sheet.merge({row, column, row, column + cell.span - 1});
}

void saveXlsx(const Document& document, const QString& path)
{
    Workbook workbook;
    Sheet& sheet = workbook.addSheet(document.title);
    sheet.font = "Arial";
    sheet.landscape = document.paper.orientation() == QPageLayout::Landscape;
    int row = 0;
    // The row advances for each line, even one that holds only a picture, which leaves a blank row
    // in the sheet.
    for (const Line& line : document.lines) {
        ++row;
        int column = 1;
        // The cell gets the current column, and the next one starts past its span: spans of 1, 3
        // and 1 begin in columns 1, 2 and 5. A picture takes no column.
        for (const Cell& cell : line.cells)
            if (cell.picture.shapes.empty())
                writeCell(sheet, row, std::exchange(column, column + cell.span), cell, line);
    }
    sheet.fitColumns();
    workbook.save(path);
}

} // namespace

QByteArray toPdf(const Document& document, const Progress& progress)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(document.title);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setResolution(resolution);
    writer.setPageLayout({document.paper.pageSize(), document.paper.orientation(), {}});
    // The buffer is complete only once paintPages has ended the painter. The new mark has the same
    // eight bytes as the one it replaces, so the byte offsets in the PDF's cross-reference table
    // still hold.
    paintPages(document, allPagesOf(document), writer, progress);
    // Qt cannot declare 1.7, which allows all that it writes.
    return file.buffer().replace(0, 8, "%PDF-1.7");
}

void saveAs(Export format, const Document& document, const QString& path, const Progress& progress)
{
    switch (format) {
    case Export::pdf:
    // Both formats write the same file; nothing is opened here.
    case Export::pdfAndOpen: return writeFile(path, toPdf(document, progress));
    case Export::rtf: return writeFile(path, toRtf(document, progress));
    case Export::xls: return saveXlsx(document, path);
    case Export::jpeg: return saveJpegs(document, path, progress);
    }
}

void print(const Document& document, QPrinter& printer, const Progress& progress)
{
    QList<int> chosen = allPagesOf(document);
    // Printer ranges count from 1 and the list from 0: the range 2-3 keeps the indexes 1 and 2. A
    // range beyond the last page leaves the list empty, which is refused below.
    if (const QPageRanges ranges = printer.pageRanges(); !ranges.isEmpty())
        chosen.removeIf([&](int page) { return !ranges.contains(page + 1); });
    require(!chosen.isEmpty(), "O relatório não tem as páginas escolhidas.");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);

    // A printer that makes copies itself gets the pages once. For others the whole list is
    // repeated, so two copies of pages 1 and 2 come out as 1, 2, 1, 2.
    QList<int> pages;
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy)
        pages += chosen;
    // Moves the origin to the corner of the paper, in keeping with the full page rectangle that
    // paintPages measures.
    printer.setFullPage(true);
    paintPages(document, pages, printer, progress);
}

} // namespace printing
