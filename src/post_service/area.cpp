#include "post_service/area.h"

Area postServiceArea()
{
    return {};
}
