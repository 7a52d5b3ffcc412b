#include "billing/area.h"

Area billingArea()
{
    return {};
}
