/*
 * Queues strips and moves them onto pages once their page can be decided. Flow::add appends to the
 * queue and holds back the newest strip and those after a live mark, since their flags may still
 * change. Flow::place then measures, through runAt, how much must share a page, and turns the page
 * if the run fits better on the next. The Pager draws the strips, cuts those that do not fit and
 * hands on full pages. Flow::finish must come last, to empty the queue.
 */
#include "platform/report/Flow.h"

#include <limits>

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
    // Moving up past one shape may land inside another, so the search repeats. With a limit of 100
    // mm, a text from 90 to 110 and a picture from 60 to 95, the limit goes to 90 and then to 60.
    // It falls at each step, so the loop ends.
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
            // A fill or outline across the cut goes to both sides: one from 0 to 50 mm, cut at 20,
            // leaves 0 to 20 above and, once shifted, 0 to 30 below.
            top.shapes.back().box.setBottom(cut);
            shape.box.setTop(cut);
        }
        shape.box.translate(0, -cut);
        strip.shapes.push_back(std::move(shape));
    }
    strip.height -= cut;
    return top;
}

} // namespace

/// Fills pages from the top down.
class Flow::Pager {
public:
    Pager(const QRectF& body, std::function<void(Drawing)> pageDone) : body(body), pageDone(std::move(pageDone))
    {
        turn(nullptr);
    }

    bool isFresh() const { return fresh; }
    double height() const { return body.height(); }
    /// The room of a new page under what it repeats.
    double freshRoom(const Strip* repeated) const
    {
        // Must use the same test as turn, which does not repeat a strip of half the body or more.
        // Of a 200 mm body, a repeated 30 mm leaves 170, while 120 mm leaves 200.
        return body.height() - (repeated && repeated->height < body.height() / 2 ? repeated->height : 0);
    }
    /// The page being filled, from 0, and where the next strip goes on it.
    int pageIndex() const { return turned; }
    double top() const { return y; }
    bool fits(double height) const { return height <= room() + tolerance; }

    void turn(const Strip* repeated)
    {
        if (started) {
            pageDone(std::exchange(page, {}));
            ++turned;
        }
        started = true;
        y = body.top();
        if (repeated && repeated->height < body.height() / 2)
            put(*repeated);
        // Set after put, which clears it: a page with nothing but repeated strips still counts as
        // new.
        fresh = true;
    }

    void place(Strip strip, const Strip* repeated)
    {
        while (!fits(strip.height)) {
            const bool mayCut = strip.breakable || fresh || strip.height > body.height();
            // The limit also leaves the shortest piece for the next page: a strip of 100 mm with
            // 95 mm of room is cut at 91 or higher up.
            const double cut = mayCut ? cutAbove(strip, std::min(room(), strip.height - shortestPiece)) : 0;
            if (cut >= shortestPiece)
                put(takeTop(strip, cut));
            else if (fresh)
                break;
            turn(repeated);
        }
        put(std::move(strip));
    }

    void end() { pageDone(std::exchange(page, {})); }

private:
    double room() const { return body.bottom() - y; }

    void put(Strip strip)
    {
        // The corner takes the old y while y moves on below the strip.
        const QPointF corner(body.left(), std::exchange(y, y + strip.height));
        page.add(std::move(strip), corner);
        fresh = false;
    }

    const QRectF body;
    const std::function<void(Drawing)> pageDone;
    Drawing page;
    double y = 0;
    bool fresh = true;
    bool started = false;
    int turned = 0;
};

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

Flow::Flow(const QRectF& body, std::function<void(Drawing)> pageDone)
    : width(body.width()), pager(std::make_unique<Pager>(body, std::move(pageDone)))
{
}

// Defined here because the unique_ptr needs the complete Pager to delete it.
Flow::~Flow() = default;

Flow::Mark::Mark(Flow& flow) : Mark(flow, std::numeric_limits<double>::infinity()) {}

Flow::Mark::Mark(Flow& flow, double height) : index(flow.count()), flow(flow), height(height)
{
    flow.marks.push_back(this);
}

// Releases the strips but places none: that waits for the next add or finish.
Flow::Mark::~Mark()
{
    flow.marks.erase(std::ranges::find(flow.marks, this));
}

void Flow::add(Strip strip)
{
    if (gapPending > 0 && added > 0) {
        Strip space;
        space.height = gapPending;
        space.isGap = true;
        space.keepWithNext = true;
        // The gap takes the pending page break, so the strip after it does not start yet another
        // page.
        entries.push_back({std::move(space), repeated, std::exchange(breakPending, false)});
        ++added;
    }
    const double height = strip.height + (gapPending > 0 && added > 0 ? gapPending : 0);
    entries.push_back({std::move(strip), repeated, std::exchange(breakPending, false)});
    ++added;
    gapPending = 0;
    hasBody = true;
    // The last strip may still be told to keep with the next, and those after a mark to keep together.
    size_t held = added;
    for (Mark* mark : marks) {
        mark->grown += height;
        if (!mark->lapsed())
            held = std::min(held, mark->index);
    }
    // With five strips added and a live mark at index 2, strips 0 and 1 may go. Without marks the
    // limit is 4, as keepWithNext may still change the last one.
    place(std::min(added - 1, held), false);
}

void Flow::gap(double height)
{
    gapPending = std::max(gapPending, height);
}

void Flow::keepTogether(const Mark& mark)
{
    // The mark must not have lapsed, because entry reaches only strips that are not placed yet.
    for (size_t index = mark.index; index < added; ++index) {
        entry(index).strip.breakable = false;
        // The last strip is not tied, or the run would pull in whatever follows it.
        entry(index).strip.together |= index + 1 < added;
    }
}

double Flow::pageHeight() const
{
    return pager->height();
}

void Flow::keepWithNext()
{
    if (added > placed)
        entries.back().strip.keepWithNext = true;
}

Strip Flow::stackedSince(const Mark& mark) const
{
    Strip stacked;
    for (size_t index = mark.index; index < added; ++index)
        stacked.stack(entry(index).strip);
    return stacked;
}

/// The height of the strip and of those that must share its page, and where they end; none while that depends on
/// strips to come.
std::optional<Flow::Run> Flow::runAt(size_t index, size_t limit, bool ending, bool together) const
{
    double height = 0;
    for (size_t at = index;; ++at) {
        if (at == limit)
            return ending ? std::optional(Run{height, at}) : std::nullopt;
        if (at > index && entry(at).startsPage)
            return Run{height, at};
        const Strip& strip = entry(at).strip;
        // Being breakable, a strip over 27 mm asks for just 18 mm here, and the rest may flow on.
        if (strip.breakable && strip.height > 3 * shortestPiece)
            return Run{height + 2 * shortestPiece, at + 1};
        height += strip.height;
        if (!strip.keepWithNext && !(together && strip.together))
            return Run{height, at + 1};
    }
}

void Flow::place(size_t limit, bool ending)
{
    while (placed < limit) {
        Entry& next = entries.front();
        double needed = 0;
        const bool together = placed >= looseUntil;
        // A strip tied to the one before was already measured as part of that run.
        if (!lastPlacedKeepsWithNext && !(lastPlacedTogether && together)) {
            std::optional<Run> run = runAt(placed, limit, ending, together);
            if (run && together && run->height > pager->freshRoom(next.repeated.get())) {
                // No page holds them all: they break as they would if they were not kept together, and what they
                // keep together inside still holds.
                looseUntil = run->end;
                run = runAt(placed, limit, ending, false);
            }
            if (!run)
                return;
            needed = run->height;
        }
        // Turning helps only if a new page can hold the run. One that needs 250 mm where a page
        // offers 200 starts here and is broken up instead.
        const bool betterOnNextPage = !pager->fits(needed) && needed <= pager->freshRoom(next.repeated.get());
        if (!pager->isFresh() && (next.startsPage || betterOnNextPage))
            pager->turn(next.repeated.get());

        if (!next.strip.heading.isEmpty())
            outline.push_back({next.strip.heading, next.strip.headingLevel, pager->pageIndex(), pager->top()});
        if (next.strip.isGap)
            lines.emplace_back();
        std::ranges::move(next.strip.lines, std::back_inserter(lines));
        lastPlacedKeepsWithNext = next.strip.keepWithNext;
        lastPlacedTogether = next.strip.together;
        if (!next.strip.isGap || (!pager->isFresh() && pager->fits(next.strip.height)))
            pager->place(std::move(next.strip), next.repeated.get());
        // The pop and the count go together, since entry finds a strip by its index less placed.
        entries.pop_front();
        ++placed;
    }
}

void Flow::finish(Document& document)
{
    // Ending settles runs that were waiting for more strips, and the limit passes over any live
    // marks.
    place(added, true);
    pager->end();
    document.lines = std::move(lines);
    document.outline = std::move(outline);
}

} // namespace printing
