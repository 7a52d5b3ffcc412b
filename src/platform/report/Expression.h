#pragma once

#include "platform/report/Scope.h"
#include "platform/report/Template.h"
#include "platform/report/ValueFormat.h"

namespace printing {

/// Arithmetic on fields, totals and variables: `sum(vlPago) / count() * 100`.
class Expression {
public:
    using Code = std::function<Value(const Scope&)>;

    /// No expression, which is false and gives null.
    Expression() = default;
    Expression(const QString& source, const Place& place);
    /// That of an attribute; none when the attribute is absent.
    Expression(const Element& element, const QString& attribute);

    explicit operator bool() const { return bool(code); }
    Value operator()(const Scope& scope) const;
    /// Null, false, zero, "" and "0" do not hold.
    bool holds(const Scope& scope) const;
    QString text(const Scope& scope, const ValueFormat& format) const;

private:
    Code code;
    Place place;
};

/// A text with expressions in brackets: "Total de [nmFilial]: [sum(vlPago):money]".
class Phrase {
public:
    Phrase() = default;
    Phrase(const QString& source, const Place& place);
    Phrase(const Element& element, const QString& attribute, const QString& fallback = {});

    bool isEmpty() const { return pieces.empty(); }
    QString operator()(const Scope& scope) const;

private:
    struct Piece {
        QString literal;
        Expression expression;
        const ValueFormat* format = nullptr;
    };
    std::vector<Piece> pieces;
};

/// The format that an element's attribute "format" names.
const ValueFormat& formatOf(const Element& element);

} // namespace printing
