#include "support/Gallery.h"
#include "claims/area.h"

const TestedArea tested(claimsArea);
