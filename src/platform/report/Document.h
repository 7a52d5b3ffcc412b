#pragma once

#include "platform/report/Drawing.h"
#include "platform/report/ValueFormat.h"

namespace printing {

/// A text, or a picture, as the editable exports need it.
struct Cell {
    RichText text;
    TextStyle style;
    double left = 0;
    double width = 0;
    /// How many columns of its table it covers.
    int span = 1;
    /// What the text was written from, when that was a single value.
    Value value;
    const ValueFormat* format = nullptr;
    Drawing picture;
};

/// Cells side by side.
struct Line {
    std::vector<Cell> cells;
    QColor fill;
    bool isTableRow = false;
};

/// A heading of a report, where it was printed.
struct Heading {
    QString text;
    /// 0 for a title, 1 and more for the levels of groups.
    int level = 0;
    int page = 0;
    double top = 0;
};

/// A report that has been laid out.
struct Document {
    QString title;
    QPageLayout paper;
    /// The footers number the pages.
    bool numbered = false;
    /// For the preview, the printer, the PDF and the pictures.
    std::vector<Drawing> pages;
    /// The same content without its page breaks, for the word processor and the spreadsheet.
    std::vector<Line> lines;
    /// The titles and group headings, in their order, for the reader to find their way.
    std::vector<Heading> outline;

    QRectF pageRect() const { return {QPointF(), paper.fullRect(QPageLayout::Millimeter).size() * mm}; }
    /// Inside the margins.
    QRectF printableRect() const { return pageRect() - paper.margins(QPageLayout::Millimeter) * mm; }

    /// The text of all pages. Texts side by side are parted by a blank.
    QString text() const;
    /// The text of one page, from 0.
    QString text(int page) const;
};

} // namespace printing
