// The module that draws PDFs with Qt's engine; see core/documents/PdfPages.h.

#include "core/documents/PdfPages.h"

#include <QPdfDocument>
#include <QPdfView>

namespace {

// Shows a PDF held in memory as a multi-page view. A new document replaces the shown one only once
// it has loaded with at least one page, and zooming measures the current document, so a load must
// have succeeded first.
class QtPdfPages : public PdfPages {
public:
    QtPdfPages() { view->setPageMode(QPdfView::PageMode::MultiPage); }
    // Before the view: a document that closes tells its view, which must still be whole.
    ~QtPdfPages() override { delete pdf; }

    QWidget* widget() override { return view; }

    bool load(const QByteArray& content) override
    {
        auto document = std::make_unique<QPdfDocument>();
        // The document may read from the buffer while pages are drawn, so it owns it.
        auto* buffer = new QBuffer(document.get());
        buffer->setData(content);
        buffer->open(QIODevice::ReadOnly);
        document->load(buffer);
        if (document->status() != QPdfDocument::Status::Ready || document->pageCount() == 0)
            return false;

        view->setDocument(document.get());
        view->verticalScrollBar()->setValue(0);
        // The old document goes only now that the view has left it.
        delete std::exchange(pdf, document.release());
        return true;
    }

    void zoom(double factor, bool fitted) override
    {
        // A 612-point page at 96 dpi is 816 pixels wide; fitted in 1224 pixels its scale is 1.5,
        // which factor 1.1 makes 1.65.
        const double pageWidth = pdf->pagePointSize(0).width() * view->logicalDpiX() / 72;
        view->setZoomFactor(factor * (fitted ? view->viewport()->width() / pageWidth : view->zoomFactor()));
        view->setZoomMode(QPdfView::ZoomMode::Custom);
    }

    void fitToWidth() override { view->setZoomMode(QPdfView::ZoomMode::FitToWidth); }

private:
    QPdfView* view = new QPdfView;
    QPdfDocument* pdf = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT PdfPages* exequorPdfPages()
{
    return new QtPdfPages;
}
