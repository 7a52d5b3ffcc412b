/*
 * Turns the sheets held in memory into an .xlsx file through libxlsxwriter. Workbook collects the
 * sheets; save creates the library's book and passes each sheet through a SheetWriter, and open
 * saves into a temporary folder before handing the file to the desktop. A SheetWriter sets up the
 * page, the column widths and the merged ranges before the cells. Widths and merged ranges count
 * rows and columns from 1, while the library and the loops over the cells count from 0. Error
 * codes that pass through check become an Error, which abandons the book unsaved.
 */
#include "platform/sheet/Workbook.h"

#include "platform/values/Error.h"
#include "platform/values/texts.h"

#include <xlsxwriter.h>

namespace {

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw Error(QString("Não foi possível gravar a planilha: %1").arg(lxw_strerror(error)));
}

/// Days since the spreadsheets' epoch, which holds from March 1900 on.
double serialOf(QDate date, QTime time)
{
    // The whole part is the day and the fraction the time: 01/03/1900 at 12:00 gives 61.5.
    return double(QDate(1899, 12, 30).daysTo(date)) + time.msecsSinceStartOfDay() / 86'400'000.0;
}

// Earlier dates fail this test and end up as text in writeCell. The type is tested first because
// date() raises for a number.
bool isDate(const Value& value)
{
    const bool isMoment = value.type() == Value::Type::date || value.type() == Value::Type::dateTime;
    return isMoment && value.date() >= QDate(1900, 3, 1);
}

} // namespace

class SheetWriter {
public:
    SheetWriter(lxw_workbook* book, const Sheet& sheet)
        : book(book), sheet(sheet), page(workbook_add_worksheet(book, sheet.name.toUtf8().constData()))
    {
        // The library returns no page for a name it refuses, such as one already used in the book.
        if (!page)
            throw Error(QString("'%1' não serve como nome de planilha.").arg(sheet.name));
    }

    void write()
    {
        constexpr int a4 = 9;
        worksheet_set_paper(page, a4);
        // One page wide; the 0 lets the height take as many pages as needed.
        worksheet_fit_to_pages(page, 1, 0);
        if (sheet.landscape)
            worksheet_set_landscape(page);
        // The default format gives cells that are never written the sheet's font and size too.
        for (const auto& [column, width] : sheet.widths)
            check(worksheet_set_column(page, column - 1, column - 1, width, formatFor({})));
        // Merging writes an empty text into the first cell, so it has to come before the loop
        // below, which puts the real value there.
        for (const CellRange& range : sheet.merged)
            check(worksheet_merge_range(page, range.firstRow - 1, range.firstColumn - 1, range.lastRow - 1,
                                        range.lastColumn - 1, "", formatFor({})));
        // Rows must go in ascending order: in constant-memory mode the library flushes a row once
        // a later one begins. A negative style marks a cell to leave alone, and it could not index
        // the formats either.
        for (lxw_row_t row = 0; row < sheet.rows.size(); ++row)
            for (lxw_col_t column = 0; column < sheet.rows[row].size(); ++column)
                if (const Sheet::Cell& cell = sheet.rows[row][column]; cell.style >= 0)
                    check(writeCell(row, column, cell));
    }

private:
    // The values index the inner array of `formats`, whose size must follow their number.
    enum Kind { other, day, moment };

    // A formula takes precedence over the cell's value. What is neither a formula, a number nor a
    // date goes out as text, so flags become "Sim" or "Não".
    lxw_error writeCell(lxw_row_t row, lxw_col_t column, const Sheet::Cell& cell)
    {
        if (cell.formula >= 0) {
            // The computed value is stored beside the formula, for programs that show the file
            // without recalculating it.
            const Formula& formula = sheet.formulas[cell.formula];
            return worksheet_write_formula_num(page, row, column, formula.text().toUtf8().constData(),
                                               formatOf(cell, other), formula.valueIn(sheet).toDouble());
        }
        const Value& value = cell.value;
        if (value.isNumber())
            return worksheet_write_number(page, row, column, value.decimal().toDouble(), formatOf(cell, other));
        if (isDate(value)) {
            // A plain date takes midnight directly, since its time() comes from startOfDay, which
            // is 01:00 on a day whose midnight was skipped by summer time.
            const QTime time = value.type() == Value::Type::date ? QTime(0, 0) : value.time();
            return worksheet_write_number(page, row, column, serialOf(value.date(), time),
                                          formatOf(cell, time == QTime(0, 0) ? day : moment));
        }
        // The library refuses longer texts, and check would then end the whole save.
        constexpr int longestText = 32'767;
        return worksheet_write_string(
            page, row, column, firstCharacters(value.text(), longestText).toUtf8().constData(), formatOf(cell, other));
    }

    /// A date whose style has no format is given one.
    lxw_format* formatOf(const Sheet::Cell& cell, Kind kind)
    {
        // A reference to the slot, so that the assignment below fills the cache. One style may
        // need up to three formats, as the same style can serve a number, a day and a moment.
        lxw_format*& format = formats[cell.style][kind];
        if (!format) {
            // A copy, because the sheet's own style must stay without a format for its other
            // cells.
            CellStyle style = sheet.styles[cell.style];
            if (style.format.isEmpty() && kind != other)
                style.format = kind == day ? SheetFormat::date : SheetFormat::dateTime;
            format = formatFor(style);
        }
        return format;
    }

    // Each call adds another format to the book, so cells go through formatOf, which reuses them.
    // Unset alignment and size fall back to the sheet's.
    lxw_format* formatFor(const CellStyle& style)
    {
        // The mask drops the alpha byte, so opaque black gives 0, which colorOf must replace.
        const auto rgb = [](const QColor& color) { return color.isValid() ? int(color.rgb() & 0xffffff) : -1; };
        const Qt::Alignment align = style.align ? style.align : sheet.align;
        // To the library, 0 is no colour.
        const auto colorOf = [&](const QColor& color) { return rgb(color) ? rgb(color) : int(LXW_COLOR_BLACK); };
        lxw_format* format = workbook_add_format(book);
        format_set_font_name(format, sheet.font.toUtf8().constData());
        format_set_font_size(format, style.size > 0 ? style.size : sheet.fontSize);
        if (style.bold)
            format_set_bold(format);
        if (style.color.isValid())
            format_set_font_color(format, colorOf(style.color));
        if (style.fill.isValid())
            format_set_bg_color(format, colorOf(style.fill));
        if (!style.format.isEmpty())
            format_set_num_format(format, style.format.toUtf8().constData());
        // With no alignment at all, the spreadsheet program's own rule stands. Right is tested
        // before centre, and any other flag means left.
        if (align)
            format_set_align(format, align & Qt::AlignRight     ? LXW_ALIGN_RIGHT
                                     : align & Qt::AlignHCenter ? LXW_ALIGN_CENTER
                                                                : LXW_ALIGN_LEFT);
        if (style.wrap)
            format_set_text_wrap(format);
        return format;
    }

    // The book owns the page and the formats; the writer frees none of them.
    lxw_workbook* book;
    const Sheet& sheet;
    lxw_worksheet* page;
    // Starts with null pointers, one row per style. It must stay declared after `sheet`, which its
    // initializer reads.
    std::vector<std::array<lxw_format*, 3>> formats{sheet.styles.size()};
};

Sheet& Workbook::addSheet(const QString& name)
{
    // Quotes and angle brackets are barred as well because open uses the first sheet's name as a
    // file name.
    static const QRegularExpression barred(R"([\[\]:*?/\\'"<>|])");
    // "Notas: 01/2024" becomes "Notas 01 2024". The last trim removes a space that the cut may
    // leave at the end.
    const QString tab = firstCharacters(QString(name).replace(barred, " ").simplified(), LXW_SHEETNAME_MAX).trimmed();
    return sheets.emplace_back(tab.isEmpty() ? QString("Planilha %1").arg(sheets.size() + 1) : tab);
}

void Workbook::save(const QString& path) const
{
    // Streaming each row as it is written is quicker and needs no memory, but cannot go back to merge cells.
    lxw_workbook_options options{.constant_memory = std::ranges::none_of(sheets, &Sheet::hasMergedCells)};
    // Frees the book when a sheet raises halfway.
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> book(
        workbook_new_opt(QFile::encodeName(path).constData(), &options), lxw_workbook_free);
    for (const Sheet& sheet : sheets)
        SheetWriter(book.get(), sheet).write();
    // Closing writes the file and frees the book even when it fails, so the pointer must be
    // released first or it would be freed twice.
    check(workbook_close(book.release()));
}

void Workbook::open() const
{
    QTemporaryDir folder;
    // The spreadsheet program may still have the file open when ours ends.
    folder.setAutoRemove(false);
    if (!folder.isValid())
        throw Error("Não foi possível criar a pasta da planilha: " + folder.errorString());
    // With no sheet at all, at() throws before anything is saved.
    const QString path = folder.filePath(sheets.at(0).name + ".xlsx");
    save(path);
    require(QDesktopServices::openUrl(QUrl::fromLocalFile(path)),
            "Nenhum programa abriu a planilha. Ela foi gravada em:\r" + QDir::toNativeSeparators(path),
            Refusal::information);
}
