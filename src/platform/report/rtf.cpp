// The export for word processors: paragraphs and tables that can be edited.

#include "platform/report/exports.h"

namespace printing {
namespace {

/// A control word with a number.
QByteArray word(const char* name, qint64 number)
{
    // A reader takes digits as long as they come, so whatever follows must begin with something
    // else: a backslash, brace, space or line break.
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

int twips(double length)
{
    // The unit is a twentieth of a point: a length of 12 points gives 240.
    return qRound(length / pt * 20);
}

QByteArray escaped(QStringView text)
{
    QByteArray out;
    for (const QChar letter : text) {
        if (letter == '\n')
            out += "\\line ";
        else if (letter == '\\' || letter == '{' || letter == '}')
            out += QByteArray("\\") + letter.toLatin1();
        else if (letter.unicode() > 126)
            out += word("u", qint16(letter.unicode())) + '?';
        else
            out += letter < ' ' ? ' ' : letter.toLatin1();
    }
    return out;
}

QByteArray emphasised(const RichText& text)
{
    // Both lists are indexed by position in the text, with one extra place for a range that closes
    // after the last letter.
    std::vector<QByteArray> opening(text.text.size() + 1), closing(opening.size());
    // An inner range is listed before the one around it.
    for (const QTextLayout::FormatRange& range : text.emphasis) {
        const int end = std::min(range.start + range.length, int(text.text.size()));
        if (range.start >= end)
            continue;
        const QTextCharFormat& format = range.format;
        // Prepending puts the outer range, which comes later, in front. For "abcd" with an italic
        // range over "ab" inside a bold one over it all, the result is {\b {\i ab}cd}. Closing
        // braces are all alike, so their order needs no care.
        opening[range.start].prepend(format.fontItalic() ? "{\\i " : format.fontUnderline() ? "{\\ul " : "{\\b ");
        closing[end] += '}';
    }
    QByteArray out;
    for (qsizetype at = 0; at < text.text.size(); ++at)
        out += opening[at] + escaped(QStringView(text.text).mid(at, 1)) + closing[at + 1];
    return out;
}

QByteArray picture(const Drawing& drawing)
{
    QRectF bounds;
    for (const Shape& shape : drawing.shapes)
        bounds |= shape.box;
    QBuffer png;
    drawing.toImage(bounds, 300).save(&png, "PNG");
    // The goals set the size on the page, whatever the number of pixels. The line break keeps the
    // hexadecimal digits from being read as part of the height.
    return "{\\pict\\pngblip" + word("picwgoal", twips(bounds.width())) + word("pichgoal", twips(bounds.height())) +
           '\n' + png.data().toHex() + '}';
}

class RtfWriter {
public:
    QByteArray write(const Document& document, const Progress& progress)
    {
        QByteArray body;
        for (size_t index = 0; index < document.lines.size(); ++index) {
            if (progress && index % 100 == 0)
                progress(int(index), int(document.lines.size()));
            const Line& line = document.lines[index];
            body += line.isTableRow || line.cells.size() > 1 ? tableRow(line) : paragraph(line);
        }
        // The colour table stands before the text but is filled by numberOf while the text is
        // written, so the body must be finished before this line.
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n" + colorTable() + paper(document) + body + '}';
    }

private:
    static QByteArray paper(const Document& document)
    {
        const QRectF page = document.pageRect(), inside = document.printableRect();
        return word("paperw", twips(page.width())) + word("paperh", twips(page.height())) +
               word("margl", twips(inside.left())) + word("margr", twips(page.right() - inside.right())) +
               word("margt", twips(inside.top())) + word("margb", twips(page.bottom() - inside.bottom())) +
               (page.width() > page.height() ? "\\landscape\n" : "\n");
    }

    QByteArray colorTable() const
    {
        // The semicolon right after \colortbl is entry 0, the reader's automatic colour. The
        // listed colours therefore start at 1, as numberOf counts them.
        QByteArray table = "{\\colortbl;";
        for (const QColor& color : colors)
            table += word("red", color.red()) + word("green", color.green()) + word("blue", color.blue()) + ';';
        return table + "}\n";
    }

    qsizetype numberOf(const QColor& color)
    {
        if (!colors.contains(color))
            colors << color;
        return colors.indexOf(color) + 1;
    }

    QByteArray content(const Cell& cell)
    {
        if (!cell.picture.shapes.empty())
            return picture(cell.picture);
        const TextStyle& style = cell.style;
        const char* align = style.align & Qt::AlignRight     ? "\\qr{"
                            : style.align & Qt::AlignHCenter ? "\\qc{"
                            : style.align & Qt::AlignJustify ? "\\qj{"
                                                             : "\\ql{";
        // The alignment stands before the brace because it belongs to the paragraph, whose \par or
        // \cell comes after the group has closed. Size is in half points, so 7.5 gives \fs15. The
        // space at the end matters: without it, colour 1 before the text "2024" would read as
        // \cf12024.
        return align + word("fs", qRound(style.size * 2)) + word("cf", numberOf(style.color)) +
               (style.bold ? "\\b" : "") + (style.italic ? "\\i " : " ") +
               (cell.text.emphasis.isEmpty() ? escaped(cell.text.text) : emphasised(cell.text)) + '}';
    }

    QByteArray paragraph(const Line& line)
    {
        if (line.cells.empty())
            return "\\pard{\\fs12\\par}\n";
        return "\\pard\\sa80" + word("li", twips(line.cells[0].left)) + content(line.cells[0]) + "\\par\n";
    }

    QByteArray tableRow(const Line& line)
    {
        constexpr double padding = 1.2 * mm;
        QByteArray edges =
            "\\trowd" + word("trgaph", twips(padding)) + word("trleft", twips(line.cells[0].left - padding));
        QByteArray cells;
        double edge = line.cells[0].left - padding;
        for (const Cell& cell : line.cells) {
            // A cell over several columns is written as that many merged cells, so that a word processor that
            // reads the table counts its columns as the report has them.
            const int span = line.isTableRow ? std::max(cell.span, 1) : 1;
            // Edges must grow from left to right, so each part gets at least the padding as its
            // width, even where the cell has none. A cell over 3 columns from 0 to 60 gets its
            // edges at 20, 40 and 60.
            const double start = edge, end = std::max(edge + span * padding, cell.left + cell.width + padding);
            for (int part = 1; part <= span; ++part) {
                edge = start + (end - start) * part / span;
                if (line.fill.isValid())
                    edges += word("clcbpat", numberOf(line.fill));
                if (span > 1)
                    edges += part == 1 ? "\\clmgf" : "\\clmrg";
                edges += word("cellx", twips(edge));
                // Each \cellx in the row's definition needs its own \cell, so merged parts are
                // written too, but empty.
                cells += "\\pard\\intbl\\sb30\\sa30" + (part == 1 ? content(cell) : QByteArray()) + "\\cell";
            }
        }
        return edges + '\n' + cells + "\\row\n";
    }

    QList<QColor> colors;
};

} // namespace

QByteArray toRtf(const Document& document, const Progress& progress)
{
    return RtfWriter().write(document, progress);
}

} // namespace printing
