#include "registries/area.h"

Area registriesArea()
{
    return {};
}
