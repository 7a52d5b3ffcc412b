/*
 * Holds a loaded template with the data, variables and paper for a run, and hands them to the
 * layout. Changes made through object() and section() go straight into the template's elements, so
 * they have to come before the layout they should affect. Nothing laid out is kept: each export or
 * preview starts a new layout.
 */
#include "platform/report/Report.h"

#include "platform/report/ReportPreview.h"
#include "platform/report/exports.h"
#include "platform/report/layout.h"

using namespace printing;

ReportObject& ReportObject::setVisible(bool visible)
{
    element.attributes["visible"] = visible ? "true" : "false";
    return *this;
}

ReportObject& ReportObject::set(const QString& attribute, double number)
{
    element.attributes[attribute] = QString::number(number);
    return *this;
}

Report::Report(const QString& templateName)
    : root(loadTemplate(QDir(QCoreApplication::applicationDirPath() + "/Relatorios").filePath(templateName))),
      paper(paperOf(root))
{
}

Report& Report::data(const QString& name, const Rows& rows)
{
    // Names are stored in lower case because Scope looks them up that way. Giving a name again
    // replaces its rows.
    inputs.dataSets[name.toLower()] = rows;
    return *this;
}

Report& Report::set(const QString& variable, const Value& value)
{
    inputs.variables[variable.toLower()] = value;
    return *this;
}

ReportObject Report::object(const QString& name)
{
    Element* element = root.find(name);
    if (!element)
        root.place.fail(QString("o modelo não tem o objeto '%1'.").arg(name));
    return ReportObject(*element);
}

ReportObject Report::section(int position)
{
    int count = 0;
    // Only direct children tagged "section" are counted, so other elements between them do not
    // shift the numbers. Position 0 matches none and fails below.
    for (Element& child : root.children)
        if (child.tag == "section" && ++count == position)
            return ReportObject(child);
    root.place.fail(QString("o modelo não tem a seção %1.").arg(position));
}

Report& Report::setPaper(QSizeF size, QMarginsF margins)
{
    // An exact match keeps Qt from snapping the size to a standard one close to it. Portrait
    // leaves width and height as given, where landscape would swap them.
    const QPageSize exactly(size, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    return setPaper(QPageLayout(exactly, QPageLayout::Portrait, margins, QPageLayout::Millimeter));
}

Report& Report::setPaper(const QPageLayout& layout)
{
    paper = layout;
    return *this;
}

bool Report::preview(QWidget* parent, const Exports& exports) const
{
    ReportPreview dialog(*this, exports, parent);
    dialog.exec();
    return dialog.printed();
}

QByteArray Report::pdf() const
{
    return toPdf(layOut());
}

void Report::savePdf(const QString& path) const
{
    saveAs(Export::pdf, layOut(), path);
}

Document Report::layOut(const PageDone& pageDone) const
{
    return printing::layOut(root, inputs, paper, pageDone);
}
