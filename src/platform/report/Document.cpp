/*
 * Gathers the plain text of a laid-out report from the shapes of its pages, in the order they were
 * drawn.
 */
#include "platform/report/Document.h"

namespace printing {

QString Document::text() const
{
    QString all;
    for (int page = 0; page < int(pages.size()); ++page)
        all += text(page) + '\n';
    return all;
}

QString Document::text(int page) const
{
    QString all;
    std::optional<double> lastTop;
    for (const Shape& shape : pages.at(page).shapes) {
        if (!shape.text())
            continue;
        // Tops less than one pt apart count as the same row.
        if (lastTop)
            all += std::abs(shape.box.top() - *lastTop) < pt ? ' ' : '\n';
        all += shape.text()->text;
        lastTop = shape.box.top();
    }
    return all;
}

} // namespace printing
