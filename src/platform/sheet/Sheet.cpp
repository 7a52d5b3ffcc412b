/*
 * Holds a worksheet in memory: cells with values or formulas, their styles, and column widths
 * fitted to the content. A formula carries its text for the file together with a function that
 * computes its value from the sheet, and the two are built side by side so that they agree. Values
 * are computed when asked for, so a formula may be made before the cells it covers are written.
 * Widths are a snapshot, to be fitted after the last write.
 */
#include "platform/sheet/Sheet.h"

#include "platform/values/Error.h"
#include "platform/values/formats.h"

#include <set>

namespace {

QString cellName(int row, int column)
{
    QString letters;
    // The letters have no zero, hence the subtraction of 1 in both places: 26 gives Z, 27 gives AA
    // and 28 gives AB.
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar('A' + (column - 1) % 26));
    return letters + QString::number(row);
}

/// In characters of the spreadsheet's standard font.
double widthOf(const Value& value, const CellStyle& style, double fontSize)
{
    const bool hasPlaces = value.isNumber() && style.format.contains("0.0");
    double longest = 0;
    for (const QString& line : (hasPlaces ? formatReais(value.decimal()) : value.text()).split('\n')) {
        const auto capitals = std::ranges::count_if(line, [](QChar letter) { return letter.isUpper(); });
        longest = std::max(longest, double(line.size()) + 0.3 * double(capitals));
    }
    // Sizes are relative to 10, bold adds a tenth and 2 is a fixed margin. "Total" in bold at size
    // 11 counts 5.3 with its capital, and comes to about 8.4.
    return longest * (style.size > 0 ? style.size : fontSize) / 10 * (style.bold ? 1.1 : 1) + 2;
}

} // namespace

Formula Formula::over(CellRange range, const QString& call, Decimal (*term)(Decimal))
{
    if (range.firstRow < 1 || range.lastRow < range.firstRow)
        return {"0", [](const Sheet&) { return Decimal(); }};
    return {call.arg(cellName(range.firstRow, range.firstColumn) + ':' + cellName(range.lastRow, range.lastColumn)),
            [range, term](const Sheet& sheet) {
                Decimal total;
                for (int row = range.firstRow; row <= range.lastRow; ++row)
                    for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                        if (const Value value = sheet.valueAt(row, column); value.isNumber())
                            total += term(value.decimal());
                return total;
            }};
}

Formula Formula::sum(CellRange range)
{
    return over(range, "SUM(%1)", [](Decimal number) { return number; });
}

Formula Formula::sum(const std::vector<CellRange>& ranges)
{
    if (ranges.empty())
        return {"0", [](const Sheet&) { return Decimal(); }};
    QStringList parts;
    std::vector<Formula> terms;
    for (const CellRange& range : ranges) {
        const QString first = cellName(range.firstRow, range.firstColumn);
        const QString last = cellName(range.lastRow, range.lastColumn);
        // A range of one cell is written as B12, not B12:B12.
        parts << (first == last ? first : first + ':' + last);
        terms.push_back(sum(range));
    }
    return {"SUM(" + parts.join(',') + ')', [terms](const Sheet& sheet) {
                Decimal total;
                for (const Formula& term : terms)
                    total += term.valueIn(sheet);
                return total;
            }};
}

Formula Formula::sumOfPositives(CellRange range)
{
    return over(range, R"(SUMIF(%1,">0"))", [](Decimal number) { return std::max(number, Decimal()); });
}

Formula Formula::count(CellRange range)
{
    return over(range, "COUNT(%1)", [](Decimal) { return Decimal(1); });
}

Formula Formula::operator/(int divisor) const
{
    return {source + '/' + QString::number(divisor), [dividend = compute, divisor](const Sheet& sheet) {
                // The computed value is rounded to the places a Decimal keeps, with halves away
                // from zero.
                return dividend(sheet).dividedBy(divisor, Decimal::places, Rounding::halfAway);
            }};
}

void Sheet::write(int row, int column, const CellContent& content, const CellStyle& style)
{
    if (row < 1 || column < 1)
        throw Error(QString("A planilha não tem a linha %1, coluna %2.").arg(row).arg(column));
    rows.resize(std::max(rows.size(), size_t(row)));
    std::vector<Cell>& cells = rows[row - 1];
    // Rows tend to be as long as the one above, so its length is reserved to spare the regrowth
    // cell by cell.
    if (cells.empty() && row > 1)
        cells.reserve(rows[row - 2].size());
    cells.resize(std::max(cells.size(), size_t(column)));
    if (const auto* value = std::get_if<Value>(&content)) {
        cells[column - 1] = {style.format == QLatin1String(SheetFormat::text) ? value->text() : *value, placeOf(style)};
    } else {
        // The formula's place is the size of the list before it is appended, so this line must
        // come first.
        cells[column - 1] = {Null, placeOf(style), int(formulas.size())};
        formulas.push_back(std::get<Formula>(content));
    }
}

int Sheet::placeOf(const CellStyle& style)
{
    // Searched from the end, where the latest new styles are. A match on the last of 3 styles
    // gives 3 - 0 - 1 = 2, its index from the front.
    const auto known = std::find(styles.rbegin(), styles.rend(), style);
    if (known != styles.rend())
        return int(styles.rend() - known) - 1;
    styles.push_back(style);
    return int(styles.size()) - 1;
}

Value Sheet::valueAt(int row, int column) const
{
    if (row < 1 || row > std::ssize(rows) || column < 1 || column > std::ssize(rows[row - 1]))
        return Null;
    const Cell& cell = rows[row - 1][column - 1];
    // A formula is computed anew on each call and reads its cells through this same method, so
    // formulas can build on others. Its range must not reach its own cell, directly or through
    // another formula, or the calls would never end.
    return cell.formula >= 0 ? formulas[cell.formula].valueIn(*this) : cell.value;
}

void Sheet::fitColumns()
{
    constexpr double widest = 80;
    std::set<std::pair<int, int>> spanning;
    for (const CellRange& range : merged)
        spanning.emplace(range.firstRow, range.firstColumn);
    // Widths set by hand are dropped too. Starting from nothing also keeps each width at or below
    // the widest, which the clamp needs, as its lower bound may not exceed the upper.
    widths.clear();
    for (int row = 1; row <= std::ssize(rows); ++row) {
        const std::vector<Cell>& cells = rows[row - 1];
        const bool isAlone = std::ranges::count_if(cells, [](const Cell& cell) { return cell.style >= 0; }) == 1;
        for (int column = 1; column <= std::ssize(cells); ++column) {
            // Skips the gaps that were never written and the first cells of merged ranges, whose
            // text has more than one column to spread over.
            if (cells[column - 1].style < 0 || spanning.contains({row, column}))
                continue;
            // The width so far is the lower bound, so a column only grows, up to 80. A lone cell
            // with a fill does count.
            if (const CellStyle& style = styles[cells[column - 1].style]; !isAlone || style.fill.isValid())
                widths[column] = std::clamp(widthOf(valueAt(row, column), style, fontSize), widths[column], widest);
        }
    }
}
