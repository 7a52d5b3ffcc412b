#include "support/Gallery.h"
#include "reports/operational/area.h"

const TestedArea tested(operationalReportsArea);
