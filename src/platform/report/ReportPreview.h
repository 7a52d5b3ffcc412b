#pragma once

#include "platform/report/Report.h"

class QPrinter;
namespace printing {
class PageView;
}

/// The modal window in which the user reads a report, and from which it is printed or exported. It shows the first
/// page while the rest are laid out, and the page numbers that need the count fill in when it is known.
class ReportPreview : public QDialog {
public:
    /// Lays the report out up to its first page, so a fault of the template found there is raised here. One found
    /// later closes the window, and is raised by exec() and by whatever needs the whole report.
    ReportPreview(const Report& report, const Exports& exports, QWidget* parent);
    ~ReportPreview() override;

    QString templateName() const { return report.templateName(); }
    const Exports& exports() const { return offered; }
    /// Waits for the layout to end, as the functions below do.
    int pageCount();
    /// All the text of all pages.
    QString text();
    bool printed() const { return hasPrinted; }
    /// The pages laid out so far, and whether those are all.
    int pagesReady() const { return int(document.pages.size()); }
    /// The text of one of those, from 0.
    QString textOf(int page) const { return document.text(page); }
    bool isComplete() const { return !layout; }

    int exec() override;

    void print(QPrinter& printer);
    void save(Export format, const QString& path);
    void savePdf(const QString& path) { save(Export::pdf, path); }
    /// As a prepared report, which "Abrir" shows again.
    void savePrepared(const QString& path) const { report.savePrepared(path); }
    /// Shows a prepared report in place of this one.
    void openPrepared(const QString& path);
    /// The headings of the outline, indented by level.
    QStringList outlineTexts();
    void showOutline(bool shown);

private:
    void addOutputActions(QToolBar* bar);
    void addZoom(QToolBar* bar);
    void addNavigator(QToolBar* bar);
    void addSearch(QToolBar* bar);
    void addPreparedActions(QToolBar* bar);
    void fillOutline();

    void askAndPrint();
    void askAndSave(Export format);
    void setUpPage();
    void showPosition();

    class Layout;
    void startLayout(const Report& source);
    /// Takes the pages that the layout has finished since.
    void takePages();
    void finish();

    Report report;
    const Exports offered;
    printing::Document document;
    std::unique_ptr<Layout> layout;
    std::exception_ptr fault;
    printing::PageView* const view;
    QSpinBox* const pageNumber = new QSpinBox;
    QTreeWidget* const outline = new QTreeWidget;
    QAction* outlineAction = nullptr;
    bool hasPrinted = false;
};
