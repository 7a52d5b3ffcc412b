#include "core/documents/FileView.h"

#include "platform/widgets/layout.h"

#include <QPdfDocument>
#include <QPdfView>

FileView::FileView()
    : notice(named("lblAviso", note())),
      pictureView(new QGraphicsView),
      picture(new QGraphicsPixmapItem),
      pdfView(new QPdfView(this))
{
    notice->setAlignment(Qt::AlignCenter);
    notice->setFrameShape(QFrame::StyledPanel);

    picture->setTransformationMode(Qt::SmoothTransformation);
    pictureView->setScene(new QGraphicsScene(pictureView));
    pictureView->scene()->addItem(picture);
    pictureView->setBackgroundBrush(palette().dark());
    pictureView->setDragMode(QGraphicsView::ScrollHandDrag);

    pdfView->setPageMode(QPdfView::PageMode::MultiPage);

    addWidget(notice);
    addWidget(pictureView);
    addWidget(pdfView);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FileView::showContent(const QByteArray& content)
{
    if (loadPdf(content))
        setCurrentWidget(pdfView);
    else if (loadPicture(content))
        setCurrentWidget(pictureView);
    else
        showNotice("Não é possível exibir este arquivo aqui. Salve-o para abri-lo em outro programa.");
    fit();
}

void FileView::showNotice(const QString& text)
{
    notice->setText(text);
    setCurrentWidget(notice);
}

void FileView::zoom(double factor)
{
    if (currentWidget() == pictureView) {
        pictureView->scale(factor, factor);
    } else if (currentWidget() == pdfView) {
        const double pageWidth = pdf->pagePointSize(0).width() * logicalDpiX() / 72;
        pdfView->setZoomFactor(factor * (fitted ? pdfView->viewport()->width() / pageWidth : pdfView->zoomFactor()));
        pdfView->setZoomMode(QPdfView::ZoomMode::Custom);
    }
    fitted = false;
}

void FileView::fit()
{
    fitted = true;
    pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    if (currentWidget() == pictureView) {
        // A small picture is not blown up.
        const QSizeF room = contentsRect().size().shrunkBy({4, 4, 4, 4}), size = picture->boundingRect().size();
        const double scale = std::min({1.0, room.width() / size.width(), room.height() / size.height()});
        pictureView->setTransform(QTransform::fromScale(scale, scale));
    }
}

bool FileView::loadPdf(const QByteArray& content)
{
    if (!content.left(1024).contains("%PDF-"))
        return false;
    auto document = std::make_unique<QPdfDocument>(this);
    auto* buffer = new QBuffer(document.get());
    buffer->setData(content);
    buffer->open(QIODevice::ReadOnly);
    document->load(buffer);
    if (document->status() != QPdfDocument::Status::Ready || document->pageCount() == 0)
        return false;

    pdfView->setDocument(document.get());
    pdfView->verticalScrollBar()->setValue(0);
    delete std::exchange(pdf, document.release());
    return true;
}

bool FileView::loadPicture(const QByteArray& content)
{
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    // Telephones store a photo lying down, with a note of how to turn it.
    reader.setAutoTransform(true);
    picture->setPixmap(QPixmap::fromImageReader(&reader));
    pictureView->setSceneRect(picture->boundingRect());
    return !picture->pixmap().isNull();
}

void FileView::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    if (fitted)
        fit();
}
