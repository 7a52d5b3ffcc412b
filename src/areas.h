/*
 * Gathers the areas of the program into one list, by one call per area; a new area needs both its
 * header and its call here.
 */
#pragma once

#include "agreements/area.h"
#include "billing/area.h"
#include "catalogue/area.h"
#include "ceremonial/area.h"
#include "claims/area.h"
#include "post_service/area.h"
#include "registries/area.h"
#include "reports/financial/area.h"
#include "reports/operational/area.h"
#include "sales/area.h"
#include "service_orders/area.h"

/// The whole program, in the order of its menus.
inline std::vector<Area> allAreas()
{
    // Built anew and returned by value at each call.
    return {registriesArea(),      catalogueArea(),   billingArea(),    serviceOrdersArea(), salesArea(),
            claimsArea(),          postServiceArea(), ceremonialArea(), agreementsArea(),    operationalReportsArea(),
            financialReportsArea()};
}
