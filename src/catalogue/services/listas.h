#pragma once

// Rows for the combo boxes and lists that several forms of the catalogue have: the key, then the name.

#include "core/uDM.h"

/// Inactive groups too.
inline Rows gruposDeServico()
{
    return db.query("select idGrupoServico, nmGrupoServico from cntGrupoServico order by 2 nulls first, 1");
}

/// The plans that are still sold, but for one.
inline Rows planosAtivos(int idServicoExceto = 0)
{
    return db.query(R"(select idServico, dsServico from cntServico
                       where flAtivo and flUnico and flAdministrativo and idServico <> ?
                       order by dsServico nulls first, idServico)",
                    idServicoExceto);
}
