#pragma once

#include "platform/values/Value.h"

/// A statement, or a piece of one, with its values. The text comes from literals only; each `?` in it
/// takes the next argument: a value, a list (`= any(?)`) or another piece of SQL.
class Sql {
public:
    /// A value as it goes to the server.
    struct Bound {
        Value value;
        enum Kind { single, integers, texts, secret } kind = single;
    };

    Sql() = default;
    template <class... Arguments>
    explicit Sql(const char* text, const Arguments&... arguments)
    {
        add(text, arguments...);
    }

    /// Appends a line.
    template <class... Arguments>
    Sql& add(const char* text, const Arguments&... arguments)
    {
        return append(QString::fromUtf8(text), {piece(arguments)...});
    }
    Sql& add(const Sql& other) { return add("?", other); }
    template <class... Arguments>
    Sql& addIf(bool condition, const char* text, const Arguments&... arguments)
    {
        return condition ? add(text, arguments...) : *this;
    }

    /// The name of a table, column or routine that is chosen at run time. Anything but a plain name raises.
    static Sql name(const QString& identifier);
    /// A value that no trace shows.
    static Sql secret(const Value& value);
    /// A statement that the firm keeps in the database to be run. Each `:name` in it is bound to `valueOf(name)`.
    static Sql stored(const QString& text, const std::function<Value(const QString& name)>& valueOf);

    bool isEmpty() const { return source.isEmpty(); }
    /// The text with $1, $2... for its values.
    QString text() const;
    const std::vector<Bound>& values() const { return bound; }
    /// The text and the values, for a person to read.
    QString trace() const;

private:
    static Sql piece(const Sql& sql) { return sql; }
    static Sql piece(const Value& value) { return of({value}); }
    static Sql piece(const QList<int>& keys);
    static Sql piece(const QStringList& texts);
    static Sql of(Bound value);
    Sql& append(const QString& text, const std::vector<Sql>& pieces);

    QString source;
    std::vector<Bound> bound;
};

/// Patterns for `ilike`, in which the typed `%`, `_` and `\` are plain characters and trailing blanks do not count.
QString startingWith(const QString& typed);
QString containing(const QString& typed);

/// A period of whole days on a date-time column.
Sql withinDays(const char* column, QDate first, QDate last);
