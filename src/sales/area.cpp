#include "sales/area.h"

Area salesArea()
{
    return {};
}
