/*
 * Turns typed values into display text, and typed text back into values. A list settles a column's
 * Format with formatOfColumn, and formatValue then hands each value to the formatter for it. The
 * date and time formatters are built from one another, while those for documents and phones give
 * back what they don't recognise. The parsers raise nothing of their own for badly shaped text:
 * they answer with an empty optional or an invalid date or time.
 */
#include "platform/values/formats.h"

namespace {

QString twoDigits(int number)
{
    // 100 + 5 is "105", and without its first character "05"; this holds for 0 to 99.
    return QString::number(100 + number).mid(1);
}

/// Digits and these marks only.
bool onlyNumber(const QString& text, const QString& marks)
{
    return std::ranges::all_of(text, [&](QChar c) { return c.isDigit() || marks.contains(c); });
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
    // The marks go in from right to left, so the places still to come don't shift. "1234567,50"
    // has 10 characters: the first dot goes in at 10 - 3 - 3 = 4, the next at 1, giving
    // "1.234.567,50". Stopping at the first digit keeps "-123,00" from becoming "-.123,00".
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

QString formatDocument(const QString& text)
{
    // A text with a word beside the number stays as it was written.
    if (!onlyNumber(text, "./- "))
        return text;
    const QString digits = digitsOf(text);
    // Three marks are what a full "529.982.247-25" has; with more, the text is taken for something
    // else.
    if (digits.size() == 11 && digits.size() >= text.trimmed().size() - 3)
        return digits.left(3) + '.' + digits.mid(3, 3) + '.' + digits.mid(6, 3) + '-' + digits.right(2);
    if (digits.size() == 14 && digits.size() >= text.trimmed().size() - 4)
        return digits.left(2) + '.' + digits.mid(2, 3) + '.' + digits.mid(5, 3) + '/' + digits.mid(8, 4) + '-' +
               digits.right(2);
    return text;
}

QString formatPhone(const QString& text)
{
    // Only a single number is laid out; a text with several, or with words, stays as it was written.
    if (!onlyNumber(text, "()+-. "))
        return text;
    QString digits = digitsOf(text);
    const QString trimmed = text.trimmed();
    // Counted before the country code is dropped: "+55 (85) 99876-5432" has 19 characters and 13
    // digits, so 6 marks, the most that pass below.
    const qsizetype marks = trimmed.size() - digits.size();
    // The country code of Brazil goes; another country's number stays as it was written.
    if (trimmed.startsWith('+')) {
        if (!digits.startsWith("55"))
            return text;
        digits = digits.mid(2);
    }
    // "0 85 ..." dials the area from another one; "0800 ..." and the like have no area and stay as written.
    if (digits.startsWith('0') && (digits.size() == 11 || digits.size() == 12))
        digits = digits.mid(1);
    if (digits.size() < 8 || digits.size() > 11 || marks > 6)
        return text;
    // Eight or nine digits are a number without its area; ten or eleven have two digits of area in
    // front.
    const int local = digits.size() == 9 || digits.size() == 11 ? 9 : 8, area = int(digits.size()) - local;
    // No area code has a 0 in it.
    if ((area != 0 && area != 2) || digits.left(area).contains('0'))
        return text;
    const QString number = digits.right(local).left(local - 4) + '-' + digits.right(4);
    return area ? '(' + digits.left(2) + ") " + number : number;
}

Format formatOfColumn(const QString& field, Format declared)
{
    if (declared != Format::plain)
        return declared;
    const QString name = field.toLower();
    if (name.startsWith("cdcpf") || name.startsWith("cdcnpj") || name.startsWith("nrcpf") || name == "cpf" ||
        name == "cnpj")
        return Format::document;
    // The prefixes are left out because such a column holds something other than the number:
    // "idTelefone" stays plain.
    for (const char* phone : {"telefone", "celular", "fone", "whatsapp"})
        if (name.contains(phone) && !name.startsWith("id") && !name.startsWith("fl"))
            return Format::phone;
    return Format::plain;
}

QString formatValue(const Value& value, Format format)
{
    // These two must come before the test for text below, which would return the value without
    // laying it out.
    if (format == Format::document || format == Format::phone)
        return value.isNull()               ? QString()
               : format == Format::document ? formatDocument(value.text())
                                            : formatPhone(value.text());
    // A text passes through whatever the format, so a column declared as money or date may also
    // hold words.
    if (value.isNull() || value.type() == Value::Type::text)
        return value.text();
    switch (format) {
    case Format::plain: break;
    case Format::money: return formatMoney(value.decimal());
    case Format::date: return formatDate(value.date());
    case Format::dateTime: return formatDateTime(value.dateTime());
    case Format::time: return formatTime(value.time());
    case Format::yesNo: return Value(value.flag()).text();
    case Format::document:
    case Format::phone: break;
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
    case Format::document: return 18;
    case Format::phone: return 15;
    }
    // Zero says that a plain value has no usual length, and leaves the width to the caller's other
    // measures.
    return 0;
}

std::optional<Decimal> parseNumber(QString text)
{
    // Dots pass only as marks of thousands: "1.234,5" matches and "1.23" does not. An empty text
    // matches too, and is left to Decimal::parse.
    static const QRegularExpression number(R"(^[-+]?(\d{1,3}(\.\d{3})+|\d*)(,\d*)?$)");
    text = text.trimmed();
    if (!number.match(text).hasMatch())
        return {};
    return Decimal::parse(text.remove('.').replace(',', '.').toStdString());
}

std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    // A number too large for an int clears `ok`, just as letters do.
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QDate parseDate(const QString& text)
{
    // The pattern checks the shape alone: "31/02/2025" matches, and QDate then makes it an invalid
    // date.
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
    // Without seconds the third capture is empty and converts to 0, so "18:05" becomes 18:05:00.
    return QTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QString digitsOf(QString text)
{
    // Compares with '0' and '9' because isDigit() also accepts the digits of other scripts.
    return text.removeIf([](QChar c) { return c < '0' || c > '9'; });
}
