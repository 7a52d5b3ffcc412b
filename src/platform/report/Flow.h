#pragma once

#include "platform/report/Document.h"

#include <deque>

namespace printing {

/// A slice of the report as wide as the page: a row, a heading, a paragraph, a band.
struct Strip : Drawing {
    double height = 0;
    std::vector<Line> lines;
    bool keepWithNext = false;
    /// It is kept on the page of the next, as a part of a run that a page may hold whole.
    bool together = false;
    /// It may be cut between two lines of text. One taller than a page is cut regardless.
    bool breakable = false;
    /// Blank space, which is dropped at the top of a page.
    bool isGap = false;
    /// A title or a group heading, which the outline of the report lists.
    QString heading;
    int headingLevel = 0;

    /// Writes the cell, which also goes to the exports on the last line. Returns its height.
    double put(Cell cell, double top);
    /// Puts the other strip under this one.
    void stack(const Strip& other);
};

/// The strips of a report from first to last, broken into pages as they come: a page is handed on as soon as what
/// follows can no longer change it.
class Flow {
public:
    /// Each full page goes to `pageDone`, in order, with its strips inside the body.
    Flow(const QRectF& body, std::function<void(Drawing)> pageDone);
    ~Flow();

    void add(Strip strip);
    /// Leaves at least this much space before whatever comes next.
    void gap(double height);
    /// What comes next starts a page, unless it would do so anyway.
    void breakPage() { breakPending = hasBody; }
    /// Says that the page holds only its header so far.
    void endHeader() { hasBody = false; }

    /// The number of strips so far.
    size_t count() const { return added; }

    /// A place in the flow. While it lives, the strips after it stay off the pages, so that the functions below may
    /// still change them.
    class Mark {
    public:
        explicit Mark(Flow& flow);
        /// One that lets the strips go once they are taller than that, so that a long run is not held back.
        Mark(Flow& flow, double height);
        ~Mark();
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;

        const size_t index;
        /// The strips since it grew past its height, and may be on pages already.
        bool lapsed() const { return grown > height; }

    private:
        friend class Flow;
        Flow& flow;
        const double height;
        double grown = 0;
    };

    /// The strips since the mark go on one page, if one can hold them.
    void keepTogether(const Mark& mark);
    /// The height of a page's body.
    double pageHeight() const;
    /// The last strip does not end a page.
    void keepWithNext();
    Strip stackedSince(const Mark& mark) const;

    /// While it lives, each new page starts with the strip, under those that were being repeated already.
    [[nodiscard]] auto repeat(const Strip& strip)
    {
        auto stacked = std::make_shared<Strip>(repeated ? *repeated : Strip());
        stacked->stack(strip);
        return QScopedValueRollback<std::shared_ptr<const Strip>>(repeated, stacked);
    }

    /// Puts the strips that are left on pages, and hands on the last page. Their lines and headings go to the
    /// document.
    void finish(Document& document);

    /// The side of the page that blocks may use, which indenting narrows.
    double left = 0;
    /// The row of a table whose detail is being added: the rows of a table in that detail share its stripe, from
    /// its left edge, as a part of it.
    struct Row {
        QColor fill;
        double left = 0, width = 0;
    };
    std::optional<Row> detailOf;
    const double width;
    double room() const { return width - left; }

private:
    struct Entry {
        Strip strip;
        std::shared_ptr<const Strip> repeated;
        bool startsPage;
    };
    class Pager;

    Entry& entry(size_t index) { return entries[index - placed]; }
    const Entry& entry(size_t index) const { return entries[index - placed]; }
    /// Places the strips that nothing can change any more, up to the limit.
    void place(size_t limit, bool ending);
    struct Run {
        double height;
        size_t end;
    };
    std::optional<Run> runAt(size_t index, size_t limit, bool ending, bool together) const;

    std::deque<Entry> entries;
    /// The strips before the first entry, which are on pages already.
    size_t placed = 0;
    size_t added = 0;
    std::vector<Mark*> marks;
    std::vector<Line> lines;
    std::vector<Heading> outline;
    std::unique_ptr<Pager> pager;
    bool lastPlacedKeepsWithNext = false;
    bool lastPlacedTogether = false;
    /// The strips before it belong to a run that is kept together and that no page holds.
    size_t looseUntil = 0;
    std::shared_ptr<const Strip> repeated;
    double gapPending = 0;
    bool breakPending = false;
    bool hasBody = false;
};

} // namespace printing
