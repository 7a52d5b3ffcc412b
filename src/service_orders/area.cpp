#include "service_orders/area.h"

Area serviceOrdersArea()
{
    return {};
}
