#pragma once

#include "platform/db/Sql.h"

/// A visitor's contact as printed for the family: a phone number alone is written the usual way, and anything else
/// the visitor typed is printed as it is, so that no word of it is lost.
inline Sql contatoDoVisitante(const char* column)
{
    return Sql("case when ? ~ '^[0-9 ()+-]*$' then formatarCelular(?) else ? end", Sql(column), Sql(column),
               Sql(column));
}
