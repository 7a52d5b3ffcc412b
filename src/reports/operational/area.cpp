#include "reports/operational/area.h"

Area operationalReportsArea()
{
    return {};
}
