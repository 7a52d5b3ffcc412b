/*
 * Switches a stack between three pages: a notice, a graphics view for pictures, and PDF pages that
 * are made when the first PDF arrives. Content is tried as a PDF, then as a picture, and ends at
 * the notice when neither loads. The fitted flag decides whether a resize fits the content again:
 * fitting sets it and zooming clears it.
 */
#include "core/documents/FileView.h"

#include "platform/widgets/layout.h"

FileView::FileView()
    : notice(named("lblAviso", note())), pictureView(new QGraphicsView), picture(new QGraphicsPixmapItem)
{
    notice->setAlignment(Qt::AlignCenter);
    notice->setFrameShape(QFrame::StyledPanel);

    picture->setTransformationMode(Qt::SmoothTransformation);
    pictureView->setScene(new QGraphicsScene(pictureView));
    pictureView->scene()->addItem(picture);
    pictureView->setBackgroundBrush(palette().dark());
    pictureView->setDragMode(QGraphicsView::ScrollHandDrag);

    addWidget(notice);
    addWidget(pictureView);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FileView::showContent(const QByteArray& content)
{
    if (loadPdf(content))
        setCurrentWidget(pdf->widget());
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
    } else if (pdf && currentWidget() == pdf->widget()) {
        pdf->zoom(factor, fitted);
    }
    // Cleared only after the PDF pages have been told whether they were still fitted, since their
    // first zoom starts from the fitted scale.
    fitted = false;
}

void FileView::fit()
{
    fitted = true;
    if (pdf)
        pdf->fitToWidth();
    if (currentWidget() == pictureView) {
        // A small picture is not blown up.
        const QSizeF room = contentsRect().size().shrunkBy({4, 4, 4, 4}), size = picture->boundingRect().size();
        // The smallest ratio wins, so the whole picture shows: 2000 by 1000 in a room of 1000 by
        // 800 gives min(1, 0.5, 0.8) = 0.5.
        const double scale = std::min({1.0, room.width() / size.width(), room.height() / size.height()});
        // Replaces the transform, and with it the zoom steps that scale() had multiplied together.
        pictureView->setTransform(QTransform::fromScale(scale, scale));
    }
}

bool FileView::loadPdf(const QByteArray& content)
{
    // The mark need not be at the very start, but must lie whole within the first 1024 bytes.
    if (!content.left(1024).contains("%PDF-"))
        return false;
    if (!pdf) {
        pdf = makePdfPages();
        addWidget(pdf->widget());
    }
    return pdf->load(content);
}

bool FileView::loadPicture(const QByteArray& content)
{
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    // Telephones store a photo lying down, with a note of how to turn it.
    reader.setAutoTransform(true);
    picture->setPixmap(QPixmap::fromImageReader(&reader));
    // A scene's own rectangle grows with its items and never shrinks, so a small picture after a
    // large one would otherwise keep the large one's scrolling area.
    pictureView->setSceneRect(picture->boundingRect());
    return !picture->pixmap().isNull();
}

void FileView::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    if (fitted)
        fit();
}
