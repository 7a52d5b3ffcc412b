/*
 * Reads and edits a settings file as a list of text lines, keeping nothing in memory between
 * calls. Reads load the lines afresh and find locates the entry; WriteString changes or adds an
 * entry and saves the whole list, which is how comments and order survive.
 */
#include "platform/values/IniFile.h"

#include "platform/values/Error.h"

namespace {

std::optional<QString> sectionOf(const QString& line)
{
    const QString text = line.trimmed();
    if (text.startsWith('[') && text.endsWith(']'))
        return text.mid(1, text.size() - 2).trimmed();
    return {};
}

struct Place {
    // The index just after the section's last line that is not blank, or -1 without the section. A
    // new entry inserted there stays above the blank lines before the next section.
    qsizetype sectionEnd = -1;
    qsizetype line = -1;
};

// The search runs to the end, so the last of several equal keys wins and repeated sections count
// as one.
Place find(const QStringList& lines, const QString& section, const QString& key)
{
    Place place;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i]))
            inside = name->compare(section, Qt::CaseInsensitive) == 0;
        if (!inside || lines[i].trimmed().isEmpty())
            continue;
        // The header itself counts, so a section without entries still has an end.
        place.sectionEnd = i + 1;
        if (lines[i].contains('=') && lines[i].section('=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            place.line = i;
    }
    return place;
}

} // namespace

QStringList IniFile::lines() const
{
    QStringList result;
    QFile file(path);
    // A file that is missing or cannot be opened gives no lines.
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text))
        for (QTextStream in(&file); !in.atEnd();)
            result << in.readLine();
    return result;
}

QString IniFile::ReadError() const
{
    QFile file(path);
    if (path.isEmpty() || !file.exists() || file.open(QIODevice::ReadOnly))
        return {};
    return file.error() == QFileDevice::PermissionsError ? "permissão negada" : file.errorString();
}

QStringList IniFile::ReadSections() const
{
    QStringList sections;
    for (const QString& line : lines())
        if (const auto name = sectionOf(line))
            sections << *name;
    return sections;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const QStringList text = lines();
    const qsizetype line = find(text, section, key).line;
    // Only the first '=' separates, so "a=b=c" reads as "b=c". The fallback is for a missing key;
    // one with nothing after the '=' reads as empty.
    return line < 0 ? fallback : text[line].section('=', 1).trimmed();
}

QString IniFile::RequireString(const QString& section, const QString& key) const
{
    const QString value = ReadString(section, key);
    require(!value.isEmpty(),
            QString("Falta a configuração \"%1\" na seção [%2] do arquivo %3.").arg(key, section, path));
    return value;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) const
{
    QStringList text = lines();
    // A line break in the value would otherwise start a new entry or section.
    const QString entry = QString(key + '=' + value).replace('\r', ' ').replace('\n', ' ');
    const Place place = find(text, section, key);
    if (place.line >= 0)
        text[place.line] = entry;
    else if (place.sectionEnd >= 0)
        text.insert(place.sectionEnd, entry);
    else
        text << "" << '[' + section + ']' << entry;

    // Asked before saving, since the commit creates the file.
    const bool isNew = !QFile::exists(path);
    QDir().mkpath(QFileInfo(path).path());
    // Writes to a temporary file that replaces the old one only on commit, so a failure leaves the
    // old settings whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        // Set before the content is written, so that others cannot read it in the meantime.
        if (isNew)
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write((text.join('\n') + '\n').toUtf8());
    }
    // The commit also fails when opening or writing did, so this one test covers all three.
    if (!file.commit())
        throw Error(QString("Não foi possível gravar %1: %2").arg(path, file.errorString()));
}
