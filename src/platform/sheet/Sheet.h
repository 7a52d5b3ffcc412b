#pragma once

#include "platform/values/Value.h"

/// Number formats, in the notation of the file. The user's spreadsheet shows them with the local separators.
namespace SheetFormat {
inline constexpr auto money = R"("R$" #,##0.00)";
inline constexpr auto date = "dd/mm/yyyy";
inline constexpr auto dateTime = "dd/mm/yyyy hh:mm";
/// Whatever the cell is given, it holds its text.
inline constexpr auto text = "@";
} // namespace SheetFormat

/// What is left out is as the sheet has it.
struct CellStyle {
    double size = 0;
    bool bold = false;
    QColor color;
    QColor fill;
    QString format;
    Qt::Alignment align;
    bool wrap = false;

    bool operator==(const CellStyle&) const = default;
};

/// Rows and columns count from 1.
struct CellRange {
    int firstRow, firstColumn, lastRow, lastColumn;

    static CellRange column(int column, int firstRow, int lastRow) { return {firstRow, column, lastRow, column}; }
};

class Sheet;

/// A formula that also knows its value, so that the file is right in a viewer that computes nothing.
/// It is built only from these pieces: no text can turn into one.
class Formula {
public:
    /// Over no rows, each of these is 0.
    static Formula sum(CellRange range);
    /// SUM(B5:B8,B12,B20): for totals of totals, which are scattered down a column.
    static Formula sum(const std::vector<CellRange>& ranges);
    static Formula sumOfPositives(CellRange range);
    static Formula count(CellRange range);

    Formula operator/(int divisor) const;

    /// Without the "=".
    const QString& text() const { return source; }
    Decimal valueIn(const Sheet& sheet) const { return compute(sheet); }

private:
    Formula(QString source, std::function<Decimal(const Sheet&)> compute)
        : source(std::move(source)), compute(std::move(compute))
    {
    }
    static Formula over(CellRange range, const QString& call, Decimal (*term)(Decimal));

    QString source;
    std::function<Decimal(const Sheet&)> compute;
};

/// The type of a value is the type of its cell.
using CellContent = std::variant<Value, Formula>;

/// A worksheet on A4 paper. Rows and columns count from 1.
class Sheet {
public:
    explicit Sheet(QString name) : name(std::move(name)) {}

    void write(int row, int column, const CellContent& content, const CellStyle& style = {});
    /// The range shows its first cell.
    void merge(CellRange range) { merged.push_back(range); }
    bool hasMergedCells() const { return !merged.empty(); }
    /// In characters.
    void setWidth(int column, double width) { widths[column] = width; }
    /// Gives each column the width of what it holds now. Titles, being alone on their rows, do not count.
    void fitColumns();

    /// What a cell shows; null when it is empty.
    Value valueAt(int row, int column) const;

    QString name;
    QString font = "Calibri";
    double fontSize = 11;
    Qt::Alignment align;
    bool landscape = false;

private:
    friend class SheetWriter;

    /// A large sheet has very many cells but few styles and formulas, so a cell holds only their places.
    struct Cell {
        Value value;
        /// -1 in a cell that was never written.
        int style = -1;
        int formula = -1;
    };

    int placeOf(const CellStyle& style);

    std::vector<std::vector<Cell>> rows;
    std::vector<CellStyle> styles;
    std::vector<Formula> formulas;
    std::map<int, double> widths;
    std::vector<CellRange> merged;
};
