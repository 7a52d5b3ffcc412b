#include "service_orders/editor/ContextoOS.h"

void ContextoOS::carrega(int key)
{
    const Record before = std::exchange(row, key > 0 ? LeOS(key) : Record());
    if (before.integer("idOS") != idOS())
        trocada();
    carregada();
    if (totaisDe(before) != totais())
        mudaramTotais();
}

void ContextoOS::recarrega()
{
    carrega(idOS());
    recarregada();
}
