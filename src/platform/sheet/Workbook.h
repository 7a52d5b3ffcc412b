#pragma once

#include "platform/sheet/Sheet.h"

#include <deque>

/// An .xlsx file in the making.
class Workbook {
public:
    /// The name is cut to what a tab may hold. The sheet lives as long as the workbook.
    Sheet& addSheet(const QString& name);

    void save(const QString& path) const;
    /// Writes the file, named after its first sheet, to a folder that only this user can enter, and opens
    /// it in the desktop's program. When there is none, an information tells where the file is.
    void open() const;

private:
    std::deque<Sheet> sheets;
};
