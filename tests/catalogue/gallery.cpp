#include "support/Gallery.h"
#include "catalogue/area.h"

const TestedArea tested(catalogueArea);
