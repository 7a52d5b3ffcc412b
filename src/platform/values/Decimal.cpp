/*
 * Does exact decimal arithmetic on 128-bit integers that count billionths, so 1.5 is held as 1 500
 * 000 000. Multiplying and dividing first form a wider intermediate in product, which raises on
 * overflow, and then come back to billionths through quotient, where the rounding is decided.
 */
#include "platform/values/Decimal.h"

#include "platform/values/Error.h"

#include <ostream>

namespace {

using Wide = __int128_t;

// An exponent of zero or less gives 1, so rounding to more than nine places changes nothing. The
// largest power that fits is 38.
Wide tenTo(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Wide product(Wide a, Wide b)
{
    Wide result;
    if (__builtin_mul_overflow(a, b, &result))
        throw Error("Valor grande demais.");
    return result;
}

// Works on magnitudes and restores the sign last, so -2.5 rounds as 2.5 does. The divisor must not
// be zero.
Wide quotient(Wide dividend, Wide divisor, Rounding mode)
{
    const bool negative = (dividend < 0) != (divisor < 0);
    dividend = dividend < 0 ? -dividend : dividend;
    divisor = divisor < 0 ? -divisor : divisor;
    Wide result = dividend / divisor;
    // Doubling the rest compares it with half the divisor without fractions. For 25 / 10 the rest
    // doubled is 10, a tie: halfEven keeps 2, halfAway gives 3.
    const Wide twiceRest = 2 * (dividend % divisor);
    const bool tieGoesUp = mode == Rounding::halfAway || result % 2 == 1;
    if (mode != Rounding::truncate && (twiceRest > divisor || (twiceRest == divisor && tieGoesUp)))
        ++result;
    return negative ? -result : result;
}

} // namespace

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Without a point, the whole text is the integer part and the fraction is empty.
    const size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    const auto digitsOnly = [](std::string_view part) { return part.find_first_not_of("0123456789") == part.npos; };
    // ".5" and "5." pass; a lone sign, a comma or a second point does not. The limit of 18 digits
    // keeps the sum below far from overflow.
    if (!digitsOnly(whole) || !digitsOnly(fraction) || whole.size() + fraction.size() == 0 || whole.size() > 18)
        return {};

    Units units = 0;
    for (const char digit : whole)
        units = units * 10 + (digit - '0');
    // Missing places count as zeros, so "1.5" still gets nine.
    for (size_t place = 0; place < places; ++place)
        units = units * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    // The tenth place alone decides the rounding, before the sign is applied.
    if (fraction.size() > places && fraction[places] >= '5')
        ++units;
    return ofUnits(negative ? -units : units);
}

QString Decimal::toString(int decimals) const
{
    const Decimal value = rounded(decimals, Rounding::halfAway);
    const Units size = value.abs().units;
    QString text = QString::number(quint64(size / unit));
    // Adding one unit keeps the leading zeros: for 1.05 it makes 1050000000, whose digits after
    // the first begin with "05".
    if (decimals > 0)
        text += '.' + QString::number(quint64(size % unit + unit)).mid(1, decimals);
    // The sign comes from the rounded value, so -0.001 with two places is "0.00".
    return value.units < 0 ? '-' + text : text;
}

QString Decimal::toString() const
{
    int decimals = 0;
    // Stops at nine places at the latest, where the divisor is 1.
    while (units % tenTo(places - decimals) != 0)
        ++decimals;
    return toString(decimals);
}

qint64 Decimal::cents(Rounding mode) const
{
    return qint64(quotient(units, unit / 100, mode));
}

Decimal Decimal::rounded(int decimals, Rounding mode) const
{
    const Wide step = tenTo(places - decimals);
    return ofUnits(quotient(units, step, mode) * step);
}

Decimal Decimal::dividedBy(Decimal divisor, int decimals, Rounding mode) const
{
    if (divisor == 0)
        throw Error("Divisão por zero.");
    // Scaling before dividing means a single rounding: 10 / 3 with two places gives 333, then
    // 3.33.
    return ofUnits(product(quotient(product(units, tenTo(decimals)), divisor.units, mode), tenTo(places - decimals)));
}

Decimal Decimal::percent(Decimal rate) const
{
    // One division removes both the rate's scale and the 100, so rounding happens only at the
    // ninth place.
    return ofUnits(quotient(product(units, rate.units), unit * 100, Rounding::halfAway));
}

Decimal operator*(Decimal a, Decimal b)
{
    return Decimal::ofUnits(quotient(product(a.units, b.units), Decimal::unit, Rounding::halfAway));
}

std::ostream& operator<<(std::ostream& out, Decimal value)
{
    return out << value.toString().toStdString();
}
