/*
 * Reads a template's XML into a tree of Element and holds the getters by which other code takes
 * typed attributes from it. loadTemplate calls load, which opens the file and gives it to a
 * Reader; the Reader goes through the XML once, depth first, checking tags, attributes and text
 * against the table in grammar. An include calls load again and takes over the children of what it
 * reads. Attribute values are checked later, when a getter asks for them.
 */
#include "platform/report/Template.h"

namespace printing {
namespace {

struct Rule {
    Rule(const QString& attributes = {}, const QString& children = {})
        : attributes(("name visible " + attributes).split(' ')), children(children.split(' '))
    {
    }

    QStringList attributes;
    QStringList children;
};

const QString characters = "#text";

/// The attributes and the children that each element may have.
const QHash<QString, Rule>& grammar()
{
    // This list and the next two end in a blank so that more words can be joined on; without it,
    // `rows + "by"` would give the one word "sortby".
    static const QString rows = "data link to where sort ";
    static const QString type = "size bold italic color align ";
    static const QString box = "x y width height ";
    static const QString inlines = characters + " b i u br span";
    static const QString blocks =
        "section each header table band p heading fields letterhead signatures chart space rule pageBreak include";
    // A new element needs its own entry here and a mention among the children of each parent that
    // may hold it. Without an entry it would accept just `name` and `visible`.
    static const QHash<QString, Rule> rules{
        {"report", {rows + "title captions style paper orientation margins", blocks + " variable caption"}},
        {"variable", {"value"}},
        {"caption", {"", inlines}},
        {"include", {"file"}},
        {"section", {rows + "title newPage keep indent", blocks}},
        {"each", {rows + "by newPage keep empty", blocks}},
        {"header", {"", blocks}},
        {"table", {rows + "by title empty totalLabel titles size bold color", "column group detail"}},
        {"column", {type + "field text title width format total once"}},
        {"group", {"by label totalLabel newPage", blocks + " after"}},
        {"after", {"", blocks}},
        {"detail", {"", blocks}},
        {"band", {rows + "height size", "text line box picture barcode qrcode"}},
        {"text", {box + type + "valign label border fill", inlines}},
        {"line", {box + "thickness dashed color"}},
        {"box", {box + "thickness dashed color fill"}},
        {"picture", {box + "field align"}},
        {"barcode", {box + "field"}},
        {"qrcode", {box + "field align level"}},
        {"p", {type + "indent after", inlines}},
        {"heading", {type, inlines}},
        {"fields", {"title columns size", "field"}},
        {"field", {type + "label span", inlines}},
        {"letterhead", {"logo title subtitle", "p"}},
        {"signatures", {"", "signature"}},
        {"signature", {"", inlines}},
        {"chart", {rows + "by title label value format height"}},
        {"space", {"height"}},
        {"rule", {"thickness dashed color"}},
        {"pageBreak", {}},
        {"b", {"", inlines}},
        {"i", {"", inlines}},
        {"u", {"", inlines}},
        {"span", {"", inlines}},
        {"br", {}},
    };
    return rules;
}

Element load(const QString& path, const QStringList& includers);

class Reader {
public:
    Reader(QFile& file, const QStringList& includers) : xml(&file), file(file.fileName()), includers(includers) {}

    Element document()
    {
        if (xml.readNextStartElement() && xml.name() != u"report")
            here().fail("o modelo deve começar por <report>.");
        Element root = xml.hasError() ? Element() : element();
        // Goes on to the end of the file, so that malformed XML after the root element is found
        // too. An error also ends the loop.
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            here().fail("XML malformado: " + xml.errorString());
        return root;
    }

private:
    Place here() const { return {file.fileName(), xml.lineNumber()}; }

    // Expects the reader on a start tag and leaves it on the matching end tag. Nested elements
    // consume their own end tags through readChild, so the first one that the loop here meets
    // closes this element.
    Element element()
    {
        Element result{.tag = xml.name().toString(), .place = here()};
        const Rule rule = grammar().value(result.tag);
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (!rule.attributes.contains(attribute.name()))
                here().fail(QString("<%1> não tem o atributo '%2'.").arg(result.tag, attribute.name()));
            result.attributes.insert(attribute.name().toString(), attribute.value().toString());
        }
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement)
            readChild(result, rule);
        // The include keeps its tag and its own attributes, such as `visible`; the attributes of
        // the included root are dropped.
        if (result.tag == "include")
            result.children = included(result).children;
        return result;
    }

    void readChild(Element& parent, const Rule& rule)
    {
        if (xml.isStartElement()) {
            if (!rule.children.contains(xml.name()))
                here().fail(QString("<%1> não pode conter <%2>.").arg(parent.tag, xml.name()));
            parent.children.push_back(element());
        } else if (xml.isCharacters() && rule.children.contains(characters)) {
            // Where text is allowed, blanks are kept as they come. Elsewhere, blanks such as
            // indentation are passed over and other text raises.
            parent.children.push_back({.text = xml.text().toString(), .place = here()});
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            here().fail(QString("<%1> não pode conter texto.").arg(parent.tag));
        }
    }

    Element included(const Element& include) const
    {
        const QString path = file.dir().filePath(include.get("file"));
        // The list holds the chain of files now being read, not all those read before, so two
        // siblings may include the same file. When main.xml includes a.xml and that includes
        // main.xml, the list is main.xml, a.xml and the second main.xml raises.
        if (includers.contains(path))
            include.place.fail("o modelo inclui a si mesmo.");
        // A file that can't be opened raises a plain Error, which gets the place of the include
        // here. A TemplateError from inside the included file keeps its own file and line.
        return include.place.blame([&] { return load(path, includers + QStringList{path}); });
    }

    QXmlStreamReader xml;
    QFileInfo file;
    QStringList includers;
};

Element load(const QString& path, const QStringList& includers)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Não foi possível abrir o modelo de relatório " + QDir::toNativeSeparators(path));
    return Reader(file, includers).document();
}

} // namespace

void Place::fail(const QString& problem) const
{
    // All three texts go into one call of arg: with a call for each, a "%2" inside a file name
    // would be taken for a marker.
    throw TemplateError(QString("%1, linha %2: %3").arg(file, QString::number(line), problem));
}

QString Element::get(const QString& attribute, const QString& fallback) const
{
    return attributes.value(attribute, fallback);
}

double Element::number(const QString& attribute, double fallback) const
{
    // Stays true when the attribute is absent. The conversion takes a point for decimals whatever
    // the locale: "1.5" passes, while "1,5" and an empty attribute are rejected.
    bool ok = true;
    const double value = has(attribute) ? get(attribute).toDouble(&ok) : fallback;
    if (!ok)
        reject(attribute);
    return value;
}

bool Element::flag(const QString& attribute, bool fallback) const
{
    return has(attribute) ? oneOf(attribute, {"true", "false"}) == "true" : fallback;
}

QColor Element::color(const QString& attribute, QColor fallback) const
{
    if (has(attribute) && !QColor::isValidColorName(get(attribute)))
        reject(attribute);
    return has(attribute) ? QColor::fromString(get(attribute)) : fallback;
}

QString Element::oneOf(const QString& attribute, const QStringList& words) const
{
    // `words` must not be empty. Its first entry is the default, so the order matters to callers.
    const QString word = get(attribute, words.first());
    if (!words.contains(word))
        reject(attribute);
    return word;
}

void Element::reject(const QString& attribute) const
{
    place.fail(QString("'%1' não serve para o atributo '%2'.").arg(get(attribute), attribute));
}

Element* Element::find(const QString& name)
{
    // The element is compared before its children, so the first match in document order wins. The
    // pointer leads into this tree and holds as long as the `children` lists above it don't
    // change.
    if (get("name").compare(name, Qt::CaseInsensitive) == 0 && tag != "variable")
        return this;
    for (Element& child : children)
        if (Element* found = child.find(name))
            return found;
    return nullptr;
}

Element loadTemplate(const QString& path)
{
    return load(path, {path});
}

} // namespace printing
