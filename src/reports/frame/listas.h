#pragma once

// The lists and filters that many reports have in common. A list holds every row, by name; a form takes
// fewer with `only`: listaFiliais().only("not flDesativada").only(filialVisivel("idFilial")).

#include "reports/frame/filters.h"

FilterList listaEmpresas();
FilterList listaCoordenadores();
FilterList listaRegionais();
FilterList listaFiliaisAdm();
FilterList listaFiliais();
FilterList listaFiliaisPrestadoras();
/// Those that have a branch which the user may see. A cascade narrows them by the columns of that branch, F.
FilterList listaRegionaisVisiveis();
FilterList listaFiliaisAdmVisiveis();
/// One level of the organisation of the branches that the user may see, not deactivated there, from the columns of
/// `vwVisibilidadeFilialUsuario`: visiveis("idRegional", "nmRegional", "flRegionalDesativada").
FilterList visiveis(const char* chave, const char* nome, const char* desativada);
/// The users that are not inactive, by login.
FilterList listaAtendentes();

FilterList listaTiposOS();
FilterList listaStatusOS();
FilterList listaServicosPrestados();
FilterList listaCausasMorte();
FilterList listaReligioes();
/// Plate and model, "ABC1D23 - MODELO".
FilterList listaVeiculos();

/// The condition that the branch in this column is one that the user may see.
Sql filialVisivel(const char* column);

/// For `flAtendimentoPorTelefone`.
RadioFilter* filtroTipoAtendimento();
/// For `flOSDeMembro`.
RadioFilter* filtroOSDeMembro(const QString& caption = "Filtro por OS", const QString& convencional = "Convencional",
                              const QString& deMembro = "De Membro");
