/*
 * Reads a row's version before the row itself. The form that takes a table hands the same table,
 * column and key to both reads.
 */
#include "core/forms/linhaMostrada.h"

Record leLinhaMostrada(VersoesLidas& versao, const Sql& linha, const Sql& query)
{
    versao.le({linha});
    return db.first(query);
}

Record leLinhaMostrada(VersoesLidas& versao, const QString& table, const QString& keyColumn, const Value& key)
{
    return leLinhaMostrada(versao, linhaGravada(table, keyColumn, key),
                           Sql("select * from ? where ? = ?", Sql::name(table), Sql::name(keyColumn), key));
}
