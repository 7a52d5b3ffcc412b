#pragma once

#include "platform/values/Decimal.h"

/// What a column, a parameter or a field holds. Null reads as 0, false, "" or an invalid date.
class Value {
public:
    enum class Type { null, flag, integer, decimal, text, date, dateTime, bytes };

    Value() = default;
    template <std::same_as<bool> Bool>
    Value(Bool flag) : data(flag)
    {
    }
    Value(int number) : data(qint64(number)) {}
    Value(long number) : data(qint64(number)) {}
    Value(long long number) : data(qint64(number)) {}
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    Value(Enum key) : data(qint64(key))
    {
    }
    Value(double) = delete;
    Value(Decimal number) : data(number) {}
    Value(QString text) : data(std::move(text)) {}
    Value(const char* text) : data(QString::fromUtf8(text)) {}
    /// An invalid date or time is null.
    Value(QDate date);
    Value(const QDateTime& moment);
    Value(QTime time);
    Value(QByteArray bytes) : data(std::move(bytes)) {}
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value())
    {
    }

    Type type() const { return Type(data.index()); }
    bool isNull() const { return type() == Type::null; }
    bool isNumber() const { return type() == Type::integer || type() == Type::decimal; }

    bool flag() const;
    int integer() const;
    qint64 bigInteger() const;
    Decimal decimal() const;
    /// Numbers and dates in the Brazilian way, flags as "Sim" and "Não".
    QString text() const;
    QDate date() const;
    QDateTime dateTime() const;
    QTime time() const;
    QByteArray bytes() const;

    /// Null is lowest, numbers compare by size and texts in the pt-BR order.
    static int compare(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b);
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    bool isMoment() const { return type() == Type::date || type() == Type::dateTime; }
    [[noreturn]] void cannotBe(const char* wanted) const;

    std::variant<std::monostate, bool, qint64, Decimal, QString, QDate, QDateTime, QByteArray> data;
};

inline const Value Null;
