#pragma once

namespace printing {

// Both fill the size exactly, with no quiet zone and no caption. What cannot be encoded raises.

QPainterPath interleaved2of5(const QString& digits, QSizeF size);
/// The level of error correction is L, M, Q or H.
QPainterPath qrCode(const QString& text, QChar level, double side);

} // namespace printing
