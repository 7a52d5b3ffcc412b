#include "support/Gallery.h"
#include "registries/area.h"

const TestedArea tested(registriesArea);
