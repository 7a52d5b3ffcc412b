#include "platform/db/Sql.h"

#include "platform/values/Error.h"

namespace {

/// Stands in the text where a value goes. It is a character that SQL cannot contain.
constexpr QChar slot = QChar(0);

/// Whether the server reads this character as part of a name: it takes every character beyond ASCII as a letter.
bool inWord(QChar c)
{
    return c.unicode() >= 0x80 || (c.isLetterOrNumber() || c == '_' || c == '$');
}

/// A block comment, which ends where as many `*/` as `/*` have come.
qsizetype commentLength(const QString& text, qsizetype at)
{
    qsizetype end = at + 2;
    for (int depth = 1; depth > 0 && end < text.size();) {
        const QStringView pair = QStringView(text).mid(end, 2);
        if (pair == u"/*")
            ++depth, end += 2;
        else if (pair == u"*/")
            --depth, end += 2;
        else
            ++end;
    }
    return std::min(end, text.size()) - at;
}

/// An `E'...'` text, in which a backslash escapes the next character.
qsizetype escapedTextLength(const QString& text, qsizetype at)
{
    qsizetype end = at + 2;
    while (end < text.size()) {
        if (text[end] == '\\')
            end += 2;
        else if (text[end] == '\'' && end + 1 < text.size() && text[end + 1] == '\'')
            end += 2;
        else if (text[end++] == '\'')
            break;
    }
    return std::min(end, text.size()) - at;
}

/// The length of the quoted text or comment that starts at `at`; 1 when none does.
qsizetype tokenLength(const QString& text, qsizetype at)
{
    const auto through = [&](QStringView closer, qsizetype from) {
        const qsizetype end = text.indexOf(closer, from);
        return (end < 0 ? text.size() : end + closer.size()) - at;
    };
    const QStringView rest = QStringView(text).mid(at);
    const bool startsWord = at == 0 || !inWord(text[at - 1]);
    if (startsWord && rest.size() > 1 && (rest.front() == 'E' || rest.front() == 'e') && rest[1] == '\'')
        return escapedTextLength(text, at);
    if (startsWord && rest.front() == '$') {
        // A dollar-quoted text: $$...$$ or $tag$...$tag$. A tag is spelt as a name without a dollar, so it takes
        // accented letters, and does not begin with a digit, so $1 is no quote.
        static const QRegularExpression opener(R"(\G\$([A-Za-z_\x{80}-\x{10FFFF}][A-Za-z0-9_\x{80}-\x{10FFFF}]*)?\$)");
        if (const auto match = opener.match(text, at); match.hasMatch())
            return through(match.captured(0), at + match.capturedLength());
    }
    if (rest.front() == '\'' || rest.front() == '"')
        return through(rest.left(1), at + 1);
    if (rest.startsWith(u"--")) {
        // The server ends a line comment at a carriage return as at a line feed.
        const auto end = std::find_if(rest.begin(), rest.end(), [](QChar c) { return c == '\n' || c == '\r'; });
        return end == rest.end() ? rest.size() : end - rest.begin() + 1;
    }
    if (rest.startsWith(u"/*"))
        return commentLength(text, at);
    return rest.startsWith(u"::") ? 2 : 1;
}

/// Whether the text ends in a line comment that no line end closes, and so would take in whatever came after it.
bool endsInOpenLineComment(const QString& text)
{
    qsizetype last = 0;
    for (qsizetype at = 0; at < text.size(); at += tokenLength(text, at))
        last = at;
    const QStringView token = QStringView(text).mid(last);
    return token.startsWith(u"--") && !token.endsWith('\n') && !token.endsWith('\r');
}

QString escaped(QString typed)
{
    while (typed.endsWith(' '))
        typed.chop(1);
    return typed.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}

} // namespace

Sql& Sql::append(const QString& text, const std::vector<Sql>& pieces)
{
    if (!source.isEmpty())
        source += '\n';
    size_t marks = 0;
    for (qsizetype at = 0, length; at < text.size(); at += length) {
        length = tokenLength(text, at);
        if (text[at] != '?') {
            source += QStringView(text).mid(at, length);
        } else if (marks++ < pieces.size()) {
            const Sql& piece = pieces[marks - 1];
            source += piece.source;
            // A piece ends where its own text does, as the server ends a statement.
            if (endsInOpenLineComment(piece.source))
                source += '\n';
            bound.insert(bound.end(), piece.bound.begin(), piece.bound.end());
        }
    }
    if (marks != pieces.size())
        throw Error(QString("SQL com %1 marcas para %2 valores: %3").arg(marks).arg(pieces.size()).arg(text));
    return *this;
}

Sql Sql::of(Bound value)
{
    Sql sql;
    sql.source = slot;
    sql.bound.push_back(std::move(value));
    return sql;
}

Sql Sql::piece(const QList<int>& keys)
{
    QStringList items;
    for (const int key : keys)
        items << QString::number(key);
    return of({QString('{' + items.join(',') + '}'), Bound::integers});
}

Sql Sql::piece(const QStringList& texts)
{
    QStringList items;
    // The server's text cannot hold a NUL, which would also end the list's text there: it is dropped, as from a
    // single text.
    for (QString text : texts)
        items << '"' + text.remove(QChar(0)).replace('\\', "\\\\").replace('"', "\\\"") + '"';
    return of({QString('{' + items.join(',') + '}'), Bound::texts});
}

Sql Sql::name(const QString& identifier)
{
    static const QRegularExpression plain(R"(\A([A-Za-z_]\w*(\.[A-Za-z_]\w*)?|"@\w+")\z)");
    if (!plain.match(identifier).hasMatch())
        throw Error("Nome inválido em SQL: " + identifier);
    Sql sql;
    sql.source = identifier;
    return sql;
}

Sql Sql::secret(const Value& value)
{
    return of({value, Bound::secret});
}

Sql Sql::stored(const QString& text, const std::function<Value(const QString&)>& valueOf)
{
    static const QRegularExpression parameter(R"(\G:([A-Za-z_]\w*))");
    Sql sql;
    for (qsizetype at = 0, length; at < text.size(); at += length) {
        if (const auto match = parameter.match(text, at); match.hasMatch()) {
            length = match.capturedLength();
            sql.source += slot;
            sql.bound.push_back({valueOf(match.captured(1))});
        } else {
            length = tokenLength(text, at);
            sql.source += QStringView(text).mid(at, length);
        }
    }
    return sql;
}

QString Sql::text() const
{
    QString result;
    int number = 0;
    for (const QChar c : source) {
        if (c == slot)
            result += '$' + QString::number(++number);
        else
            result += c;
    }
    return result;
}

QString Sql::trace() const
{
    QString result = text() + '\n';
    int number = 0;
    for (const auto& [value, kind] : bound) {
        const QString shown = kind == Bound::secret ? "(oculto)" : value.isNull() ? "null" : value.text();
        result += QString("-- $%1 = %2\n").arg(++number).arg(shown.simplified());
    }
    return result;
}

QString startingWith(const QString& typed)
{
    return escaped(typed) + '%';
}

QString containing(const QString& typed)
{
    return '%' + escaped(typed) + '%';
}

Sql withinDays(const char* column, QDate first, QDate last)
{
    return Sql("(? >= ? and ? < ?)", Sql(column), first, Sql(column), last.addDays(1));
}
