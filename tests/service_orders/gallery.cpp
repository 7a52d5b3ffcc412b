/*
 * Declares the service orders area as the one under test.
 */
#include "support/Gallery.h"
#include "service_orders/area.h"

const TestedArea tested(serviceOrdersArea);
