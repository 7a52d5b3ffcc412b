#pragma once

#include "platform/report/Document.h"
#include "platform/values/Signal.h"

namespace printing {

/// The pages of a document, one under the other. Only those in view are painted. Pages count from 0.
class PageView : public QAbstractScrollArea {
public:
    /// Zooms that follow the size of the window. Any other is a percentage.
    enum Fit { pageWidth = -1, wholePage = -2 };

    explicit PageView(const Document& document);

    /// Call it when the document has been laid out anew.
    void reset();
    /// Call it when pages have been added to the document. The view stays where it is.
    void grown();
    void setZoom(int percentOrFit);
    void showPage(int page);
    int currentPage() const;
    /// Marks and shows the next line that has the text, in any letter case, going round past the end.
    bool findNext(const QString& text);

    Signal<> scrolled;

private:
    struct Hit {
        int page;
        size_t shape;
    };

    double scale() const;
    QSize pageSize() const;
    QRect pageRect(int page) const;
    int pageCount() const { return int(document.pages.size()); }
    int pitch() const;
    /// Keeps the place in proportion to the height, or where it is.
    void updateRanges(bool proportional = true);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    const Document& document;
    int zoom = 100;
    std::optional<Hit> hit;
};

} // namespace printing
