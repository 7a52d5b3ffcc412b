#pragma once

#include "platform/widgets/Grid.h"

/// Instalments are paid from the oldest, with none skipped. The test goes by the order of the list's rows, however
/// the user has sorted them, and holds when nothing is ticked.
inline bool marcadasDesdeAPrimeira(const Grid& lista)
{
    const std::vector<Record> marcadas = lista.checked();
    return marcadas.empty() || marcadas.back().index() == std::ssize(marcadas) - 1;
}
