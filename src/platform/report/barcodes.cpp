/*
 * Draws barcodes as vector paths with the zint library. Both public functions go through encode,
 * which has zint build the bars in memory, gathers them in one path and stretches it to the size
 * asked for.
 */
#include "platform/report/barcodes.h"

#include "platform/values/Error.h"

#include <zint.h>

namespace printing {
namespace {

QPainterPath encode(int symbology, int option, const QString& text, QSizeF size)
{
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = symbology;
    symbol->option_1 = option;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    const QByteArray bytes = text.toUtf8();
    // Results below ZINT_ERROR are warnings, and the symbol is still used.
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          int(bytes.size()), 0) >= ZINT_ERROR)
        throw Error(QString("'%1' não cabe no código de barras (%2).").arg(text, symbol->errtxt));

    QPainterPath path;
    // Keeps overlapping rectangles filled; the default odd-even rule would leave holes where two
    // of them overlap.
    path.setFillRule(Qt::WindingFill);
    for (const zint_vector_rect* bar = symbol->vector->rectangles; bar; bar = bar->next)
        path.addRect(bar->x, bar->y, bar->width, bar->height);
    // The bars are moved to the origin before scaling, so an offset in zint's coordinates doesn't
    // show.
    const QRectF bounds = path.boundingRect();
    return QTransform::fromScale(size.width() / bounds.width(), size.height() / bounds.height())
        .map(path.translated(-bounds.topLeft()));
}

} // namespace

QPainterPath interleaved2of5(const QString& digits, QSizeF size)
{
    return encode(BARCODE_C25INTER, -1, digits, size);
}

QPainterPath qrCode(const QString& text, QChar level, double side)
{
    // zint numbers the levels from 1 in the order L, M, Q, H: M is at index 1 and gives 2.
    return encode(BARCODE_QRCODE, int(QString("LMQH").indexOf(level)) + 1, text, {side, side});
}

} // namespace printing
