#pragma once

/// The pages of a PDF, one under the other. Qt's PDF engine is large and wanted only once a PDF is shown, so these are
/// drawn by a module beside the program, loaded then.
class PdfPages {
public:
    virtual ~PdfPages() = default;

    /// Owned by whoever shows it, and destroyed after this.
    virtual QWidget* widget() = 0;
    /// False when the content is no PDF with pages; what was shown stays.
    virtual bool load(const QByteArray& content) = 0;
    /// From the present zoom, or, while the pages are fitted to the window, from that.
    virtual void zoom(double factor, bool fitted) = 0;
    virtual void fitToWidth() = 0;
};

/// Raises when the module is missing.
std::unique_ptr<PdfPages> makePdfPages();
