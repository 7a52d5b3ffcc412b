#pragma once

#include "platform/widgets/layout.h"

/// What the icon of a list's rows means.
struct ItemDeLegenda {
    QString texto, icone;
    /// The statuses that get this icon.
    QList<int> status;
};
using Legenda = std::vector<ItemDeLegenda>;

/// The icons with their texts, in a line.
Item mostraLegenda(const Legenda& legenda);
/// Empty for a status that the legend lacks.
QString iconeDe(const Legenda& legenda, int idStatus);
