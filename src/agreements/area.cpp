#include "agreements/area.h"

Area agreementsArea()
{
    return {};
}
