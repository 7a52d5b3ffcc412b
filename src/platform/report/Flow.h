#pragma once

#include "platform/report/Document.h"

namespace printing {

/// A slice of the report as wide as the page: a row, a heading, a paragraph, a band.
struct Strip : Drawing {
    double height = 0;
    std::vector<Line> lines;
    bool keepWithNext = false;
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

/// The strips of a report from first to last, and their breaking into pages.
class Flow {
public:
    explicit Flow(double width) : width(width) {}

    void add(Strip strip);
    /// Leaves at least this much space before whatever comes next.
    void gap(double height);
    /// What comes next starts a page, unless it would do so anyway.
    void breakPage() { breakPending = hasBody; }
    /// Says that the page holds only its header so far.
    void endHeader() { hasBody = false; }

    /// The number of strips so far, to give to the functions below.
    size_t mark() const { return entries.size(); }
    /// The strips since the mark go on one page, if one can hold them.
    void keepTogether(size_t mark);
    /// The last strip does not end a page.
    void keepWithNext();
    Strip stackedSince(size_t mark) const;

    /// While it lives, each new page starts with the strip, under those that were being repeated already.
    [[nodiscard]] auto repeat(const Strip& strip)
    {
        auto stacked = std::make_shared<Strip>(repeated ? *repeated : Strip());
        stacked->stack(strip);
        return QScopedValueRollback<std::shared_ptr<const Strip>>(repeated, stacked);
    }

    /// Uses the strips up, and leaves their pages and lines in the document.
    void paginate(Document& document, const QRectF& body);

    /// The side of the page that blocks may use, which indenting narrows.
    double left = 0;
    const double width;
    double room() const { return width - left; }

private:
    struct Entry {
        Strip strip;
        std::shared_ptr<const Strip> repeated;
        bool startsPage;
    };

    double heightNeededAt(size_t index) const;

    std::vector<Entry> entries;
    std::shared_ptr<const Strip> repeated;
    double gapPending = 0;
    bool breakPending = false;
    bool hasBody = false;
};

} // namespace printing
