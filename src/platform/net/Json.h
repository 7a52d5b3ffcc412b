#pragma once

#include "platform/values/Decimal.h"

/// A JSON value to send. Unlike QJsonObject, an object keeps its members in order and may repeat a name.
class Json {
public:
    using Members = std::vector<std::pair<QString, Json>>;

    Json(const QString& text);
    Json(const char* text) : Json(QString::fromUtf8(text)) {}
    Json(Decimal number) : written(number.toString().toLatin1()) {}
    Json(int number) : Json(Decimal(number)) {}
    static Json object(const Members& members);
    static Json array(const std::vector<Json>& items);

    /// Compact, in UTF-8.
    const QByteArray& bytes() const { return written; }

private:
    Json() = default;

    QByteArray written;
};
