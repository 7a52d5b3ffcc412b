#pragma once

#include "core/documents/PdfPages.h"

/// Shows a picture or a PDF, known by its content, or else a line of text.
class FileView : public QStackedWidget {
public:
    FileView();

    void showContent(const QByteArray& content);
    void showNotice(const QString& text);

    /// Whether there is a picture or a PDF to zoom into.
    bool isShowingContent() const { return currentWidget() != notice; }
    /// Content is fitted to the window until it is zoomed.
    void zoom(double factor);
    void fit();

private:
    bool loadPdf(const QByteArray& content);
    bool loadPicture(const QByteArray& content);
    void resizeEvent(QResizeEvent* event) override;

    QLabel* notice;
    QGraphicsView* pictureView;
    QGraphicsPixmapItem* picture;
    std::unique_ptr<PdfPages> pdf;
    bool fitted = true;
};
