#pragma once

#include "platform/values/Value.h"

namespace printing {

/// A way to write a value, as a template names it.
struct ValueFormat {
    /// The empty name is the value's own way. An unknown name raises.
    static const ValueFormat& named(const QString& name);

    /// Null gives "", and a text stays as it is, less the blanks around it, unless the format lays out texts.
    QString text(const Value& value) const;

    std::function<QString(const Value&)> write;
    /// The same look in a spreadsheet; null when a cell should hold the written text.
    const char* inSheet = nullptr;
    bool isNumeric = false;
    /// Lays out a text too, as `document` and `phone` do.
    bool ofText = false;
};

} // namespace printing
