/*
 * Draws a document as one column of pages in a scroll area. The zoom gives a scale, the scale
 * gives the pixel size of a page and the step from one page to the next, and painting, paging and
 * search work out positions from these each time. A change of zoom, window or page count has to
 * pass through updateRanges(), which refits the scroll bars. The document is only referenced, so
 * it must outlive the view.
 */
#include "platform/report/PageView.h"

namespace printing {
namespace {

constexpr int gap = 14;

} // namespace

PageView::PageView(const Document& document) : document(document)
{
    setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width that the pages are fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(30);
    horizontalScrollBar()->setSingleStep(30);
}

double PageView::scale() const
{
    const QSizeF page = document.pageRect().size(), room = viewport()->size() - QSize(2 * gap, 2 * gap);
    if (zoom == pageWidth)
        return room.width() / page.width();
    if (zoom == wholePage)
        return std::min(room.width() / page.width(), room.height() / page.height());
    return zoom / 100.0 * logicalDpiX() / resolution;
}

QSize PageView::pageSize() const
{
    // Fitting to a viewport smaller than the two gaps gives a negative scale. The floor of one
    // pixel keeps pitch(), which others divide by, positive.
    return (document.pageRect().size() * scale()).toSize().expandedTo({1, 1});
}

int PageView::pitch() const
{
    return pageSize().height() + gap;
}

QRect PageView::pageRect(int page) const
{
    const int left = std::max(gap, (viewport()->width() - pageSize().width()) / 2);
    return {QPoint(left - horizontalScrollBar()->value(), gap + page * pitch() - verticalScrollBar()->value()),
            pageSize()};
}

void PageView::updateRanges(bool proportional)
{
    QScrollBar *vertical = verticalScrollBar(), *horizontal = horizontalScrollBar();
    const int top = vertical->value();
    // Maximum plus page step is the full height when the pages overflow the window. With a height
    // of 10014, a top of 2500 and a new height of 20014, the view goes to 4997. It must be read
    // before the range changes, which may clamp the value.
    const double place = double(top) / std::max(1, vertical->maximum() + vertical->pageStep());
    const int height = gap + pageCount() * pitch();
    vertical->setPageStep(viewport()->height());
    vertical->setRange(0, height - viewport()->height());
    vertical->setValue(proportional ? qRound(place * height) : top);
    horizontal->setPageStep(viewport()->width());
    horizontal->setRange(0, pageSize().width() + 2 * gap - viewport()->width());
    viewport()->update();
}

void PageView::reset()
{
    hit.reset();
    updateRanges();
    showPage(0);
}

void PageView::grown()
{
    updateRanges(false);
}

void PageView::setZoom(int percentOrFit)
{
    zoom = percentOrFit;
    updateRanges();
}

void PageView::showPage(int page)
{
    verticalScrollBar()->setValue(std::clamp(page, 0, std::max(0, pageCount() - 1)) * pitch());
}

int PageView::currentPage() const
{
    const int top = verticalScrollBar()->value();
    // At the very bottom the last page counts as current, even if it is too short to reach the
    // point tested below.
    if (top > 0 && top == verticalScrollBar()->maximum())
        return pageCount() - 1;
    // The current page is the one at the middle of the window, or half a page step down if pages
    // are shorter than that. With a step of 1000 and a window of 800, page 1 takes over at a top
    // of 600.
    return std::min((top + std::min(pitch(), viewport()->height()) / 2) / pitch(), pageCount() - 1);
}

bool PageView::findNext(const QString& text)
{
    Hit at = hit ? Hit{hit->page, hit->shape + 1} : Hit{currentPage(), 0};
    // One turn more than there are pages, so that the starting page is seen again from its first
    // shape. From shape 6 of page 2 of three, the order is 2, 0, 1, 2.
    for (int visited = 0; visited <= pageCount(); ++visited, at = {(at.page + 1) % pageCount(), 0}) {
        const auto& shapes = document.pages[at.page].shapes;
        for (; at.shape < shapes.size(); ++at.shape) {
            const auto& shape = shapes[at.shape];
            if (!shape.text() || !shape.text()->text.contains(text, Qt::CaseInsensitive))
                continue;
            hit = at;
            const QPoint centre = (shape.box.center() * scale()).toPoint() + QPoint(gap, gap + at.page * pitch());
            horizontalScrollBar()->setValue(centre.x() - viewport()->width() / 2);
            verticalScrollBar()->setValue(centre.y() - viewport()->height() / 2);
            viewport()->update();
            return true;
        }
    }
    return false;
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8b, 0x92, 0x9c));
    const int first = verticalScrollBar()->value() / pitch();
    for (int page = first; page < pageCount() && pageRect(page).top() < viewport()->height(); ++page) {
        const QRect paper = pageRect(page);
        painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 60));
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(scale(), scale());
        document.pages[page].paint(painter);
        // Painted while the painter is still scaled, since the box is in document units.
        if (hit && hit->page == page)
            painter.fillRect(document.pages[page].shapes[hit->shape].box, QColor(255, 210, 0, 110));
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    updateRanges();
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    // Qt comes here for every change of a bar's value, so listeners also hear of moves made by the
    // code.
    scrolled();
}

} // namespace printing
