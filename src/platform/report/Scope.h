#pragma once

#include "platform/db/Rows.h"

namespace printing {

/// What the program hands to a template, by lower-case name.
struct Inputs {
    QHash<QString, Rows> dataSets;
    QHash<QString, Value> variables;
};

/// What names mean at a point of a template: a range of rows that totals run over, the current row among
/// them, the scopes around it, and last the variables. Copies are cheap.
class Scope {
public:
    explicit Scope(const Inputs& inputs);

    /// All the rows of a data set, inside this scope.
    Scope open(const QString& dataSet) const;
    /// Only those whose column holds the key.
    Scope open(const QString& dataSet, const QString& column, const Value& key) const;
    /// These rows of the range, in this order.
    Scope pick(const std::vector<int>& positions) const;
    /// A part of the range, at its first row.
    Scope slice(int position, int count) const;
    /// The same range, at another row.
    Scope at(int position) const;
    /// The range before it was sliced.
    Scope whole() const;

    int size() const { return count; }
    /// The place of the current row in the range, from 0.
    int position() const { return current - first; }
    bool isOn(const QString& dataSet) const;
    bool operator==(const Scope&) const = default;

    Value value(const QString& name) const;
    /// In the current row of that data set; in its first, when the template is not going through it.
    Value value(const QString& dataSet, const QString& column) const;

private:
    struct Shared;
    struct Selection;

    Scope select(const QString& dataSet, const Rows& rows, std::vector<int> indexes) const;
    const Rows& rowsOf(const QString& dataSet) const;
    const Scope* outer() const;
    Value cell(const QString& column) const;

    std::shared_ptr<Shared> shared;
    std::shared_ptr<const Selection> selection;
    int first = 0, count = 0, current = 0;
};

} // namespace printing
