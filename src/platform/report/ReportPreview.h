#pragma once

#include "platform/report/Report.h"

class QPrinter;
namespace printing {
class PageView;
}

/// The modal window in which the user reads a report, and from which it is printed or exported.
class ReportPreview : public QDialog {
public:
    /// Lays the report out, so a fault of the template is raised here.
    ReportPreview(const Report& report, const Exports& exports, QWidget* parent);

    QString templateName() const { return report.templateName(); }
    const Exports& exports() const { return offered; }
    int pageCount() const { return int(document.pages.size()); }
    /// All the text of all pages.
    QString text() const { return document.text(); }
    bool printed() const { return hasPrinted; }

    void print(QPrinter& printer);
    void save(Export format, const QString& path);
    void savePdf(const QString& path) { save(Export::pdf, path); }
    /// As a prepared report, which "Abrir" shows again.
    void savePrepared(const QString& path) const { report.savePrepared(path); }
    /// Shows a prepared report in place of this one.
    void openPrepared(const QString& path);
    /// The headings of the outline, indented by level.
    QStringList outlineTexts() const;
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

    Report report;
    const Exports offered;
    printing::Document document;
    printing::PageView* const view;
    QSpinBox* const pageNumber = new QSpinBox;
    QTreeWidget* const outline = new QTreeWidget;
    QAction* outlineAction = nullptr;
    bool hasPrinted = false;
};
