#pragma once

// The attributes that several kinds of element share.

#include "platform/report/Drawing.h"
#include "platform/report/Expression.h"

namespace printing {

/// "visible"
bool isVisible(const Element& element, const Scope& scope);
/// The visible children with this tag; without a tag, all the visible children.
std::vector<std::reference_wrapper<const Element>> visibleChildren(const Element& parent, const Scope& scope,
                                                                   const QString& tag = {});

/// "data", "link", "to", "where" and "sort". Without "data", they apply to the rows of the scope.
Scope selectRows(const Element& element, const Scope& scope);
/// "by": the runs of consecutive rows that agree in those fields. Without it, every row.
std::vector<Scope> splitRows(const Element& element, const Scope& rows);

/// "align"
Qt::Alignment alignmentOf(const Element& element, Qt::Alignment fallback = Qt::AlignLeft);
/// "size", "bold", "italic", "color" and "align", over the style that the element would have without them.
TextStyle styleOf(const Element& element, TextStyle style);
/// "color", "thickness" and "dashed"
Stroke strokeOf(const Element& element, const Stroke& fallback);
/// In millimetres in the template, and in the page's units here.
double lengthOf(const Element& element, const QString& attribute, double fallback);
/// The picture in a field. It is null when the field is, or when it holds no known kind of picture.
QImage pictureOf(const Element& element, const QString& attribute, const Scope& scope);

/// What is between the element's tags, with its fields filled in.
RichText contentOf(const Element& element, const Scope& scope);

} // namespace printing
