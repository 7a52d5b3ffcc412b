// The blocks that letters, receipts and sheets are made of.

#include "platform/report/attributes.h"
#include "platform/report/blocks.h"

namespace printing {
namespace {

const TextStyle headingStyle{.size = 10, .bold = true, .color = palette::accent};

Strip textStrip(const RichText& text, const TextStyle& style, double left, double width)
{
    Strip strip;
    strip.height = strip.put({text, style, left, width}, 0);
    return strip;
}

// The strip carries its plain text as a heading and stays with what follows, so that it does not
// end a page alone. The space above it belongs to the flow, the 1.5 mm below it to the strip.
void addHeadingText(const RichText& text, const TextStyle& style, Flow& flow)
{
    Strip strip = textStrip(text, style, flow.left, flow.room());
    strip.heading = text.text;
    strip.height += 1.5 * mm;
    strip.keepWithNext = true;
    flow.gap(5 * mm);
    flow.add(std::move(strip));
}

/// A row of a grid of fields: each with its label over its value.
void addFieldRow(const std::vector<std::pair<Cell, Cell>>& fields, Flow& flow)
{
    // addFields passes on its last row unchecked, and that row is empty when no field is visible.
    if (fields.empty())
        return;
    Strip strip;
    double top = 1 * mm, bottom = top;
    // All labels are placed before any value, so that the values of a row start level, below the
    // tallest label. With labels 3 and 6 mm high, top moves from 1 to 7 mm and both values start
    // there.
    for (const auto& [label, value] : fields)
        bottom = std::max(bottom, top + strip.put(label, top));
    top = bottom;
    // Labels and values become two separate lines, which the spreadsheet shows as two rows.
    strip.lines.emplace_back();
    for (const auto& [label, value] : fields)
        bottom = std::max(bottom, top + strip.put(value, top));
    strip.height = bottom + 1 * mm;
    strip.breakable = true;
    strip.rule({flow.left, strip.height}, flow.room());
    flow.add(std::move(strip));
}

} // namespace

void addParagraph(const Element& paragraph, const Scope& scope, Flow& flow)
{
    // The indent moves the left edge and narrows the text by as much, so the right edge stays in
    // place.
    const double indent = lengthOf(paragraph, "indent", 0);
    Strip strip = textStrip(contentOf(paragraph, scope), styleOf(paragraph, {.size = 10, .leading = 1.4}),
                            flow.left + indent, flow.room() - indent);
    strip.height += lengthOf(paragraph, "after", 2 * mm);
    strip.breakable = true;
    flow.add(std::move(strip));
}

void addHeading(const Element& heading, const Scope& scope, Flow& flow)
{
    addHeadingText(contentOf(heading, scope), styleOf(heading, headingStyle), flow);
}

void addTitle(const Element& block, const Scope& scope, Flow& flow)
{
    // An empty title adds nothing, not even the space above a heading.
    if (const QString title = Phrase(block, "title")(scope); !title.isEmpty())
        addHeadingText(title, headingStyle, flow);
}

void addEmptyNotice(const Element& block, const Scope& scope, Flow& flow)
{
    const QString notice = Phrase(block, "empty", "Nenhum registro encontrado.")(scope);
    if (notice.isEmpty())
        return;
    Strip strip;
    const TextStyle style{.size = 9, .italic = true, .color = palette::muted};
    // The text starts 2 mm down, and the 4 mm added to its height leave another 2 mm below it.
    strip.height = strip.put({notice, style, flow.left + 1.2 * mm, flow.room() - 1.2 * mm}, 2 * mm) + 4 * mm;
    flow.add(std::move(strip));
}

void addFields(const Element& fields, const Scope& scope, Flow& flow)
{
    const int columns = int(fields.number("columns", 4));
    // Checked before the room is divided by it.
    if (columns < 1)
        fields.reject("columns");
    const double pitch = flow.room() / columns;
    const TextStyle base{.size = fields.number("size", 9), .leading = 1.3};

    addTitle(fields, scope, flow);
    Strip topRule;
    topRule.rule({flow.left, 0}, flow.room(), {palette::accent, 0.25 * mm});
    // Keeps the line from standing alone at the foot of a page, away from the first row of fields.
    topRule.keepWithNext = true;
    flow.add(std::move(topRule));

    std::vector<std::pair<Cell, Cell>> row;
    int column = 0;
    for (const Element& field : visibleChildren(fields, scope)) {
        // Held between 1 and the number of columns, so that a field fits into an empty row and a
        // row is never closed without a field in it.
        const int span = std::clamp(int(field.number("span", 1)), 1, columns);
        // Fields fill a row from the left until one does not fit. With 4 columns and spans of 2, 1
        // and 2, the third would reach column 5, so it starts a new row.
        if (column + span > columns) {
            addFieldRow(std::exchange(row, {}), flow);
            column = 0;
        }
        // Each field gives up 2 mm at its right as a gutter. With 180 mm of room and 4 columns, a
        // field of span 2 in the second column starts 45 mm in and is 88 mm wide.
        const Cell value{contentOf(field, scope), styleOf(field, base), flow.left + column * pitch,
                         span * pitch - 2 * mm, span};
        Cell label = value;
        label.text = Phrase(field, "label")(scope);
        label.style = {.size = 6.5, .color = palette::muted, .align = value.style.align};
        row.emplace_back(label, value);
        column += span;
    }
    addFieldRow(row, flow);
    flow.gap(3 * mm);
}

// Sets the logo at the left, the firm's lines beside it and the title at the right. The widths are
// settled first, as the firm's name and the title compete for the same line; the two text columns
// then grow downwards on their own, and the taller one or the logo sets the height.
void addLetterhead(const Element& letterhead, const Scope& scope, Flow& flow)
{
    Strip strip;
    double left = flow.left, logoHeight = 0;
    Drawing logo;
    logo.picture(pictureOf(letterhead, "logo", scope), {left, 0, 36 * mm, 16 * mm}, Qt::AlignLeft);
    if (!logo.shapes.empty()) {
        strip.lines.push_back({{Cell{.left = left, .width = flow.room(), .picture = logo}}});
        // The text starts 4 mm after the picture's own right edge, so a narrow logo leaves no hole
        // in its 36 mm box. The edge must be read before the logo is moved into the strip.
        left = logo.shapes[0].box.right() + 4 * mm;
        logoHeight = 16 * mm;
        strip.add(std::move(logo));
    }

    // Adds the cell's height to the column's y, which the caller passes by reference. An empty
    // text takes up neither a line nor any height.
    const auto addLine = [&](double& y, Cell cell) {
        if (cell.text.text.isEmpty())
            return;
        strip.lines.emplace_back();
        y += strip.put(std::move(cell), y);
    };
    const TextStyle titleStyle{.size = 14, .bold = true, .color = palette::accent, .align = Qt::AlignRight};
    const TextStyle subtitleStyle{.size = 9.5, .align = Qt::AlignRight, .leading = 1.4};
    const QString title = Phrase(letterhead, "title")(scope), subtitle = Phrase(letterhead, "subtitle")(scope);
    const double titleNeeds = std::max(textWidth(title, titleStyle), textWidth(subtitle, subtitleStyle)) + mm;
    double titleWidth = std::min(flow.room() * 0.4, titleNeeds);

    // The firm's name is read on one line: the title gives way to it, down to a third of the width (where it
    // wraps), and then the name's type gets smaller. A name too long even for that wraps.
    const auto lines = visibleChildren(letterhead, scope);
    const TextStyle firmStyle =
        lines.empty() ? TextStyle{} : styleOf(lines[0], {.size = 11, .bold = true, .leading = 1.45});
    const RichText firm = lines.empty() ? RichText{} : contentOf(lines[0], scope);
    const double gutter = 4 * mm, firmNeeds = textWidth(firm.text, firmStyle) + mm;
    // Take 180 mm of width and room, no logo, a title of 72 mm and a short subtitle. A name that
    // needs 110 mm exceeds the 104 left, so the title shrinks to 66 and the name fits. A name of
    // 130 mm pushes the title to its floor of 60 and gets 116.
    if (firmNeeds > flow.width - left - gutter - titleWidth) {
        const double floor = std::max(flow.room() / 3, textWidth(subtitle, subtitleStyle) + mm);
        // The inner minimum keeps a title that is already narrower than the floor from being
        // widened.
        titleWidth = std::max(std::min(floor, titleWidth), flow.width - left - gutter - firmNeeds);
    }
    const double titleLeft = flow.width - titleWidth, firmWidth = titleLeft - left - gutter;
    TextStyle firstStyle = firmStyle;
    // Shrinks the type in proportion: 11 points with 116 mm for a need of 130 gives about 9.8. It
    // stops at 8.5 points.
    if (firmNeeds > firmWidth)
        firstStyle.size = std::max(8.5, firmStyle.size * firmWidth / firmNeeds);

    double firmHeight = 0, titleHeight = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Only the first line has the fitted style; the others are small print from the start.
        const TextStyle style =
            n == 0 ? firstStyle : styleOf(lines[n], {.size = 8, .color = palette::muted, .leading = 1.3});
        addLine(firmHeight, {n == 0 ? firm : contentOf(lines[n], scope), style, left, firmWidth});
    }
    addLine(titleHeight, {title, titleStyle, titleLeft, titleWidth});
    addLine(titleHeight, {subtitle, subtitleStyle, titleLeft, titleWidth});

    strip.height = std::max({logoHeight, firmHeight, titleHeight}) + 2.5 * mm;
    strip.rule({flow.left, strip.height}, flow.room(), {palette::accent, 0.4 * mm});
    strip.keepWithNext = true;
    flow.add(std::move(strip));
    flow.gap(5 * mm);
}

void addSignatures(const Element& signatures, const Scope& scope, Flow& flow)
{
    const auto signers = visibleChildren(signatures, scope);
    if (signers.empty())
        return;
    const double handwriting = 14 * mm, pitch = flow.room() / double(signers.size());
    const double width = std::min(pitch - 10 * mm, 90 * mm);
    const TextStyle style{.size = 8.5, .align = Qt::AlignHCenter, .leading = 1.3};

    Strip strip;
    Line blanks;
    double left = flow.left + (pitch - width) / 2;
    for (const Element& signer : signers) {
        strip.rule({left, handwriting}, width, {palette::ink});
        // The ruled line is a drawing, which exports made from the lines do not carry. A row of
        // underscores, a little shorter than the rule, stands for it there, under two empty lines
        // for the signature.
        blanks.cells.push_back({"\n\n" + QString(int(width / textWidth("_", style)) - 3, '_'), style, left, width});
        const double top = handwriting + 1 * mm;
        // The signer whose text is tallest sets the height of the strip.
        strip.height = std::max(strip.height, top + strip.put({contentOf(signer, scope), style, left, width}, top));
        left += pitch;
    }
    // Put ahead of the lines with the names, so that the signing line is above them.
    strip.lines.insert(strip.lines.begin(), blanks);
    // Nobody signs a page that holds nothing else.
    flow.keepWithNext();
    flow.add(std::move(strip));
    flow.gap(3 * mm);
}

} // namespace printing
