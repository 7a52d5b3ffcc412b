#pragma once

// What the average ticket report and the ticket dashboards share.

#include "reports/frame/filters.h"

/// The orders O with their type T, contract C and deceased PF; the user U who registered them, at the branch FC of the
/// administrative branch FAC; and the branch FD that served them, of the administrative branch FAD and the regional
/// R. For the tables that follow the joins.
Sql ordensPorAtendente();

/// The attendant's company and administrative branch, the one that served, and a regional of either.
Sql condicoesDeAtendimento(const CheckFilter* empresas, const CheckFilter* regionais, const CheckFilter* doAtendente,
                           const CheckFilter* doAtendimento);
