/*
 * A namespace-scope constant hands billingArea to TestedArea while static objects are initialised.
 */
#include "support/Gallery.h"
#include "billing/area.h"

const TestedArea tested(billingArea);
