#pragma once

#include "platform/report/Document.h"
#include "platform/report/Scope.h"
#include "platform/report/Template.h"

namespace printing {

/// The paper that a template asks for.
QPageLayout paperOf(const Element& report);

/// Hears of each page as soon as it is full, without its number, with the document that it belongs to.
using PageDone = std::function<void(const Document& document, Drawing page)>;

/// Fills the template's blocks into pages, between the house header and footer. With `pageDone`, the pages go there
/// and the document comes back without them.
Document layOut(const Element& report, const Inputs& inputs, const QPageLayout& paper, const PageDone& pageDone = {});

/// Writes "Página 1 de 9" in the footers, once all the pages are there.
void numberPages(Document& document);

} // namespace printing
