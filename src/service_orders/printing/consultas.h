#pragma once

// What the order's printouts read. Each takes the order's key and gives the rows of one of their data sets.

#include "core/relatorios.h"
#include "core/uGeral.h"

namespace ImpressaoOS {

/// A paper that the family takes: it carries the firm, and not the program that printed it.
Report PapelDoCliente(const QString& modelo);

/// The order with its parties, places, branch and company, as the printed order shows it.
Rows PrincipalDaOS(int idOS);
/// One row for each line of the order's components that is neither joined nor among `separados`, with the order's
/// columns on each; one only when none is set apart. An order without such lines still has one row, with empty
/// component columns.
Rows PrincipalDaFicha(int idOS, const QList<int>& separados);

/// The lines with their parts, in the order they were added, and the order's sum on each row.
Rows Componentes(int idOS);
/// The lines set apart; all of them, under the firm's one name, on the unified sheet.
Rows ComponentesSelecionados(int idOS, const QList<int>& separados, bool unificada);
Rows Procedimentos(int idOS);
Rows ObsDetalhamento(int idOS);
/// The instalments that are not excluded.
Rows Parcelas(int idOS);

/// Whether the order has a wake room; of the gratitude kind, when asked.
bool TemSalaDeVelorio(int idOS, bool gratidao);

} // namespace ImpressaoOS
