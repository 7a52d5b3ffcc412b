#pragma once

// Each kind of block turns its element into strips.

#include "platform/report/Expression.h"
#include "platform/report/Flow.h"

namespace printing {

/// The visible blocks among the element's children.
void addBlocks(const Element& parent, const Scope& scope, Flow& flow);

void addTable(const Element& table, const Scope& scope, Flow& flow);
void addBand(const Element& band, const Scope& scope, Flow& flow);
void addChart(const Element& chart, const Scope& scope, Flow& flow);
void addParagraph(const Element& paragraph, const Scope& scope, Flow& flow);
void addHeading(const Element& heading, const Scope& scope, Flow& flow);
void addFields(const Element& fields, const Scope& scope, Flow& flow);
void addLetterhead(const Element& letterhead, const Scope& scope, Flow& flow);
void addSignatures(const Element& signatures, const Scope& scope, Flow& flow);

/// The heading that the attribute "title" asks for, if any.
void addTitle(const Element& block, const Scope& scope, Flow& flow);
/// The line that stands for no rows.
void addEmptyNotice(const Element& block, const Scope& scope, Flow& flow);

} // namespace printing
