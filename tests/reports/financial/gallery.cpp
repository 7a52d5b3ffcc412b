#include "support/Gallery.h"
#include "reports/financial/area.h"

const TestedArea tested(financialReportsArea);
