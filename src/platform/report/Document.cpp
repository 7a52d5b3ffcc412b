#include "platform/report/Document.h"

namespace printing {

QString Document::text() const
{
    QString all;
    for (const Drawing& page : pages) {
        std::optional<double> lastTop;
        for (const Shape& shape : page.shapes) {
            if (!shape.text())
                continue;
            if (lastTop)
                all += std::abs(shape.box.top() - *lastTop) < pt ? ' ' : '\n';
            all += shape.text()->text;
            lastTop = shape.box.top();
        }
        all += '\n';
    }
    return all;
}

} // namespace printing
