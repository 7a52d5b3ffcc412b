#pragma once

// The lists of the ceremonial reports: the service regionals and what they serve.

#include "reports/frame/filters.h"

/// The regionals that have a service regional.
FilterList listaRegionaisDeServico();
/// The administrative branches of the branches that a service regional serves. A cascade narrows them by
/// G.idRegional.
FilterList listaFiliaisAdmServidas();
/// The branches that a service regional serves, narrowed by G.idRegional and F.idFilialAdministrativa.
FilterList listaFiliaisServidas();

/// The key chosen in a combo, or null for its catch-all.
Value chaveOuNulo(const KeyFilter* filtro);
