#include "service_orders/area.h"

#include "service_orders/instalments/verificaValores.h"
#include "service_orders/ufrmCadOS.h"

Area serviceOrdersArea()
{
    return {{
                entry<TfrmCadOS>("OS", "Ordens de Serviço", 0).onToolBar("document-edit", "OS"),
            },
            {{20, VerificaOSValores}}};
}
