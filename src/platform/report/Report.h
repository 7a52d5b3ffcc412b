#pragma once

#include "platform/report/Document.h"
#include "platform/report/Scope.h"
#include "platform/report/Template.h"
#include "platform/report/layout.h"

/// What a preview offers to save. `pdfAndOpen` also opens the file that it wrote.
enum class Export { pdf, pdfAndOpen, rtf, xls, jpeg };
using Exports = QList<Export>;

/// A named element of a template, to change before a run. Lengths are in millimetres.
class ReportObject {
public:
    explicit ReportObject(printing::Element& element) : element(element) {}

    ReportObject& setVisible(bool visible);
    ReportObject& move(double x, double y) { return set("x", x).set("y", y); }
    ReportObject& setWidth(double width) { return set("width", width); }
    ReportObject& setHeight(double height) { return set("height", height); }
    ReportObject& setFontSize(double points) { return set("size", points); }

private:
    ReportObject& set(const QString& attribute, double number);

    printing::Element& element;
};

/// A template with its data sets and variables. docs/reports.md describes the templates.
class Report {
public:
    /// Loads a file of the folder "Relatorios" beside the program, unless the name is a full path.
    explicit Report(const QString& templateName);

    Report& data(const QString& name, const Rows& rows);
    Report& set(const QString& variable, const Value& value);

    /// An unknown name raises.
    ReportObject object(const QString& name);
    /// The sections directly under the report, from 1.
    ReportObject section(int position);
    /// In millimetres.
    Report& setPaper(QSizeF size, QMarginsF margins);
    Report& setPaper(const QPageLayout& layout);

    /// Shows the modal preview, and tells whether the user printed from it.
    bool preview(QWidget* parent, const Exports& exports = {Export::pdf}) const;
    QByteArray pdf() const;
    void savePdf(const QString& path) const;

    QString templateName() const { return root.place.file; }
    /// See printing::layOut.
    printing::Document layOut(const printing::PageDone& pageDone = {}) const;

    /// A prepared report: the template as it was run, with its data and variables, which is read and printed
    /// again without the database. A file that is none raises a Refusal.
    void savePrepared(const QString& path) const;
    static Report loadPrepared(const QString& path);

private:
    Report() = default;

    printing::Element root;
    printing::Inputs inputs;
    QPageLayout paper;
};
