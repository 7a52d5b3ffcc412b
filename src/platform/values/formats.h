#pragma once

// Numbers and dates as Brazilians write them, whatever the machine's locale.

#include "platform/values/Value.h"

/// "1.234,50"
QString formatMoney(Decimal amount);
/// "R$ 1.234,50"
QString formatReais(Decimal amount);
/// "1234,500", or "1.234,500" with thousands.
QString formatNumber(Decimal number, int decimals, bool thousands = false);
/// "31/12/2025"; all of these give "" for an invalid date or time.
QString formatDate(QDate date);
/// "31/12/2025 18:05"
QString formatDateTime(const QDateTime& moment);
/// "18:05"
QString formatTime(QTime time);
/// "12/2025"
QString formatMonth(QDate date);
/// "dezembro"
QString monthName(int month);

/// "529.982.247-25" or "11.222.333/0001-81", by the count of digits; any other text as it is.
QString formatDocument(const QString& text);
/// "(85) 3222-1234" or "(85) 99876-5432", also without the area code; any other text as it is.
QString formatPhone(const QString& text);

/// `document` and `phone` are chosen by a list for columns with those names (see `formatOfColumn`).
enum class Format { plain, money, date, dateTime, time, yesNo, document, phone };
/// A list's format for a plain column: CPFs, CNPJs and phones look alike in every list, whatever the query made of
/// them.
Format formatOfColumn(const QString& field, Format declared);
/// Null gives "".
QString formatValue(const Value& value, Format format);
/// How many characters a value of the format needs room for.
int usualLength(Format format);

/// "1.234,5" or "1234,5".
std::optional<Decimal> parseNumber(QString text);
/// A whole number that fits a key column.
std::optional<int> parseInteger(const QString& text);
/// "31/12/2025"; anything else gives an invalid date.
QDate parseDate(const QString& text);
/// "18:05" or "18:05:59"; anything else gives an invalid time.
QTime parseTime(const QString& text);

QString digitsOf(QString text);
