#pragma once

// Instalments are paid from the oldest and deleted from the newest, with none skipped. Both tests go by the order
// of the list's rows, however the user has sorted them, and hold when nothing is ticked.

#include "platform/widgets/Grid.h"

inline bool marcadasDesdeAPrimeira(const Grid& lista)
{
    const std::vector<Record> marcadas = lista.checked();
    return marcadas.empty() || marcadas.back().index() == std::ssize(marcadas) - 1;
}

inline bool marcadasAteAUltima(const Grid& lista)
{
    const std::vector<Record> marcadas = lista.checked();
    return marcadas.empty() || marcadas.front().index() == lista.count() - std::ssize(marcadas);
}
