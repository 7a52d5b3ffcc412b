#pragma once

#include "service_orders/editor/EditorOS.h"

/// What the firm paid outside suppliers for the order, which the order's total leaves out.
void instalaCustosComTerceiros(EditorOS& editor);
