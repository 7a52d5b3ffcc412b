#include "platform/widgets/edits.h"

// What the number columns of the database hold, so that a number edit refuses what its column cannot keep.

namespace {

/// How much a number column holds.
struct NumberColumn {
    Decimal maximum;
    int scale = 0;
};

struct NumberCatalogue {
    Database* source = nullptr;
    bool read = false;
    QHash<QString, NumberColumn> columns;
};

NumberCatalogue& numberCatalogue()
{
    static NumberCatalogue catalogue;
    return catalogue;
}

const QHash<QString, NumberColumn>& numberColumns()
{
    NumberCatalogue& catalogue = numberCatalogue();
    if (!catalogue.read && catalogue.source)
        readNumberColumns(*catalogue.source);
    return catalogue.columns;
}

std::optional<NumberColumn> numberColumn(const QString& type, int modifier)
{
    if (type == "int2")
        return NumberColumn{32767};
    if (type == "int4")
        return NumberColumn{2147483647};
    if (type == "int8")
        return NumberColumn{std::numeric_limits<qint64>::max()};
    // numeric(p, s) keeps p and s in its modifier; an unconstrained numeric has none, and no limit worth the name.
    if (modifier < 4)
        return {};
    const int precision = ((modifier - 4) >> 16) & 0xffff, scale = (modifier - 4) & 0xffff;
    if (precision - scale > 18 || scale > Decimal::places)
        return {};
    const QString nines = QString(precision - scale, '9') + '.' + QString(scale, '9');
    return NumberColumn{Decimal::parse(nines.toStdString()).value_or(Decimal()), scale};
}

} // namespace

void readNumberColumns(Database& db)
{
    const Rows rows = db.query(R"(
        select distinct lower(A.attname) nmColuna, T.typname nmTipo, A.atttypmod nnModificador
        from pg_attribute A
        join pg_class C on C.oid = A.attrelid
        join pg_namespace N on N.oid = C.relnamespace
        join pg_type T on T.oid = A.atttypid
        where C.relkind in ('r', 'p') and A.attnum > 0 and not A.attisdropped
          and N.nspname <> 'information_schema' and N.nspname not like 'pg\_%'
          and T.typname in ('numeric', 'int2', 'int4', 'int8'))");
    QHash<QString, NumberColumn> columns;
    for (const Record& row : rows) {
        const std::optional<NumberColumn> column = numberColumn(row.text("nmTipo"), row.integer("nnModificador"));
        const QString name = row.text("nmColuna");
        if (column && (!columns.contains(name) || column->maximum < columns[name].maximum))
            columns[name] = *column;
    }
    numberCatalogue().columns = columns;
    numberCatalogue().read = true;
}

void numberColumnsFrom(Database& db)
{
    numberCatalogue() = {&db};
}

Decimal NumberField::checked(Decimal number) const
{
    if (limitColumn.isEmpty())
        return number;
    const QHash<QString, NumberColumn>& columns = numberColumns();
    const auto found = columns.constFind(limitColumn.toLower());
    if (found == columns.constEnd())
        return number;
    // The database rounds to the column's places before it checks the size.
    if (number.rounded(found->scale, Rounding::halfAway).abs() > found->maximum)
        refuseAs("Valor acima do máximo de " + formatNumber(found->maximum, found->scale, true));
    return number;
}
