/*
 * Names agreementsArea as the tested area through one namespace-scope object.
 */
#include "support/Gallery.h"
#include "agreements/area.h"

const TestedArea tested(agreementsArea);
