#pragma once

enum class Rounding { halfAway, halfEven, truncate };

/// An exact decimal number with nine places. There is no `/`: a division names its places and rounding.
class Decimal {
public:
    static constexpr int places = 9;

    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer whole) : units(Units(whole) * unit)
    {
    }

    /// Reads "-1234.56", as the database and JSON write it.
    static std::optional<Decimal> parse(std::string_view text);
    static Decimal fromCents(qint64 cents) { return ofUnits(Units(cents) * (unit / 100)); }

    /// "-1234.56", with exactly that many places (rounded half away from zero), or with as many as it takes.
    QString toString(int decimals) const;
    QString toString() const;
    qint64 cents(Rounding mode) const;
    /// The whole part.
    qint64 truncated() const { return qint64(units / unit); }
    /// Only for drawing and for spreadsheet cells.
    double toDouble() const { return double(units) / double(unit); }

    [[nodiscard]] Decimal rounded(int decimals, Rounding mode) const;
    [[nodiscard]] Decimal dividedBy(Decimal divisor, int decimals, Rounding mode) const;
    /// This value times `rate` / 100, unrounded.
    [[nodiscard]] Decimal percent(Decimal rate) const;
    [[nodiscard]] Decimal abs() const { return units < 0 ? -*this : *this; }

    Decimal operator-() const { return ofUnits(-units); }
    friend Decimal operator+(Decimal a, Decimal b) { return ofUnits(a.units + b.units); }
    friend Decimal operator-(Decimal a, Decimal b) { return ofUnits(a.units - b.units); }
    friend Decimal operator*(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    friend auto operator<=>(const Decimal&, const Decimal&) = default;
    friend std::ostream& operator<<(std::ostream& out, Decimal value);

private:
    using Units = __int128_t;
    static constexpr Units unit = 1'000'000'000;

    static Decimal ofUnits(Units units)
    {
        Decimal value;
        value.units = units;
        return value;
    }

    Units units = 0;
};

/// 12.50_dec
inline Decimal operator""_dec(const char* digits)
{
    return Decimal::parse(digits).value();
}
