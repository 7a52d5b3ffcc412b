/*
 * Turns a template and its inputs into pages. layOut gathers the variables and rows into one
 * scope, sets aside the footer's height, puts the house header on a list and then sends the
 * template's blocks through a Flow. Each page that the Flow completes gets its footer and goes to
 * the document or to the callback. Page numbers state the total, so they are written only after
 * the last page is there, and not at all here when a callback takes the pages.
 */
#include "platform/report/layout.h"

#include "platform/report/attributes.h"
#include "platform/report/blocks.h"
#include "platform/values/formats.h"

namespace printing {
namespace {

constexpr double footerHeight = 7 * mm;
constexpr double numberWidth = 30 * mm;
const TextStyle smallPrint{.size = 7, .color = palette::muted};
const TextStyle captionStyle{.size = 8.5, .color = palette::muted, .leading = 1.35};

// Refuses words that are not numbers and numbers below zero. Zero passes, as a margin may be zero;
// pageSizeOf rules it out for the paper itself.
QList<double> numbersOf(const Element& element, const QString& attribute, QChar separator)
{
    QList<double> numbers;
    for (const QString& word : element.get(attribute).split(separator, Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers << word.toDouble(&ok);
        if (!ok || numbers.last() < 0)
            element.reject(attribute);
    }
    return numbers;
}

QPageSize pageSizeOf(const Element& report)
{
    if (report.get("paper", "A4") == "A4")
        return QPageSize(QPageSize::A4);
    // A size such as "80x200" means 80 by 200 millimetres. ExactMatch keeps it from being swapped
    // for a standard size that is merely close.
    const QList<double> sides = numbersOf(report, "paper", 'x');
    if (sides.size() != 2 || sides.contains(0))
        report.reject("paper");
    return QPageSize({sides[0], sides[1]}, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
}

QMarginsF marginsOf(const Element& report)
{
    // One number serves all four sides; four are taken as left, top, right and bottom. Other
    // counts are rejected.
    const QList<double> sides = report.has("margins") ? numbersOf(report, "margins", ' ') : QList{12.0};
    if (sides.size() == 1)
        return QMarginsF() + sides[0];
    if (sides.size() != 4)
        report.reject("margins");
    return {sides[0], sides[1], sides[2], sides[3]};
}

/// The variables that the template declares, and those of the house style, need not be given.
Inputs withDefaults(const Element& report, const Inputs& given)
{
    // The order settles which value wins: first the house defaults, then the template's
    // declarations, then the given values. A declaration is evaluated with the variables gathered
    // so far, so it can use those declared above it.
    Inputs inputs{given.dataSets,
                  {{"aplicacao", ""}, {"copyright", ""}, {"usuario", ""}, {"emissao", QDateTime::currentDateTime()}}};
    for (const Element& child : report.children)
        if (child.tag == "variable")
            inputs.variables[child.get("name").toLower()] = Expression(child, "value")(Scope(inputs));
    // Inserting replaces the values of names that are already present, so this must stay last.
    inputs.variables.insert(given.variables);
    return inputs;
}

QString joined(QStringList texts)
{
    // Empty texts go first, so that no separator is left without a text beside it: "a", "" and "b"
    // give a and b with one separator.
    texts.removeAll("");
    return texts.join("   ·   ");
}

QString captionsOf(const Element& report, const Scope& scope)
{
    QStringList captions;
    // Each word of the attribute is evaluated as an expression, and line breaks in its result
    // become spaces. The caption elements follow, whatever their place in the template.
    for (const QString& variable : report.get("captions").split(' ', Qt::SkipEmptyParts))
        captions << Expression(variable, report.place)(scope).text().simplified();
    for (const Element& caption : visibleChildren(report, scope, "caption"))
        captions << contentOf(caption, scope).text;
    return joined(captions);
}

Strip houseHeader(const QString& title, const QString& captions, const Scope& scope, double width)
{
    const double stampWidth = 55 * mm;
    Strip strip;
    double y = strip.put({title, {.size = 15, .bold = true, .color = palette::accent}, 0, width - stampWidth}, 0);

    TextStyle stampStyle = smallPrint;
    stampStyle.align = Qt::AlignRight;
    // Cutting the user's name to the stamp's width keeps it to one line below the date.
    const QString stamp = "Emitido em " + formatDateTime(scope.value("Emissao").dateTime()) + '\n' +
                          elided(scope.value("Usuario").text(), stampStyle, stampWidth);
    strip.write(stamp, stampStyle, {width - stampWidth, 0}, stampWidth);

    y += 1.2 * mm;
    strip.rule({0, y}, width, {palette::accent, 0.4 * mm});
    y += 1.5 * mm;
    if (!captions.isEmpty()) {
        // Gives the captions a line of their own, apart from the title's.
        strip.lines.emplace_back();
        y += strip.put({captions, captionStyle, 0, width}, y);
    }
    strip.height = y;
    return strip;
}

/// A list names the program that made it; a paper handed to a customer speaks for the firm alone, and its footer
/// holds only the page number.
void addFooter(Drawing& page, const QRectF& area, const QString& credits)
{
    // Measured up from the bottom edge, as in numberPages, so that credits and number share one
    // line. The credits are cut short of the 30 mm at the right where the number goes later.
    const double top = area.bottom() - smallPrint.lineHeight();
    page.rule({area.left(), top - 1.2 * mm}, area.width());
    page.write(elided(credits, smallPrint, area.width() - numberWidth), smallPrint, {area.left(), top}, area.width());
}

} // namespace

// Each call writes onto the pages again, so it is to be called once, when the list of pages is
// complete.
void numberPages(Document& document)
{
    if (!document.numbered)
        return;
    const QRectF area = document.printableRect();
    TextStyle numberStyle = smallPrint;
    numberStyle.align = Qt::AlignRight;
    int number = 0;
    for (Drawing& page : document.pages)
        page.write(QString("Página %1 de %2").arg(++number).arg(document.pages.size()), numberStyle,
                   {area.right() - numberWidth, area.bottom() - smallPrint.lineHeight()}, numberWidth);
}

namespace {
} // namespace

QPageLayout paperOf(const Element& report)
{
    const bool landscape = report.oneOf("orientation", {"portrait", "landscape"}) == "landscape";
    return {pageSizeOf(report), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, marginsOf(report),
            QPageLayout::Millimeter};
}

Document layOut(const Element& report, const Inputs& inputs, const QPageLayout& paper, const PageDone& pageDone)
{
    const Scope scope = selectRows(report, Scope(withDefaults(report, inputs)));
    const QString style = report.oneOf("style", {"list", "document", "blank"});
    Document document{Phrase(report, "title")(scope), paper};
    document.numbered = style != "blank";
    // The blocks get the printable area less the footer's 7 mm; the style "blank" has no footer
    // and uses it all.
    const QRectF body = document.printableRect().adjusted(0, 0, 0, document.numbered ? -footerHeight : 0);
    if (body.isEmpty())
        throw Error("As margens não deixam espaço no papel.");

    const QString credits =
        style == "list" ? joined({scope.value("Aplicacao").text(), scope.value("Copyright").text()}) : QString();
    // Runs whenever the flow completes a page, up to the call of finish. It holds the document,
    // the credits and the callback by reference, so they must outlive the flow's work.
    Flow flow(body, [&](Drawing page) {
        if (document.numbered)
            addFooter(page, document.printableRect(), credits);
        if (pageDone)
            pageDone(document, std::move(page));
        else
            document.pages.push_back(std::move(page));
    });
    Strip runningHeader;
    if (style == "list") {
        // Every page tells all the filters: a page read alone is read by them.
        const QString captions = captionsOf(report, scope);
        flow.add(houseHeader(document.title, captions, scope, flow.width));
        flow.endHeader();
        flow.gap(3 * mm);
        // The first page has the header in the flow itself; this second copy is for the pages that
        // follow. Its extra 3 mm match the gap added above, so the blocks start at the same height
        // on each page. Other styles repeat an empty strip.
        runningHeader = houseHeader(document.title, captions, scope, flow.width);
        runningHeader.height += 3 * mm;
    }
    const auto repeating = flow.repeat(runningHeader);
    addBlocks(report, scope, flow);
    // Must come before the numbering, so that the last page is counted too.
    flow.finish(document);
    if (!pageDone)
        numberPages(document);
    return document;
}

} // namespace printing
