#include "ceremonial/area.h"

Area ceremonialArea()
{
    return {};
}
