/*
 * Reads the attributes that several kinds of element share and applies them to a Scope. Rows go
 * through selectRows, which opens, filters and sorts, and then splitRows, which cuts the result
 * into parts; both read their lists of fields through Keys. contentOf walks the visible children
 * and builds one RichText from their text and emphasis. The style functions put an element's
 * attributes over the fallback that the caller gives.
 */
#include "platform/report/attributes.h"

namespace printing {
namespace {

/// "nmFilial, vlPago desc"
class Keys {
public:
    Keys(const Element& element, const QString& attribute)
    {
        for (QString key : element.get(attribute).split(',')) {
            // A comma parts the keys wherever it stands, so no key can contain one. In the example
            // above, " vlPago desc" is cut to " vlPago" with direction -1.
            const bool descending = key.trimmed().endsWith(" desc");
            if (descending)
                key.truncate(key.lastIndexOf(" desc"));
            expressions.emplace_back(key, element.place);
            directions.push_back(descending ? -1 : 1);
        }
    }

    std::vector<Value> of(const Scope& row) const
    {
        std::vector<Value> values;
        for (const Expression& expression : expressions)
            values.push_back(expression(row));
        return values;
    }

    bool isBefore(const std::vector<Value>& a, const std::vector<Value>& b) const
    {
        // The first key that differs decides. With `vlPago desc`, 20 against 10 compares above 0,
        // and times -1 that is below 0, so 20 comes first. Equal keys give false both ways, as the
        // sort requires.
        for (size_t key = 0; key < directions.size(); ++key)
            if (const int order = Value::compare(a[key], b[key]))
                return order * directions[key] < 0;
        return false;
    }

private:
    std::vector<Expression> expressions;
    std::vector<int> directions;
};

Scope openData(const Element& element, const Scope& scope)
{
    if (!element.has("data"))
        return scope;
    return element.place.blame([&] {
        if (!element.has("link"))
            return scope.open(element.get("data"));
        // The key is worked out in the outer scope: `link` names the column in the data set to
        // open, and `to` its counterpart outside, for when the two differ.
        const Expression key(element, element.has("to") ? "to" : "link");
        return scope.open(element.get("data"), element.get("link"), key(scope));
    });
}

void appendContent(const Element& element, const Scope& scope, RichText& content)
{
    static const QRegularExpression blanks("[ \t\r\n]+");
    for (const Element& child : visibleChildren(element, scope)) {
        if (child.tag.isEmpty()) {
            // Blanks are squeezed in the template's text before its fields are filled in, so those
            // inside a value stay. The leading one goes when the content so far is empty or ends
            // in a blank or line break.
            QString source = QString(child.text).replace(blanks, " ");
            if (source.startsWith(' ') && (content.text.isEmpty() || content.text.back().isSpace()))
                source.remove(0, 1);
            content.text += Phrase(source, child.place)(scope);
        } else if (child.tag == "br") {
            content.text += '\n';
        } else if (child.tag == "span") {
            appendContent(child, scope, content);
        } else {
            const int start = int(content.text.size());
            appendContent(child, scope, content);
            QTextCharFormat format;
            if (child.tag == "b")
                format.setFontWeight(QFont::Bold);
            else if (child.tag == "i")
                format.setFontItalic(true);
            else
                format.setFontUnderline(true);
            // Positions count from the start of the whole content. For a b around "ab" and an i
            // with "c", the inner range (2, 1) is added first and then the outer (0, 3).
            content.emphasis.append({start, int(content.text.size()) - start, format});
        }
    }
}

} // namespace

bool isVisible(const Element& element, const Scope& scope)
{
    return !element.has("visible") || Expression(element, "visible").holds(scope);
}

std::vector<std::reference_wrapper<const Element>> visibleChildren(const Element& parent, const Scope& scope,
                                                                   const QString& tag)
{
    // The references lead into `parent.children`, so the parent must outlive them unchanged.
    std::vector<std::reference_wrapper<const Element>> children;
    for (const Element& child : parent.children)
        if ((tag.isEmpty() || child.tag == tag) && isVisible(child, scope))
            children.push_back(child);
    return children;
}

Scope selectRows(const Element& element, const Scope& scope)
{
    const Scope rows = openData(element, scope);
    if (!element.has("where") && !element.has("sort"))
        return rows;

    const Expression condition(element.get("where", "true"), element.place);
    std::vector<int> positions;
    for (int position = 0; position < rows.size(); ++position)
        if (condition.holds(rows.at(position)))
            positions.push_back(position);

    if (element.has("sort")) {
        const Keys keys(element, "sort");
        // Indexed by position in `rows`, so rows that `where` dropped leave empty entries that are
        // not read. Working the keys out beforehand spares evaluating them at each comparison.
        std::vector<std::vector<Value>> values(rows.size());
        for (const int position : positions)
            values[position] = keys.of(rows.at(position));
        std::ranges::stable_sort(positions, [&](int a, int b) { return keys.isBefore(values[a], values[b]); });
    }
    return rows.pick(positions);
}

std::vector<Scope> splitRows(const Element& element, const Scope& rows)
{
    std::vector<Scope> parts;
    if (!element.has("by")) {
        // These parts keep the whole range and move just the current row, while a part made by
        // `by` has its run as the range.
        for (int position = 0; position < rows.size(); ++position)
            parts.push_back(rows.at(position));
        return parts;
    }
    const Keys keys(element, "by");
    // Rows with keys A A B A give three parts, (0, 2), (2, 1) and (3, 1): equal keys that are
    // apart are not joined. The inner loop takes at least one row, which keeps `start` moving.
    for (int start = 0, end = 0; start < rows.size(); start = end) {
        const std::vector<Value> key = keys.of(rows.at(start));
        do
            ++end;
        while (end < rows.size() && keys.of(rows.at(end)) == key);
        parts.push_back(rows.slice(start, end - start));
    }
    return parts;
}

Qt::Alignment alignmentOf(const Element& element, Qt::Alignment fallback)
{
    static const QMap<QString, Qt::Alignment> alignments{{"left", Qt::AlignLeft},
                                                         {"center", Qt::AlignHCenter},
                                                         {"right", Qt::AlignRight},
                                                         {"justify", Qt::AlignJustify}};
    return element.has("align") ? alignments[element.oneOf("align", alignments.keys())] : fallback;
}

TextStyle styleOf(const Element& element, TextStyle style)
{
    style.size = element.number("size", style.size);
    style.bold = element.flag("bold", style.bold);
    style.italic = element.flag("italic", style.italic);
    style.color = element.color("color", style.color);
    style.align = alignmentOf(element, style.align);
    return style;
}

Stroke strokeOf(const Element& element, const Stroke& fallback)
{
    return {element.color("color", fallback.color), lengthOf(element, "thickness", fallback.thickness),
            element.flag("dashed", fallback.dashed)};
}

double lengthOf(const Element& element, const QString& attribute, double fallback)
{
    // The fallback comes in page units while number() works in millimetres, so it is divided first
    // and multiplied back with the rest.
    return element.number(attribute, fallback / mm) * mm;
}

QImage pictureOf(const Element& element, const QString& attribute, const Scope& scope)
{
    // Every slip of a batch has the same logo: it is decoded once, and goes into a PDF once.
    thread_local std::pair<QByteArray, QImage> last;
    const QByteArray bytes = Expression(element, attribute)(scope).bytes();
    // One picture is remembered for each thread. Bytes that can't be decoded are remembered too,
    // as a null image.
    if (bytes != last.first)
        last = {bytes, QImage::fromData(bytes)};
    return last.second;
}

RichText contentOf(const Element& element, const Scope& scope)
{
    RichText content;
    appendContent(element, scope, content);
    while (content.text.endsWith(' '))
        content.text.chop(1);
    return content;
}

} // namespace printing
