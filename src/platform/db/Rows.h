#pragma once

#include "platform/values/Value.h"

struct pg_result;
class Record;

/// The answer to a query, or a table made in code. Columns are named in any letter case, and an unknown
/// name raises. Copies are cheap.
class Rows {
public:
    Rows();
    /// A table to fill with `append`.
    explicit Rows(const QStringList& columns);
    /// Takes a result over; its cells are converted as they are read.
    explicit Rows(pg_result* result);

    void append(std::vector<Value> row);

    int size() const;
    bool isEmpty() const { return size() == 0; }
    /// In lower case.
    const QStringList& columns() const;
    bool has(const QString& column) const;
    int indexOf(const QString& column) const;
    Value at(int row, int column) const;

    /// Past the end there is the empty record.
    Record operator[](int row) const;
    Record first() const;
    QList<int> integers(const QString& column) const;
    QStringList texts(const QString& column) const;
    Decimal sum(const QString& column) const;

    struct Iterator {
        const Rows* rows;
        int row;
        Record operator*() const;
        void operator++() { ++row; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    struct Data;
    std::shared_ptr<Data> data;
};

/// One row. The empty record is false, and all its columns are null.
class Record {
public:
    Record() = default;
    Record(Rows rows, int row) : rows(std::move(rows)), row(row) {}

    explicit operator bool() const { return row >= 0; }
    /// Its place in the rows that it came from.
    int index() const { return row; }
    bool has(const QString& column) const { return rows.has(column); }
    Value operator[](const QString& column) const;

    bool isNull(const QString& column) const { return (*this)[column].isNull(); }
    bool flag(const QString& column) const { return (*this)[column].flag(); }
    int integer(const QString& column) const { return (*this)[column].integer(); }
    Decimal decimal(const QString& column) const { return (*this)[column].decimal(); }
    QString text(const QString& column) const { return (*this)[column].text(); }
    QDate date(const QString& column) const { return (*this)[column].date(); }
    QDateTime dateTime(const QString& column) const { return (*this)[column].dateTime(); }
    QByteArray bytes(const QString& column) const { return (*this)[column].bytes(); }

private:
    Rows rows;
    int row = -1;
};
