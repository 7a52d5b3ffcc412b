#pragma once

// What the forms of the components offer to choose from: the key, then the name.

#include "platform/db/Rows.h"
#include "platform/db/Sql.h"

namespace ListasDeComponentes {

/// The services that can become a component, with their prices; and the one named, even if it no longer can.
Rows servicos(int idServicoIncluso = 0);
/// The stock items that the user's groups may see; and the one named, even if they may not.
Rows itens(int idItemIncluso = 0);

/// The components in use that meet a condition on `vwComponente C`. The third column is `vlComponente`.
Rows ativos(const Sql& condicao, const QString& arquivoDeRastro = {});
/// Those of them that an order or a sale offers.
Rows oferecidos(const Sql& condicao = Sql("true"));
/// The user groups that meet a condition on `segGrupo G`.
Rows gruposDeUsuarios(const Sql& condicao = Sql("true"));

} // namespace ListasDeComponentes
