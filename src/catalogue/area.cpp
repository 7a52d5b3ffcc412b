#include "catalogue/area.h"

Area catalogueArea()
{
    return {};
}
