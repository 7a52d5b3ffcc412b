#include "support/Gallery.h"
#include "sales/area.h"

const TestedArea tested(salesArea);
