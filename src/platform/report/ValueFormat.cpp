/*
 * Turns values into the texts that a report shows, by formats looked up by name.
 * ValueFormat::named finds an entry in a table built at the first call, and the entry's text()
 * deals with nulls and plain texts before it calls the stored function.
 */
#include "platform/report/ValueFormat.h"

#include "platform/values/Error.h"
#include "platform/values/formats.h"

namespace printing {
namespace {

ValueFormat number(int decimals, const char* inSheet, const QString& prefix = {}, const QString& suffix = {})
{
    return {[=](const Value& value) { return prefix + formatNumber(value.decimal(), decimals, true) + suffix; },
            inSheet, true};
}

ValueFormat standard(Format format, const char* inSheet = nullptr)
{
    return {[=](const Value& value) { return formatValue(value, format); }, inSheet};
}

/// CPFs, CNPJs and phones are texts, laid out as every list lays them out.
ValueFormat layout(Format format)
{
    // The blanks around the text go first. The last `true` is what makes text() pass texts on to
    // this function.
    return {[=](const Value& value) { return formatValue(Value(value.text().trimmed()), format); }, nullptr, false,
            true};
}

QString longDate(const Value& value)
{
    const QDate date = value.date();
    return QString("%1 de %2 de %3").arg(date.day()).arg(monthName(date.month())).arg(date.year());
}

} // namespace

const ValueFormat& ValueFormat::named(const QString& name)
{
    // A percent is not scaled: 12.5 just gets a % after it, and the quotes in the sheet's format
    // keep the sign literal, where a bare % would multiply by 100.
    static const std::map<QString, ValueFormat> formats{
        {"", standard(Format::plain, "")},
        {"integer", number(0, "#,##0")},
        {"decimal1", number(1, "#,##0.0")},
        {"decimal2", number(2, "#,##0.00")},
        {"decimal3", number(3, "#,##0.000")},
        {"money", number(2, "#,##0.00")},
        {"reais", number(2, R"("R$" #,##0.00)", "R$ ")},
        {"percent", number(2, R"(#,##0.00"%")", "", "%")},
        {"date", standard(Format::date, "dd/mm/yyyy")},
        {"dateTime", standard(Format::dateTime, "dd/mm/yyyy hh:mm")},
        {"time", standard(Format::time, "hh:mm")},
        {"month", {[](const Value& value) { return formatMonth(value.date()); }, "mm/yyyy"}},
        {"longDate", {longDate}},
        {"yesNo", standard(Format::yesNo)},
        {"document", layout(Format::document)},
        {"phone", layout(Format::phone)},
    };
    const auto found = formats.find(name);
    if (found == formats.end())
        throw Error(QString("formato '%1' desconhecido.").arg(name));
    return found->second;
}

QString ValueFormat::text(const Value& value) const
{
    if (value.isNull())
        return {};
    // A text under a format such as `money` is not converted: " isento " comes out as "isento".
    return value.type() == Value::Type::text && !ofText ? value.text().trimmed() : write(value);
}

} // namespace printing
