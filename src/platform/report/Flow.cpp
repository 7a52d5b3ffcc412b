#include "platform/report/Flow.h"

namespace printing {
namespace {

/// About two lines: the least that a cut leaves on either page.
constexpr double shortestPiece = 9 * mm;
/// Sums of heights are not exact.
constexpr double tolerance = 0.2 * mm;

bool canBeCut(const Shape& shape)
{
    return std::holds_alternative<QColor>(shape.what) || std::holds_alternative<Shape::Outline>(shape.what);
}

/// The lowest height, down to the limit, that crosses no text or picture.
double cutAbove(const Strip& strip, double limit)
{
    for (;;) {
        const auto crossed = std::ranges::find_if(strip.shapes, [&](const Shape& shape) {
            return !canBeCut(shape) && shape.box.top() < limit - tolerance && shape.box.bottom() > limit + tolerance;
        });
        if (crossed == strip.shapes.end())
            return limit;
        limit = crossed->box.top();
    }
}

/// Takes what is above the cut out of the strip.
Strip takeTop(Strip& strip, double cut)
{
    Strip top;
    top.height = cut;
    for (Shape& shape : std::exchange(strip.shapes, {})) {
        const QRectF box = shape.box;
        if (box.top() < cut - tolerance) {
            top.shapes.push_back(shape);
            if (box.bottom() <= cut + tolerance)
                continue;
            top.shapes.back().box.setBottom(cut);
            shape.box.setTop(cut);
        }
        shape.box.translate(0, -cut);
        strip.shapes.push_back(std::move(shape));
    }
    strip.height -= cut;
    return top;
}

/// Fills pages from the top down.
class Pager {
public:
    Pager(std::vector<Drawing>& pages, const QRectF& body) : pages(pages), body(body) { turn(nullptr); }

    bool isFresh() const { return fresh; }
    /// Where the next strip goes on the current page.
    double top() const { return y; }
    bool fits(double height) const { return height <= room() + tolerance; }

    void turn(const Strip* repeated)
    {
        pages.emplace_back();
        y = body.top();
        if (repeated && repeated->height < body.height() / 2)
            put(*repeated);
        fresh = true;
    }

    void place(Strip strip, const Strip* repeated)
    {
        while (!fits(strip.height)) {
            const bool mayCut = strip.breakable || fresh || strip.height > body.height();
            const double cut = mayCut ? cutAbove(strip, std::min(room(), strip.height - shortestPiece)) : 0;
            if (cut >= shortestPiece)
                put(takeTop(strip, cut));
            else if (fresh)
                break;
            turn(repeated);
        }
        put(std::move(strip));
    }

private:
    double room() const { return body.bottom() - y; }

    void put(Strip strip)
    {
        const QPointF corner(body.left(), std::exchange(y, y + strip.height));
        pages.back().add(std::move(strip), corner);
        fresh = false;
    }

    std::vector<Drawing>& pages;
    const QRectF body;
    double y = 0;
    bool fresh = true;
};

} // namespace

double Strip::put(Cell cell, double top)
{
    const double taken = write(cell.text, cell.style, {cell.left, top}, cell.width);
    if (lines.empty())
        lines.emplace_back();
    lines.back().cells.push_back(std::move(cell));
    return taken;
}

void Strip::stack(const Strip& other)
{
    add(other, {0, height});
    height += other.height;
    lines.insert(lines.end(), other.lines.begin(), other.lines.end());
}

void Flow::add(Strip strip)
{
    if (gapPending > 0 && !entries.empty()) {
        Strip space;
        space.height = gapPending;
        space.isGap = true;
        space.keepWithNext = true;
        entries.push_back({std::move(space), repeated, std::exchange(breakPending, false)});
    }
    entries.push_back({std::move(strip), repeated, std::exchange(breakPending, false)});
    gapPending = 0;
    hasBody = true;
}

void Flow::gap(double height)
{
    gapPending = std::max(gapPending, height);
}

void Flow::keepTogether(size_t mark)
{
    for (size_t index = mark; index < entries.size(); ++index) {
        entries[index].strip.breakable = false;
        entries[index].strip.keepWithNext |= index + 1 < entries.size();
    }
}

void Flow::keepWithNext()
{
    if (!entries.empty())
        entries.back().strip.keepWithNext = true;
}

Strip Flow::stackedSince(size_t mark) const
{
    Strip stacked;
    for (size_t index = mark; index < entries.size(); ++index)
        stacked.stack(entries[index].strip);
    return stacked;
}

/// The height of the strip and of those that must share its page.
double Flow::heightNeededAt(size_t index) const
{
    double height = 0;
    for (size_t at = index; at < entries.size() && (at == index || !entries[at].startsPage); ++at) {
        const Strip& strip = entries[at].strip;
        if (strip.breakable && strip.height > 3 * shortestPiece)
            return height + 2 * shortestPiece;
        height += strip.height;
        if (!strip.keepWithNext)
            break;
    }
    return height;
}

void Flow::paginate(Document& document, const QRectF& body)
{
    Pager pager(document.pages, body);
    for (size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        const bool heldByPrevious = index > 0 && entries[index - 1].strip.keepWithNext;
        const double needed = heldByPrevious ? 0 : heightNeededAt(index);
        const bool betterOnNextPage = !pager.fits(needed) && needed <= body.height();
        if (!pager.isFresh() && (entry.startsPage || betterOnNextPage))
            pager.turn(entry.repeated.get());

        if (!entry.strip.heading.isEmpty())
            document.outline.push_back(
                {entry.strip.heading, entry.strip.headingLevel, int(document.pages.size()) - 1, pager.top()});
        if (entry.strip.isGap)
            document.lines.emplace_back();
        std::ranges::move(entry.strip.lines, std::back_inserter(document.lines));
        if (!entry.strip.isGap || (!pager.isFresh() && pager.fits(entry.strip.height)))
            pager.place(std::move(entry.strip), entry.repeated.get());
    }
    entries.clear();
}

} // namespace printing
