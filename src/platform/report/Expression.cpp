/*
 * Compiles the source of an expression once into nested closures, and runs those against a Scope
 * whenever a value is needed. Parser splits the source into tokens and descends from the loosest
 * operators to single operands, building an Expression::Code on the way. Totals collect their
 * values row by row through valuesOver and then reduce them. Phrase cuts a text into literals and
 * bracketed expressions, and joins their results when it is called. Parsing and evaluation both
 * run inside the blame of the Place that was given.
 */
#include "platform/report/Expression.h"

namespace printing {
namespace {

using Code = Expression::Code;
using Values = std::vector<Value>;

// Numbers and flags decide through flag(), other values by their trimmed text: the text " 0 " is
// false, but the text "0.0" is true.
bool isTrue(const Value& value)
{
    if (value.isNumber() || value.type() == Value::Type::flag)
        return value.flag();
    const QString text = value.text().trimmed();
    return !text.isEmpty() && text != "0";
}

/// A share of nothing is left blank.
Value quotient(Decimal dividend, Decimal divisor)
{
    return divisor == 0 ? Null : dividend.dividedBy(divisor, Decimal::places, Rounding::halfAway);
}

Decimal sumOf(const Values& values)
{
    Decimal sum;
    for (const Value& value : values)
        sum += value.decimal();
    return sum;
}

/// Tells values apart more finely than their texts do.
QString identity(const Value& value)
{
    return value.type() == Value::Type::dateTime ? value.dateTime().toString(Qt::ISODateWithMs) : value.text();
}

Value distinctCount(const Values& values)
{
    QSet<QString> seen;
    for (const Value& value : values)
        seen << identity(value);
    return seen.size();
}

bool isBefore(const Value& a, const Value& b)
{
    return Value::compare(a, b) < 0;
}

using Operator = Value (*)(const Value&, const Value&);

/// From the loosest binding to the tightest.
const std::vector<QHash<QString, Operator>> operators{
    {{"or", [](auto& a, auto& b) -> Value { return isTrue(a) || isTrue(b); }}},
    {{"and", [](auto& a, auto& b) -> Value { return isTrue(a) && isTrue(b); }}},
    {{"=", [](auto& a, auto& b) -> Value { return Value::compare(a, b) == 0; }},
     {"!=", [](auto& a, auto& b) -> Value { return Value::compare(a, b) != 0; }},
     {"<", [](auto& a, auto& b) -> Value { return isBefore(a, b); }},
     {">", [](auto& a, auto& b) -> Value { return isBefore(b, a); }},
     {"<=", [](auto& a, auto& b) -> Value { return !isBefore(b, a); }},
     {">=", [](auto& a, auto& b) -> Value { return !isBefore(a, b); }}},
    {{"+", [](auto& a, auto& b) -> Value { return a.decimal() + b.decimal(); }},
     {"-", [](auto& a, auto& b) -> Value { return a.decimal() - b.decimal(); }}},
    {{"*", [](auto& a, auto& b) -> Value { return a.decimal() * b.decimal(); }},
     {"/", [](auto& a, auto& b) -> Value { return quotient(a.decimal(), b.decimal()); }}},
};
// The index of the comparisons in the list above. "not" parses its operand from this level, so
// "not a = b" negates the comparison, while "not a and b" negates a alone. Adding a looser level
// means raising this number too.
constexpr size_t comparisonLevel = 2;

using Function = Value (*)(const Values&);

/// By name and number of arguments.
const QHash<std::pair<QString, size_t>, Function> functions{
    {{"if", 3}, [](auto& v) { return isTrue(v[0]) ? v[1] : v[2]; }},
    {{"coalesce", 2}, [](auto& v) { return v[0].text().trimmed().isEmpty() ? v[1] : v[0]; }},
    {{"upper", 1}, [](auto& v) -> Value { return v[0].text().toUpper(); }},
    {{"abs", 1}, [](auto& v) -> Value { return v[0].decimal().abs(); }},
    {{"round", 2}, [](auto& v) -> Value { return v[0].decimal().rounded(v[1].integer(), Rounding::halfAway); }},
};

/// Each is given the values of the range that are not null.
const QHash<QString, Function> totals{
    {"sum", [](auto& v) -> Value { return sumOf(v); }},
    {"count", [](auto& v) -> Value { return qint64(v.size()); }},
    {"distinct", distinctCount},
    {"avg", [](auto& v) { return quotient(sumOf(v), v.size()); }},
    {"min", [](auto& v) { return v.empty() ? Null : std::ranges::min(v, isBefore); }},
    {"max", [](auto& v) { return v.empty() ? Null : std::ranges::max(v, isBefore); }},
};

/// With a parent's key, only the first row of each parent gives its value.
Values valuesOver(const Scope& range, const Code& term, const Code& parentKey)
{
    Values values;
    QSet<QString> parents;
    for (int position = 0; position < range.size(); ++position) {
        const Scope row = range.at(position);
        // Rows with the keys A, A, B and the terms 10, 10, 5 give 10 and 5, so their sum is 15.
        if (parentKey) {
            const QString parent = identity(parentKey(row));
            if (parents.contains(parent))
                continue;
            // Noted before the term is computed, so a parent whose first row gives null adds
            // nothing, even if a later row has a value.
            parents << parent;
        }
        if (Value value = term(row); !value.isNull())
            values.push_back(std::move(value));
    }
    return values;
}

Code constant(const Value& value)
{
    return [value](const Scope&) { return value; };
}

class Parser {
public:
    explicit Parser(const QString& source) : source(source)
    {
        // The order of the choices matters: quoted texts, words and numbers with their dots,
        // two-character comparisons, then any single character. "a<=1.5" gives a, <= and 1.5; with
        // the last choice first, <= would come apart.
        static const QRegularExpression token(R"('(?:[^']|'')*'|[\w.]+|[<>!]=|\S)",
                                              QRegularExpression::UseUnicodePropertiesOption);
        for (const QRegularExpressionMatch& match : token.globalMatch(source))
            tokens << match.captured();
    }

    Code whole()
    {
        const Code code = binary(0);
        expect("");
        return code;
    }

private:
    QString peek() const { return tokens.value(next); }

    bool accept(const QString& token)
    {
        const bool found = peek() == token;
        next += found;
        return found;
    }

    void expect(const QString& token)
    {
        if (!accept(token))
            fail();
    }

    [[noreturn]] void fail() const { throw Error(QString("expressão inválida: %1").arg(source)); }

    // Operators of one level group from the left, since the right side is parsed one level
    // tighter: "10 - 4 - 3" becomes (10 - 4) - 3, which is 3.
    Code binary(size_t level)
    {
        if (level == operators.size())
            return operand();
        Code left = binary(level + 1);
        while (const Operator apply = operators[level].value(peek())) {
            ++next;
            // The closure copies the old left before it replaces it. Both sides run before the
            // operator is applied, so "and" and "or" do not stop early.
            left = [apply, left, right = binary(level + 1)](const Scope& at) { return apply(left(at), right(at)); };
        }
        return left;
    }

    Code operand()
    {
        if (accept("not"))
            return [inner = binary(comparisonLevel)](const Scope& at) -> Value { return !isTrue(inner(at)); };
        if (accept("-"))
            return [inner = operand()](const Scope& at) -> Value { return -inner(at).decimal(); };
        if (accept("(")) {
            const Code inner = binary(0);
            expect(")");
            return inner;
        }
        const QString token = tokens.value(next++);
        // The text 'it''s' loses its outer quotes and becomes it's. The size check keeps out the
        // lone quote that an unclosed text leaves.
        if (token.size() > 1 && token.startsWith('\''))
            return constant(token.mid(1, token.size() - 2).replace("''", "'"));
        // These words, like null below, must be caught before names, or they would be looked up as
        // fields.
        if (token == "true" || token == "false")
            return constant(token == "true");
        if (token == "null")
            return constant(Null);
        if (const auto number = Decimal::parse(token.toStdString()))
            return constant(*number);
        if (token.isEmpty() || !token[0].isLetter())
            fail();
        return accept("(") ? call(token) : name(token);
    }

    Code name(const QString& token)
    {
        if (!token.contains('.'))
            return [token](const Scope& at) { return at.value(token); };
        dataSet = token.section('.', 0, 0);
        return [from = dataSet, column = token.section('.', 1)](const Scope& at) { return at.value(from, column); };
    }

    Code call(const QString& function)
    {
        // Forgets the data set of an earlier total, so that in "sum(a.x) + count()" the count runs
        // over the current scope. Other functions leave it alone, so "sum(round(a.x, 2))" still
        // runs over a.
        if (totals.contains(function))
            dataSet.clear();
        std::vector<Code> arguments;
        while (!accept(")")) {
            if (!arguments.empty())
                expect(",");
            arguments.push_back(binary(0));
        }
        if (function == "row" && arguments.empty())
            return [](const Scope& at) -> Value { return at.position() + 1; };
        if (function == "overall" && arguments.size() == 1)
            return overall(arguments[0]);
        if (totals.contains(function) && arguments.size() <= 2)
            return total(totals[function], std::move(arguments));
        const Function apply = functions.value({function, arguments.size()});
        if (!apply)
            throw Error(QString("não há função '%1' com %2 argumento(s).").arg(function).arg(arguments.size()));
        // The arguments are all computed before the function is applied, so "if" runs both of its
        // branches.
        return [apply, arguments](const Scope& at) {
            Values values;
            for (const Code& argument : arguments)
                values.push_back(argument(at));
            return apply(values);
        };
    }

    Code total(Function reduce, std::vector<Code> arguments) const
    {
        // Gives a one for every row, so "count()" counts rows.
        if (arguments.empty())
            arguments.push_back(constant(1));
        // A missing parent key becomes an empty Code, which valuesOver takes as no key at all.
        arguments.resize(2);
        // The data set is copied now, after the arguments are parsed, because names further on in
        // the source change the member.
        return [reduce, arguments, from = dataSet](const Scope& at) {
            const Scope range = from.isEmpty() || at.isOn(from) ? at : at.open(from);
            return reduce(valuesOver(range, arguments[0], arguments[1]));
        };
    }

    /// Every row asks for the same overall total, so the last one is kept.
    static Code overall(const Code& inner)
    {
        return [inner, last = std::optional<std::pair<Scope, Value>>()](const Scope& at) mutable {
            const Scope whole = at.whole();
            // Computed again when the whole differs from the kept one. The test is not on the
            // value, so a null total is kept as well.
            if (!last || last->first != whole)
                last.emplace(whole, inner(whole));
            return last->second;
        };
    }

    QString source;
    QStringList tokens;
    qsizetype next = 0;
    /// The data set last named before a dot, which is the one that a total runs over.
    QString dataSet;
};

} // namespace

// While parsing, place means the parameter: the member of that name is declared after code, and so
// is not built yet.
Expression::Expression(const QString& source, const Place& place)
    : code(place.blame([&] { return Parser(source).whole(); })), place(place)
{
}

Expression::Expression(const Element& element, const QString& attribute)
{
    if (element.has(attribute))
        *this = Expression(element.get(attribute), element.place);
}

// Calling an empty std::function would throw, so no code has to be answered with null first.
Value Expression::operator()(const Scope& scope) const
{
    return code ? place.blame([&] { return code(scope); }) : Null;
}

bool Expression::holds(const Scope& scope) const
{
    return code && isTrue((*this)(scope));
}

QString Expression::text(const Scope& scope, const ValueFormat& format) const
{
    return place.blame([&] { return format.text((*this)(scope)); });
}

Phrase::Phrase(const QString& source, const Place& place)
{
    // A doubled bracket stands for one, and a bracket that fits no other choice is caught last.
    // Quoted parts may hold a colon or a closing bracket. "Total: [sum(x):money]" gives the
    // literal "Total: " and the expression sum(x) with the format money.
    static const QRegularExpression piece(R"((\[\[|[^[]+)|\[((?:'[^']*'|[^]':])+)(?::(\w+))?\]|\[)");
    for (const QRegularExpressionMatch& match : piece.globalMatch(source)) {
        if (match.hasCaptured(1))
            pieces.push_back({.literal = match.captured(1) == "[[" ? "[" : match.captured(1)});
        else if (match.hasCaptured(2))
            pieces.push_back({.expression = Expression(match.captured(2), place),
                              .format = place.blame([&] { return &ValueFormat::named(match.captured(3)); })});
        else
            place.fail("colchete sem fechar: " + source.simplified());
    }
}

Phrase::Phrase(const Element& element, const QString& attribute, const QString& fallback)
    : Phrase(element.get(attribute, fallback), element.place)
{
}

QString Phrase::operator()(const Scope& scope) const
{
    QString text;
    // A literal piece has no expression, which tells the two kinds apart. An expression piece got
    // its format along with it, so the pointer is set.
    for (const Piece& piece : pieces)
        text += piece.expression ? piece.expression.text(scope, *piece.format) : piece.literal;
    return text;
}

const ValueFormat& formatOf(const Element& element)
{
    return *element.place.blame([&] { return &ValueFormat::named(element.get("format")); });
}

} // namespace printing
