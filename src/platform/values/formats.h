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

enum class Format { plain, money, date, dateTime, time, yesNo };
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
