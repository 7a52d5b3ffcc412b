#include "core/forms/linhaMostrada.h"

Record leLinhaMostrada(VersoesLidas& versao, const Sql& linha, const Sql& query)
{
    versao.le({linha});
    return db.first(query);
}
