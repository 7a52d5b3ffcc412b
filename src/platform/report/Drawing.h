#pragma once

namespace printing {

// Pages are measured in tenths of a point, whatever they are painted on.
inline constexpr int resolution = 720;
inline constexpr double pt = resolution / 72.0;
inline constexpr double mm = resolution / 25.4;

/// The colours of the house style.
namespace palette {
inline constexpr QColor ink(0x1a, 0x1f, 0x27);
inline constexpr QColor muted(0x5f, 0x6b, 0x7a);
inline constexpr QColor accent(0x1f, 0x3a, 0x5f);
inline constexpr QColor bar(0x4a, 0x76, 0xa8);
inline constexpr QColor hairline(0xc9, 0xd1, 0xdb);
inline constexpr QColor tint(0xdd, 0xe5, 0xef);
inline constexpr QColor paleTint(0xec, 0xf1, 0xf6);
inline constexpr QColor stripe(0xf5, 0xf7, 0xfa);
} // namespace palette

struct TextStyle {
    /// In points.
    double size = 8;
    bool bold = false;
    bool italic = false;
    QColor color = palette::ink;
    Qt::Alignment align = Qt::AlignLeft;
    /// The height of a line, in sizes.
    double leading = 1.2;

    double lineHeight() const { return size * pt * leading; }
};

/// A text, parts of which may be bold, italic or underlined.
struct RichText {
    RichText(QString text = {}) : text(std::move(text)) {}

    QString text;
    QList<QTextLayout::FormatRange> emphasis;
};

struct Stroke {
    QColor color = palette::hairline;
    double thickness = 0.15 * mm;
    bool dashed = false;
};

class Typeface;

/// Something to paint, in its box.
struct Shape {
    /// One line. It keeps its layout only when it is more than plain letters in a row.
    struct Text {
        QString text;
        const Typeface* face;
        QColor color;
        std::shared_ptr<const QTextLayout> layout;
        int line = 0;
    };
    /// From the box's top left to its bottom right.
    struct Line : Stroke {};
    struct Outline : Stroke {};

    QRectF box;
    /// A colour fills the box, a picture is stretched over it, and a path is filled in black from its corner.
    std::variant<Text, Line, Outline, QColor, QImage, QPainterPath> what;

    const Text* text() const { return std::get_if<Text>(&what); }
};

/// Shapes, painted in the order in which they were added.
class Drawing {
public:
    /// Wraps the text within the width, and returns the height that it took: one line, when it is empty.
    double write(const RichText& text, const TextStyle& style, QPointF topLeft, double width);
    /// A horizontal line.
    void rule(QPointF start, double width, const Stroke& stroke = {});
    /// An invalid colour fills nothing.
    void fill(const QRectF& box, const QColor& color);
    /// As large as fits the box in its own proportions.
    void picture(const QImage& image, const QRectF& box, Qt::Alignment align);
    void add(Drawing other, QPointF offset = {});

    void paint(QPainter& painter) const;
    /// The area on white.
    QImage toImage(const QRectF& area, int dotsPerInch) const;

    std::vector<Shape> shapes;
};

double textWidth(const QString& text, const TextStyle& style);
/// On one line, ending in "…" if it is wider than this.
QString elided(const QString& text, const TextStyle& style, double width);
/// Where something of this size lies in the box, centred in height.
QRectF aligned(QSizeF size, const QRectF& box, Qt::Alignment align);

} // namespace printing
