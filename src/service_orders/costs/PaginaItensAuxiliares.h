#pragma once

#include "service_orders/editor/EditorOS.h"

/// The material that a funeral used and that is not sold, of an order served within the area.
void instalaItensAuxiliares(EditorOS& editor);
