/*
 * Turns query results and tables built in code into one kind of table, read by row and column
 * name. Rows from the server stay in the libpq result, and each read converts the cell's text by
 * its column type; rows added with `append` hold ready values and are numbered after them. Copies
 * share one `Data`, which `append` duplicates before writing if another copy holds it. Records
 * carry such a copy with a row number and read through `indexOf` and `at`.
 */
#include "platform/db/Rows.h"

#include "platform/db/pgtypes.h"
#include "platform/values/Error.h"
#include "platform/values/dates.h"

#include <charconv>
#include <libpq-fe.h>

namespace {

// Reads up to the first character that is no digit; text without a number gives 0. `from` is
// capped because `substr` throws when it starts past the end.
qint64 number(std::string_view text, size_t from = 0, size_t length = std::string_view::npos)
{
    text = text.substr(std::min(from, text.size()), length);
    qint64 result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

QDate isoDate(std::string_view text)
{
    return QDate(int(number(text, 0, 4)), int(number(text, 5, 2)), int(number(text, 8, 2)));
}

/// The time in "2025-12-31 18:05:59.25".
QTime isoTime(std::string_view text)
{
    int milliseconds = 0;
    // Reads at most three digits: .25 gives 2*100 + 5*10 = 250 ms. Further digits are dropped, and
    // a zone offset such as -03 ends the loop.
    if (text.size() > 20 && text[19] == '.')
        for (size_t at = 20, weight = 100; weight > 0 && at < text.size() && isdigit(text[at]); ++at, weight /= 10)
            milliseconds += int(weight) * (text[at] - '0');
    return QTime(int(number(text, 11, 2)), int(number(text, 14, 2)), int(number(text, 17, 2)), milliseconds);
}

Value decimal(std::string_view text)
{
    if (const auto value = Decimal::parse(text))
        return *value;
    throw Error("Número fora do alcance: " + QString::fromUtf8(text.data(), qsizetype(text.size())));
}

Value convert(std::string_view text, Oid type)
{
    switch (type) {
    case pgtype::boolean: return text == "t";
    case pgtype::int2:
    case pgtype::int4:
    case pgtype::int8: return number(text);
    case pgtype::numeric: return decimal(text);
    case pgtype::float4:
    // Fixed notation with nine decimals, so 1e-3 reaches the parser as 0.001000000, without an
    // exponent. `text.data()` is read up to its terminator, which libpq puts after each cell.
    case pgtype::float8: return decimal(QByteArray::number(QByteArray(text.data()).toDouble(), 'f', 9).toStdString());
    case pgtype::date: return isoDate(text);
    case pgtype::timestamp:
    case pgtype::timestamptz: return dateAndTime(isoDate(text), isoTime(text));
    case pgtype::bytea:
        // Skips the `\x` that opens the server's hex form.
        return QByteArray::fromHex(QByteArray::fromRawData(text.data() + 2, qsizetype(text.size()) - 2));
    default: return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
}

} // namespace

struct Rows::Data {
    void addColumn(const QString& name)
    {
        columns << name.toLower();
        // When two columns share a name, the name finds the first; the later one is reached only
        // by position.
        if (!index.contains(columns.last()))
            index.insert(columns.last(), int(columns.size()) - 1);
    }

    QStringList columns;
    QHash<QString, int> index;
    std::shared_ptr<PGresult> result;
    /// These follow the rows of the result.
    std::vector<std::vector<Value>> appended;
    int resultRows = 0;
};

Rows::Rows()
{
    // `none` keeps a reference of its own, so `append` on a default table finds the data shared
    // and copies it, leaving the common empty one unchanged.
    static const auto none = std::make_shared<Data>();
    data = none;
}

Rows::Rows(const QStringList& columns) : data(std::make_shared<Data>())
{
    for (const QString& name : columns)
        data->addColumn(name);
}

Rows::Rows(pg_result* result) : data(std::make_shared<Data>())
{
    // Ownership passes here: `PQclear` runs when the last `Data` that holds the result is gone.
    data->result.reset(result, PQclear);
    data->resultRows = PQntuples(result);
    for (int column = 0; column < PQnfields(result); ++column)
        data->addColumn(QString::fromUtf8(PQfname(result, column)));
}

void Rows::append(std::vector<Value> row)
{
    if (qsizetype(row.size()) != data->columns.size())
        throw Error(QString("Linha com %1 valores para %2 colunas.").arg(row.size()).arg(data->columns.size()));
    // The copy duplicates the appended rows but shares the server's result. Tables and records
    // made earlier keep the rows they had.
    if (data.use_count() > 1)
        data = std::make_shared<Data>(*data);
    data->appended.push_back(std::move(row));
}

int Rows::size() const
{
    return data->resultRows + int(data->appended.size());
}

const QStringList& Rows::columns() const
{
    return data->columns;
}

bool Rows::has(const QString& column) const
{
    return data->index.contains(column.toLower());
}

int Rows::indexOf(const QString& column) const
{
    const int index = data->index.value(column.toLower(), -1);
    if (index < 0)
        throw Error(QString("Campo '%1' não encontrado.").arg(column));
    return index;
}

Value Rows::at(int row, int column) const
{
    // With 3 result rows, row 4 is `appended[1]`.
    if (row >= data->resultRows)
        return data->appended.at(row - data->resultRows).at(column);
    const PGresult* result = data->result.get();
    // Asked first because libpq gives a null cell as empty text.
    if (PQgetisnull(result, row, column))
        return Null;
    return convert({PQgetvalue(result, row, column), size_t(PQgetlength(result, row, column))},
                   PQftype(result, column));
}

Record Rows::operator[](int row) const
{
    // The record's copy of the table keeps the data alive after this table is gone.
    return Record(*this, row < size() ? row : -1);
}

Record Rows::first() const
{
    return (*this)[0];
}

Record Rows::Iterator::operator*() const
{
    return (*rows)[row];
}

QList<int> Rows::integers(const QString& column) const
{
    QList<int> result;
    for (const Record& record : *this)
        result << record.integer(column);
    return result;
}

QStringList Rows::texts(const QString& column) const
{
    QStringList result;
    for (const Record& record : *this)
        result << record.text(column);
    return result;
}

// The name is looked up once per row, so an unknown column raises only if there are rows.
Decimal Rows::sum(const QString& column) const
{
    Decimal total;
    for (const Record& record : *this)
        total += record.decimal(column);
    return total;
}

Value Record::operator[](const QString& column) const
{
    // A default record has no columns, so the lookup below would raise for every name.
    if (rows.columns().isEmpty())
        return Null;
    // Looked up before the row is tested, so a misspelt name raises even on an empty record.
    const int index = rows.indexOf(column);
    return *this ? rows.at(row, index) : Null;
}
