/*
 * Records texts, lines, fills and pictures as shapes with a box each, and plays them back on a
 * painter or into an image. Text is measured and broken when it is written, so painting only draws
 * lines whose places are settled. Fonts and their metrics are cached under a lock for the life of
 * the program, which lets shapes keep plain pointers to them. Measuring, shortening and writing a
 * text share these metrics and so agree on its width.
 */
#include "platform/report/Drawing.h"

#include <mutex>

namespace printing {

/// A font without hinting or kerning: a text is as wide as the sum of its letters, on any device.
class Typeface {
public:
    static const Typeface& of(const TextStyle& style)
    {
        // Never destroyed, because a font must not be released after the application. The preview lays out beside
        // the window that paints.
        static auto& faces = *new std::map<std::tuple<int, bool, bool>, Typeface>;
        static std::mutex guard;
        // Qt refuses a pixel size below 1. Sizes that round to the same pixels share a typeface.
        const int pixels = std::max(1, qRound(style.size * pt));
        const std::scoped_lock locked(guard);
        // Built only when the key is new. A map never moves its entries, so the reference outlives
        // the lock.
        return faces.try_emplace({pixels, style.bold, style.italic}, pixels, style).first->second;
    }

    Typeface(int pixels, const TextStyle& style) : font(fontOf(pixels, style)), metrics(font)
    {
        // The first 256 letters are measured once, since width is asked for often; others are
        // measured each time.
        for (char16_t letter = 0; letter < advances.size(); ++letter)
            advances[letter] = metrics.horizontalAdvance(QChar(letter));
    }

    double width(const QString& text) const
    {
        double sum = 0;
        for (const QChar letter : text)
            sum += letter.unicode() < advances.size() ? advances[letter.unicode()] : metrics.horizontalAdvance(letter);
        return sum;
    }

    /// Of a text centred in the height of the box.
    double baseline(const QRectF& box) const { return box.center().y() + font.pixelSize() * 0.35; }

    // Must stay declared before `metrics`, which is built from it.
    const QFont font;
    const QFontMetricsF metrics;

private:
    static QFont fontOf(int pixels, const TextStyle& style)
    {
        QFont font(QStringList{"Liberation Sans", "Arial"});
        font.setPixelSize(pixels);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }

    std::array<double, 256> advances;
};

namespace {

bool hasControls(const QString& text)
{
    return std::ranges::any_of(text, [](QChar letter) { return letter < ' '; });
}

std::shared_ptr<QTextLayout> wrap(const RichText& source, const TextStyle& style, double width)
{
    // Letter for letter, so that the emphasis stays in place.
    QString text = source.text;
    // Each replacement keeps the length, because the emphasis refers to positions. In "a\r\nb" the
    // "b" stays at 3. The pair goes first, or its "\r" would count as a second break.
    text.replace("\r\n", " \n").replace('\r', '\n').replace('\n', QChar::LineSeparator).replace('\t', ' ');

    // Only justifying is left to the layout; write places the other alignments through the box.
    QTextOption option(style.align & Qt::AlignJustify);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    auto layout = std::make_shared<QTextLayout>(text, Typeface::of(style).font);
    layout->setTextOption(option);
    layout->setFormats(source.emphasis);
    layout->beginLayout();
    // A line must get its width before the next one is created, as that decides where the next
    // begins. No position is set, so each line lies at height 0 of the layout.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}

// Draws one shape, with an overload for each kind that a shape may hold.
struct ShapePainter {
    void operator()(const Shape::Text& text) const
    {
        if (painter.pen().color() != text.color)
            painter.setPen(text.color);
        const QPointF start(box.left(), text.face->baseline(box));
        if (text.layout) {
            const QTextLine line = text.layout->lineAt(text.line);
            // Lifted by the ascent, because a QTextLine is drawn from its top and `start` lies on
            // the baseline.
            line.draw(&painter, start - QPointF(0, line.ascent()));
        } else {
            // Set only when it differs, as neighbouring texts often share a font.
            if (painter.font() != text.face->font)
                painter.setFont(text.face->font);
            painter.drawText(start, text.text);
        }
    }

    void operator()(const Shape::Line& line) const
    {
        QPainterPath path(box.topLeft());
        path.lineTo(box.bottomRight());
        stroke(path, line);
    }

    void operator()(const Shape::Outline& outline) const
    {
        QPainterPath path;
        path.addRect(box);
        stroke(path, outline);
    }

    void operator()(const QColor& color) const { painter.fillRect(box, color); }
    void operator()(const QImage& image) const { painter.drawImage(box, image); }
    void operator()(const QPainterPath& path) const { painter.fillPath(path.translated(box.topLeft()), Qt::black); }

    void stroke(const QPainterPath& path, const Stroke& stroke) const
    {
        QPen pen(stroke.color, stroke.thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // Qt counts dashes in pen widths. Dividing by the thickness keeps them 1.5 mm long and 1
        // mm apart for any pen.
        if (stroke.dashed)
            pen.setDashPattern({1.5 * mm / stroke.thickness, 1 * mm / stroke.thickness});
        painter.strokePath(path, pen);
    }

    QPainter& painter;
    QRectF box;
};

} // namespace

// Returns the height used, one line height per line. An empty line adds no shape but still takes
// its height: "a\n\nb" gives two shapes and three line heights.
double Drawing::write(const RichText& text, const TextStyle& style, QPointF topLeft, double width)
{
    const Typeface& face = Typeface::of(style);
    QRectF slot(topLeft, QSizeF(width, style.lineHeight()));
    const auto put = [&](Shape::Text line, double lineWidth) {
        if (!line.text.isEmpty())
            shapes.push_back({aligned({lineWidth, slot.height()}, slot, style.align), std::move(line)});
        slot.translate(0, slot.height());
    };

    const double plainWidth = face.width(text.text);
    // The common short text skips the costly layout.
    if (plainWidth <= width && text.emphasis.isEmpty() && !hasControls(text.text)) {
        put({text.text, &face, style.color}, plainWidth);
    } else {
        const auto layout = wrap(text, style, width);
        // Plain lines are stored as text alone and let the layout go. Emphasis and justified
        // spacing exist only in the layout, so those lines share it.
        const bool isPlain = text.emphasis.isEmpty() && style.align != Qt::AlignJustify;
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            QString letters = layout->text().mid(line.textStart(), line.textLength());
            // The line separator counts as a space and goes too, which leaves a blank line empty.
            while (!letters.isEmpty() && letters.back().isSpace())
                letters.chop(1);
            put({letters, &face, style.color, isPlain ? nullptr : layout, index}, line.naturalTextWidth());
        }
    }
    return slot.top() - topLeft.y();
}

void Drawing::rule(QPointF start, double width, const Stroke& stroke)
{
    shapes.push_back({QRectF(start, QSizeF(width, 0)), Shape::Line{stroke}});
}

void Drawing::fill(const QRectF& box, const QColor& color)
{
    // An invalid colour, as a default QColor is, means no fill.
    if (color.isValid())
        shapes.push_back({box, color});
}

void Drawing::picture(const QImage& image, const QRectF& box, Qt::Alignment align)
{
    // Fitted with its proportions kept, enlarged if need be: 200 by 100 in a box of 50 by 50
    // becomes 50 by 25, 12.5 from the top.
    if (!image.isNull())
        shapes.push_back({aligned(QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio), box, align), image});
}

void Drawing::add(Drawing other, QPointF offset)
{
    // `other` is a copy, so its shapes can be moved out, and a drawing can even be added to
    // itself.
    for (Shape& shape : other.shapes) {
        shape.box.translate(offset);
        shapes.push_back(std::move(shape));
    }
}

void Drawing::paint(QPainter& painter) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::LosslessImageRendering);
    // Shapes are painted in the order they were added, so later ones cover earlier ones.
    for (const Shape& shape : shapes)
        std::visit(ShapePainter{painter, shape.box}, shape.what);
}

QImage Drawing::toImage(const QRectF& area, int dotsPerInch) const
{
    const double scale = double(dotsPerInch) / resolution;
    QImage image((area.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // An inch is 0.0254 m, so 300 dots per inch become 11811 per metre.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    QPainter painter(&image);
    painter.scale(scale, scale);
    // Follows the scaling, so the offset is in the drawing's own units.
    painter.translate(-area.topLeft());
    paint(painter);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

double textWidth(const QString& text, const TextStyle& style)
{
    return Typeface::of(style).width(text);
}

QString elided(const QString& text, const TextStyle& style, double width)
{
    return Typeface::of(style).metrics.elidedText(QString(text).replace('\n', ' '), Qt::ElideRight, width - pt);
}

QRectF aligned(QSizeF size, const QRectF& box, Qt::Alignment align)
{
    // Left, justified and unset all give 0. In a box 100 wide, a size of 40 starts at 30 when
    // centred and at 60 when right-aligned. The height is centred whatever the flags say.
    const double share = align & Qt::AlignRight ? 1 : align & Qt::AlignHCenter ? 0.5 : 0;
    const QSizeF spare = box.size() - size;
    return {box.topLeft() + QPointF(spare.width() * share, spare.height() / 2), size};
}

} // namespace printing
