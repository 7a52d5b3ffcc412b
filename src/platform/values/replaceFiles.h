#pragma once

/// Writes files that belong together, by path: all replace their old versions, or none does and an Error names the
/// one at fault.
void replaceFiles(const std::vector<std::pair<QString, QByteArray>>& pathsAndContents);
