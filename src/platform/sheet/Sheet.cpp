#include "platform/sheet/Sheet.h"

#include "platform/values/Error.h"
#include "platform/values/formats.h"

#include <set>

namespace {

QString cellName(int row, int column)
{
    QString letters;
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
                return dividend(sheet).dividedBy(divisor, Decimal::places, Rounding::halfAway);
            }};
}

void Sheet::write(int row, int column, const CellContent& content, const CellStyle& style)
{
    if (row < 1 || column < 1)
        throw Error(QString("A planilha não tem a linha %1, coluna %2.").arg(row).arg(column));
    Cell cell{content, style};
    if (auto* value = std::get_if<Value>(&cell.content); value && style.format == SheetFormat::text)
        *value = value->text();
    rows[row].insert_or_assign(column, std::move(cell));
}

Value Sheet::valueAt(int row, int column) const
{
    const auto cells = rows.find(row);
    if (cells == rows.end() || !cells->second.contains(column))
        return Null;
    const CellContent& content = cells->second.at(column).content;
    const auto* formula = std::get_if<Formula>(&content);
    return formula ? formula->valueIn(*this) : std::get<Value>(content);
}

void Sheet::fitColumns()
{
    constexpr double widest = 80;
    std::set<std::pair<int, int>> spanning;
    for (const CellRange& range : merged)
        spanning.emplace(range.firstRow, range.firstColumn);
    widths.clear();
    for (const auto& [row, cells] : rows)
        for (const auto& [column, cell] : cells)
            if ((cells.size() > 1 || cell.style.fill.isValid()) && !spanning.contains({row, column}))
                widths[column] =
                    std::clamp(widthOf(valueAt(row, column), cell.style, fontSize), widths[column], widest);
}
