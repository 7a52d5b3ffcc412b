/*
 * Lays out a legend as icons with texts, and finds the icon of a status. When two entries list the
 * same status, the first one wins.
 */
#include "core/forms/legenda.h"

Item mostraLegenda(const Legenda& legenda)
{
    std::vector<Item> items;
    for (const ItemDeLegenda& item : legenda) {
        QLabel* icon = label();
        icon->setPixmap(QIcon::fromTheme(item.icone).pixmap(16));
        items.insert(items.end(), {icon, label(item.texto + "  ")});
    }
    return Row(items);
}

QString iconeDe(const Legenda& legenda, int idStatus)
{
    const auto item = std::ranges::find_if(legenda, [&](const auto& each) { return each.status.contains(idStatus); });
    return item == legenda.end() ? QString() : item->icone;
}
