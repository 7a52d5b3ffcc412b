/*
 * Finds the value of a name while a report is run. A scope is a small value: a range and a current
 * row over selected rows of one data set, linked to the scope it was opened from. Opening a data
 * set nests a new scope inside, while at(), slice() and pick() return changed copies and leave the
 * original as it was. Lookups go from the innermost scope outwards. The inputs and link tables are
 * shared by all scopes that come from the same first one.
 */
#include "platform/report/Scope.h"

#include "platform/values/Error.h"

namespace printing {

struct Scope::Shared {
    Inputs inputs;
    /// For each linked data set and column, the rows of each key, so that a detail is not searched once per master.
    std::map<std::pair<QString, QString>, QHash<QString, std::vector<int>>> links;
};

// The rows a scope covers, as indexes into the data set, so filtering and grouping need not
// rearrange the rows themselves.
struct Scope::Selection {
    QString dataSet;
    Rows rows;
    std::vector<int> indexes;
    Scope outer;
};

Scope::Scope(const Inputs& inputs) : shared(std::make_shared<Shared>(inputs)) {}

const Rows& Scope::rowsOf(const QString& dataSet) const
{
    const auto found = shared->inputs.dataSets.constFind(dataSet.toLower());
    if (found == shared->inputs.dataSets.cend())
        throw Error(QString("conjunto de dados '%1' não informado.").arg(dataSet));
    return *found;
}

Scope Scope::select(const QString& dataSet, const Rows& rows, std::vector<int> indexes) const
{
    Scope inner = *this;
    inner.selection = std::make_shared<Selection>(dataSet.toLower(), rows, std::move(indexes), *this);
    return inner.whole();
}

Scope Scope::open(const QString& dataSet) const
{
    const Rows& rows = rowsOf(dataSet);
    std::vector<int> indexes(rows.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return select(dataSet, rows, std::move(indexes));
}

Scope Scope::open(const QString& dataSet, const QString& column, const Value& key) const
{
    const Rows& rows = rowsOf(dataSet);
    const int keyColumn = rows.indexOf(column);
    // The table for a data set and column is filled at its first use only. If rows 0 and 2 hold
    // the key 7, then "7" gives {0, 2} for each master that asks.
    const auto [link, isNew] = shared->links.try_emplace({dataSet, column});
    for (int row = 0; isNew && row < rows.size(); ++row)
        link->second[rows.at(row, keyColumn).text()].push_back(row);
    // A null key selects nothing, even if the detail has rows with an empty key.
    return select(dataSet, rows, key.isNull() ? std::vector<int>() : link->second.value(key.text()));
}

Scope Scope::pick(const std::vector<int>& positions) const
{
    if (!selection)
        return *this;
    std::vector<int> indexes;
    // Positions count from the start of this scope's range, not of the selection: in a range that
    // starts at 4, position 1 is the sixth index.
    for (const int position : positions)
        indexes.push_back(selection->indexes[first + position]);
    // Selected from the outer scope, so the picked rows replace this level and do not nest under
    // it.
    return selection->outer.select(selection->dataSet, selection->rows, std::move(indexes));
}

Scope Scope::slice(int position, int length) const
{
    // The position is relative to the present range. From a first of 4, slice(2, 3) covers 6 to 8
    // and stands on 6.
    Scope part = at(position);
    part.first = part.current;
    part.count = length;
    return part;
}

Scope Scope::at(int position) const
{
    Scope moved = *this;
    moved.current = first + position;
    return moved;
}

Scope Scope::whole() const
{
    // Minus first cancels the start of the range and leads back to index 0.
    return slice(-first, selection ? int(selection->indexes.size()) : 0);
}

bool Scope::isOn(const QString& dataSet) const
{
    return selection && selection->dataSet.compare(dataSet, Qt::CaseInsensitive) == 0;
}

const Scope* Scope::outer() const
{
    return selection ? &selection->outer : nullptr;
}

Value Scope::cell(const QString& column) const
{
    const int index = selection->rows.indexOf(column);
    // With no rows there is no current index to read, so the value is Null.
    return count > 0 ? selection->rows.at(selection->indexes[current], index) : Null;
}

Value Scope::value(const QString& name) const
{
    const QString key = name.toLower();
    // The nearest data set with such a column wins, and a column hides a variable of the same
    // name. The loop ends at the first scope, which has no selection.
    for (const Scope* scope = this; scope->selection; scope = scope->outer())
        if (scope->selection->rows.has(key))
            return scope->cell(key);
    const auto variable = shared->inputs.variables.constFind(key);
    if (variable == shared->inputs.variables.cend())
        throw Error(QString("campo ou variável '%1' não encontrado.").arg(name));
    return *variable;
}

Value Scope::value(const QString& dataSet, const QString& column) const
{
    for (const Scope* scope = this; scope; scope = scope->outer())
        if (scope->isOn(dataSet))
            return scope->cell(column);
    // A data set that is not open around this scope is read at its first row.
    return rowsOf(dataSet).first()[column];
}

} // namespace printing
