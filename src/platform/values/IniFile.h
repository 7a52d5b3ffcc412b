#pragma once

/// A settings file. Unlike QSettings it takes commas and backslashes as they stand and keeps the comments
/// when it writes. Names match in any letter case. Every read sees the file as it is now.
class IniFile {
public:
    explicit IniFile(QString path = {}) : path(std::move(path)) {}

    const QString& FileName() const { return path; }
    /// Why the file, which is there, cannot be read; empty when it can, or is not there. Reads take such a file as
    /// empty.
    QString ReadError() const;
    QStringList ReadSections() const;
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Raises a Refusal that names the setting when it is missing or empty.
    QString RequireString(const QString& section, const QString& key) const;
    /// Writes at once. A new file is readable by its owner only.
    void WriteString(const QString& section, const QString& key, const QString& value) const;

private:
    QStringList lines() const;

    QString path;
};
