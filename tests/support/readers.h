#pragma once

// Our files as other programs read them.

#include <chrono>

/// What a program writes to its standard output. The test fails if the program fails or is still running after the
/// time-out; then it is stopped, with every process that it started.
QByteArray outputOf(const QString& program, const QStringList& arguments,
                    std::chrono::milliseconds timeout = std::chrono::minutes(2));

/// The text of each page, by poppler, with each run of blanks as one.
QStringList pdfPages(const QString& path);
/// What zbar decodes on the pages at 300 dpi: "I2/5:0123", "QR-Code:text".
QStringList barcodesIn(const QString& pdfPath);

/// The paragraphs and table rows of a word-processor file, by LibreOffice: a row's cells parted by "|", blank
/// paragraphs left out.
QStringList rtfLines(const QString& path);

/// A cell by openpyxl.
struct ReadCell {
    /// "text", "number", "date" or "formula".
    QString type;
    /// "1234.5", "2025-12-31 00:00:00"; of a formula, the stored result.
    QString value;
    QString formula, format, font, fill;
    bool bold = false;
};

struct ReadSheet {
    /// The values of a row, parted by "|".
    QString row(int number) const;
    ReadCell operator[](const QString& name) const { return cells.value(name); }

    QString name;
    /// By their names, such as "B7".
    QHash<QString, ReadCell> cells;
    QStringList merged;
};

ReadSheet readSheet(const QString& path, int index = 0);
