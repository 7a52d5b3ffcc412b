#include "claims/area.h"

Area claimsArea()
{
    return {};
}
