// Bands, whose objects have their places in millimetres: slips, receipts and labels.

#include "platform/report/attributes.h"
#include "platform/report/barcodes.h"
#include "platform/report/blocks.h"

namespace printing {
namespace {

const Stroke blackLine{Qt::black, 0.2 * mm};

// Lays out one band for one row and is used once, as strip() moves the result out. It keeps
// references, so the element, row and flow must outlive it.
class Band {
public:
    Band(const Element& band, const Scope& row, const Flow& flow) : band(band), row(row), flow(flow) {}

    Strip strip() &&
    {
        for (const Element& object : visibleChildren(band, row)) {
            const double x = lengthOf(object, "x", 0);
            // A line lies along the one measure that it is given.
            const bool isUpright = object.tag == "line" && object.has("height");
            // Without `y`, an object starts at the foot of the one before it, not of the lowest:
            // after objects ending at 10 and then 5 mm, the next starts at 5. Without `width` it
            // takes the room to the right of `x`, unless it is an upright line.
            QRectF box(flow.left + x, lengthOf(object, "y", below),
                       lengthOf(object, "width", isUpright ? 0 : flow.room() - x), lengthOf(object, "height", 0));
            object.place.blame([&] { draw(object, box); });
            // Read after draw, which sets the height of a text that was given none.
            below = box.bottom();
            result.height = std::max(result.height, below);
        }
        // The band's own `height` wins over the foot of the lowest object, even when it is
        // smaller.
        result.height = lengthOf(band, "height", result.height);
        for (auto& [top, line] : lines) {
            std::ranges::stable_sort(line.cells, {}, &Cell::left);
            result.lines.push_back(std::move(line));
        }
        return std::move(result);
    }

private:
    void draw(const Element& object, QRectF& box)
    {
        if (object.tag == "text") {
            drawText(object, box);
        } else if (object.tag == "line") {
            result.shapes.push_back({box, Shape::Line{strokeOf(object, blackLine)}});
        } else if (object.tag == "box") {
            result.fill(box, object.color("fill"));
            if (const Stroke stroke = strokeOf(object, blackLine); stroke.thickness > 0)
                result.shapes.push_back({box, Shape::Outline{stroke}});
        } else {
            // The height is 0 when not given and is not worked out from the picture or code, so
            // leaving it out is rejected here.
            if (box.isEmpty())
                object.reject("height");
            const Drawing picture = pictureIn(object, box);
            result.add(picture);
            if (!picture.shapes.empty())
                list(box, {.left = box.left(), .width = box.width(), .picture = picture});
        }
    }

    Drawing pictureIn(const Element& object, const QRectF& box) const
    {
        Drawing drawing;
        if (object.tag == "picture") {
            drawing.picture(pictureOf(object, "field", row), box, alignmentOf(object));
            return drawing;
        }
        const QString code = Expression(object, "field")(row).text().trimmed();
        if (code.isEmpty())
            return drawing;
        if (object.tag == "barcode") {
            drawing.shapes.push_back({box, interleaved2of5(code, box.size())});
        } else {
            // A QR code must stay square: in a box of 40 by 20 mm its side is 20 mm, and `align`
            // places it. A barcode is stretched over the whole box.
            const double side = std::min(box.width(), box.height());
            const QChar level = object.oneOf("level", {"M", "L", "Q", "H"}).front();
            drawing.shapes.push_back({aligned({side, side}, box, alignmentOf(object)), qrCode(code, level, side)});
        }
        return drawing;
    }

    /// A text without a height is as tall as it needs; one with a height gets smaller until it fits.
    void drawText(const Element& object, QRectF& box)
    {
        const bool isBoxed = object.flag("border") || object.has("fill");
        const QMarginsF padding = isBoxed ? QMarginsF(1, 0.4, 1, 0.4) * mm : QMarginsF();
        const double width = box.width() - padding.left() - padding.right();
        const QString label = Phrase(object, "label")(row);
        Drawing caption;
        const double labelHeight = label.isEmpty() ? 0 : caption.write(label, {.size = 5.5}, {}, width);
        const double margins = padding.top() + labelHeight + padding.bottom();

        const RichText text = contentOf(object, row);
        TextStyle style = styleOf(object, {.size = band.number("size", 9), .color = Qt::black});
        Drawing content;
        double height = content.write(text, style, {}, width);
        if (!object.has("height"))
            box.setHeight(height + margins);
        // A text may overrun by 0.3 mm before it shrinks. Each step takes off 0.25, and at size 4
        // or less the loop stops even if the text is still too tall. `content` is emptied so that
        // the earlier try is not drawn as well.
        while (height + margins > box.height() + 0.3 * mm && style.size > 4) {
            style.size -= 0.25;
            content = {};
            height = content.write(text, style, {}, width);
        }

        const QString valign = object.oneOf("valign", {"top", "middle", "bottom"});
        // In a box of 10 mm with 1 mm of margins, a text of 4 mm leaves 5 mm: `middle` moves it
        // down by 2.5 and `bottom` by 5.
        const double spare = (box.height() - margins - height) * (valign == "top" ? 0 : valign == "middle" ? 0.5 : 1);
        const QPointF corner = (box - padding).topLeft();
        result.fill(box, object.color("fill"));
        if (object.flag("border"))
            result.shapes.push_back({box, Shape::Outline{blackLine}});
        result.add(std::move(caption), corner);
        result.add(std::move(content), corner + QPointF(0, labelHeight + spare));
        // With a label the cell gets the plain text: emphasis is counted from the start of the
        // text, and the label before it would displace the ranges.
        list(box, {label.isEmpty() ? text : label + '\n' + text.text, style, corner.x(), width});
    }

    /// For the exports, objects whose tops are within a millimetre make a line.
    void list(const QRectF& box, Cell cell) { lines[qRound(box.top() / mm)].cells.push_back(std::move(cell)); }

    const Element& band;
    const Scope& row;
    const Flow& flow;
    Strip result;
    // Keyed by the top rounded to whole millimetres: 9.6 and 10.4 both go under 10, and 10.6 under
    // 11. The order of the map gives the lines from top to bottom.
    std::map<int, Line> lines;
    /// The foot of the previous object.
    double below = 0;
};

} // namespace

void addBand(const Element& band, const Scope& scope, Flow& flow)
{
    // Without `data` the band is drawn once, in the current row. Going on to splitRows would
    // repeat it for the rows of the enclosing range.
    if (!band.has("data"))
        return flow.add(Band(band, scope, flow).strip());
    for (const Scope& row : splitRows(band, selectRows(band, scope)))
        flow.add(Band(band, row, flow).strip());
}

} // namespace printing
