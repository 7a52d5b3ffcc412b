#include "support/Gallery.h"
#include "ceremonial/area.h"

const TestedArea tested(ceremonialArea);
