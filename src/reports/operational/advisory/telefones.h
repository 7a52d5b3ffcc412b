#pragma once

#include "platform/db/Sql.h"

/// "Somente Com Telefone Cadastrados": a phone or a mobile phone in these columns.
inline Sql comTelefone(bool pedido, const char* telefones, const char* celular)
{
    return Sql().addIf(pedido, "and (coalesce(?, '') <> '' or coalesce(?, '') <> '')", Sql(telefones), Sql(celular));
}
