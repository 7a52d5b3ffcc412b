#include "reports/financial/area.h"

Area financialReportsArea()
{
    return {};
}
