/*
 * Holds one database or field value and converts it as it is read. An accessor returns the held
 * type directly and otherwise goes through a broader one: integer through bigInteger and decimal,
 * date and time through dateTime, bytes through text. Conversions with no meaning end in cannotBe,
 * which raises. Type is the variant's index, so the enum and the variant's alternatives must keep
 * the same order.
 */
#include "platform/values/Value.h"

#include "platform/values/Error.h"
#include "platform/values/formats.h"

#include <ostream>

Value::Value(QDate date)
{
    if (date.isValid())
        data = date;
}

Value::Value(const QDateTime& moment)
{
    if (moment.isValid())
        data = moment;
}

// Times have no type of their own: they become text, without milliseconds, and time() parses them
// back.
Value::Value(QTime time)
{
    if (time.isValid())
        data = time.toString("HH:mm:ss");
}

void Value::cannotBe(const char* wanted) const
{
    throw Error(QString("'%1' não é %2.").arg(text(), wanted));
}

bool Value::flag() const
{
    // Text counts as its number, so "0" is false and a text that is not a number raises.
    return type() == Type::flag ? std::get<bool>(data) : decimal() != 0;
}

int Value::integer() const
{
    const qint64 number = bigInteger();
    // Raises when narrowing changes the number, as 3 000 000 000 would.
    if (number != int(number))
        cannotBe("um inteiro válido");
    return int(number);
}

qint64 Value::bigInteger() const
{
    // Integers skip the decimal; other numbers lose their fraction towards zero, so -2.9 gives -2.
    return type() == Type::integer ? std::get<qint64>(data) : decimal().truncated();
}

Decimal Value::decimal() const
{
    switch (type()) {
    case Type::null: return 0;
    case Type::flag: return int(std::get<bool>(data));
    case Type::integer: return std::get<qint64>(data);
    case Type::decimal: return std::get<Decimal>(data);
    case Type::text:
        if (const auto number = parseNumber(text()))
            return *number;
        // Text that is not a number raises just as a date or bytes would.
        [[fallthrough]];
    default: cannotBe("um número");
    }
}

QString Value::text() const
{
    // A date with time at exactly midnight shows only its date.
    switch (type()) {
    case Type::null: return "";
    case Type::flag: return flag() ? "Sim" : "Não";
    case Type::integer: return QString::number(bigInteger());
    case Type::decimal: return decimal().toString().replace('.', ',');
    case Type::text: return std::get<QString>(data);
    case Type::date: return formatDate(date());
    case Type::dateTime: return time() == QTime(0, 0) ? formatDate(date()) : formatDateTime(dateTime());
    case Type::bytes: return QString("(%1 bytes)").arg(bytes().size());
    }
    return "";
}

QDate Value::date() const
{
    // Text is not parsed as a date here; dateTime raises for it.
    return type() == Type::date ? std::get<QDate>(data) : dateTime().date();
}

QDateTime Value::dateTime() const
{
    switch (type()) {
    case Type::null: return {};
    case Type::date: return date().startOfDay();
    case Type::dateTime: return std::get<QDateTime>(data);
    default: cannotBe("uma data");
    }
}

QTime Value::time() const
{
    // The cut keeps just the length of "HH:mm:ss".
    return type() == Type::text ? parseTime(text().left(8)) : dateTime().time();
}

QByteArray Value::bytes() const
{
    return type() == Type::bytes ? std::get<QByteArray>(data) : text().toUtf8();
}

int Value::compare(const Value& a, const Value& b)
{
    const auto order = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
    // A null against a value gives 0 - 1 = -1, and two nulls give 0.
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    if (a.isNumber() && b.isNumber())
        return order(a.decimal(), b.decimal());
    // Compares calendar fields, so a date and a moment in it differ only by the time.
    if (a.isMoment() && b.isMoment())
        return a.date() == b.date() ? order(a.time(), b.time()) : order(a.date(), b.date());
    // A collator is not to be shared between threads.
    thread_local const QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Mixed types are ordered by the text they show.
    return collator.compare(a.text(), b.text());
}

bool operator==(const Value& a, const Value& b)
{
    if ((a.isNumber() && b.isNumber()) || (a.isMoment() && b.isMoment()))
        return Value::compare(a, b) == 0;
    // Here the types must match too: the text "1" is not equal to the integer 1, and texts must be
    // identical rather than equal to the collator.
    return a.data == b.data;
}

std::ostream& operator<<(std::ostream& out, const Value& value)
{
    return out << (value.isNull() ? "Null" : value.text().toStdString());
}
