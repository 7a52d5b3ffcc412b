/*
 * Replaces the current sale's row, signalling trocada only if the id differs; after a write it
 * reloads the same id and then signals recarregada.
 */
#include "sales/editor/ContextoVenda.h"

#include "platform/widgets/events.h"

void ContextoVenda::carrega(int key)
{
    const Record before = std::exchange(row, key > 0 ? LeVenda(key) : Record());
    if (before.integer("idVenda") != idVenda())
        trocada();
}

bool ContextoVenda::grava(const Handler& escrita, const QString& prefixoDoErro)
{
    return actAndRefresh(
        escrita,
        [this] {
            carrega(idVenda());
            recarregada();
        },
        prefixoDoErro);
}
