#pragma once

#include "platform/values/Error.h"

namespace printing {

/// A line of a template file.
struct Place {
    QString file;
    qint64 line = 0;

    [[noreturn]] void fail(const QString& problem) const;

    /// Does the work, and says that whatever goes wrong in it went wrong here.
    template <class Work>
    auto blame(const Work& work) const;
};

class TemplateError : public Error {
public:
    using Error::Error;
};

template <class Work>
auto Place::blame(const Work& work) const
{
    try {
        return work();
    } catch (const TemplateError&) {
        throw;
    } catch (const Error& error) {
        fail(messageOf(error));
    }
}

/// An element of a template. The text between elements is a child without a tag.
struct Element {
    QString tag;
    QString text;
    QHash<QString, QString> attributes;
    std::vector<Element> children;
    Place place;

    bool has(const QString& attribute) const { return attributes.contains(attribute); }
    QString get(const QString& attribute, const QString& fallback = {}) const;
    double number(const QString& attribute, double fallback) const;
    bool flag(const QString& attribute, bool fallback = false) const;
    QColor color(const QString& attribute, QColor fallback = {}) const;
    /// The attribute, which must be one of these words; the first when it is absent.
    QString oneOf(const QString& attribute, const QStringList& words) const;
    [[noreturn]] void reject(const QString& attribute) const;

    /// The first element of this name, at any depth.
    Element* find(const QString& name);
};

/// Reads a template with those that it includes, and checks its elements and attributes.
Element loadTemplate(const QString& path);

} // namespace printing
