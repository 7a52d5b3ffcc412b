#include "platform/values/formats.h"

namespace {

QString twoDigits(int number)
{
    return QString::number(100 + number).mid(1);
}

} // namespace

QString formatMoney(Decimal amount)
{
    return formatNumber(amount, 2, true);
}

QString formatReais(Decimal amount)
{
    return "R$ " + formatMoney(amount);
}

QString formatNumber(Decimal number, int decimals, bool thousands)
{
    QString text = number.toString(decimals).replace('.', ',');
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    if (thousands)
        for (qsizetype at = text.size() - (decimals > 0 ? decimals + 1 : 0) - 3; at > firstDigit; at -= 3)
            text.insert(at, '.');
    return text;
}

QString formatDate(QDate date)
{
    return date.isValid() ? twoDigits(date.day()) + '/' + formatMonth(date) : "";
}

QString formatDateTime(const QDateTime& moment)
{
    return moment.isValid() ? formatDate(moment.date()) + ' ' + formatTime(moment.time()) : "";
}

QString formatTime(QTime time)
{
    return time.isValid() ? twoDigits(time.hour()) + ':' + twoDigits(time.minute()) : "";
}

QString formatMonth(QDate date)
{
    return date.isValid() ? twoDigits(date.month()) + '/' + QString::number(date.year()) : "";
}

QString monthName(int month)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(month);
}

QString formatValue(const Value& value, Format format)
{
    if (value.isNull() || value.type() == Value::Type::text)
        return value.text();
    switch (format) {
    case Format::plain: break;
    case Format::money: return formatMoney(value.decimal());
    case Format::date: return formatDate(value.date());
    case Format::dateTime: return formatDateTime(value.dateTime());
    case Format::time: return formatTime(value.time());
    case Format::yesNo: return Value(value.flag()).text();
    }
    return value.text();
}

int usualLength(Format format)
{
    switch (format) {
    case Format::plain: break;
    case Format::money: return 11;
    case Format::date: return 10;
    case Format::dateTime: return 15;
    case Format::time:
    case Format::yesNo: return 5;
    }
    return 0;
}

std::optional<Decimal> parseNumber(QString text)
{
    static const QRegularExpression number(R"(^[-+]?(\d{1,3}(\.\d{3})+|\d*)(,\d*)?$)");
    text = text.trimmed();
    if (!number.match(text).hasMatch())
        return {};
    return Decimal::parse(text.remove('.').replace(',', '.').toStdString());
}

std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QDate parseDate(const QString& text)
{
    static const QRegularExpression date(R"(^\s*(\d\d?)\s*/\s*(\d\d?)\s*/([1-9]\d{3})\s*$)");
    const auto match = date.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QTime parseTime(const QString& text)
{
    static const QRegularExpression time(R"(^\s*(\d\d?)\s*:(\d\d)(?::(\d\d))?\s*$)");
    const auto match = time.match(text);
    if (!match.hasMatch())
        return {};
    return QTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QString digitsOf(QString text)
{
    return text.removeIf([](QChar c) { return c < '0' || c > '9'; });
}
