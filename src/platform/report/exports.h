#pragma once

#include "platform/report/Report.h"

class QPrinter;

namespace printing {

/// Hears how much of the work is done, and may throw to stop it.
using Progress = std::function<void(int done, int total)>;

QByteArray toPdf(const Document& document, const Progress& progress = {});
QByteArray toRtf(const Document& document, const Progress& progress = {});

/// A JPEG holds one page: of several, "a.jpg" stands for "a.1.jpg", "a.2.jpg" and so on.
void saveAs(Export format, const Document& document, const QString& path, const Progress& progress = {});

/// The pages that the printer's range asks for, made smaller if its paper is.
void print(const Document& document, QPrinter& printer, const Progress& progress = {});

} // namespace printing
