#pragma once

#include "platform/report/Document.h"
#include "platform/report/Scope.h"
#include "platform/report/Template.h"

namespace printing {

/// The paper that a template asks for.
QPageLayout paperOf(const Element& report);

/// Fills the template's blocks into pages, between the house header and footer.
Document layOut(const Element& report, const Inputs& inputs, const QPageLayout& paper);

} // namespace printing
