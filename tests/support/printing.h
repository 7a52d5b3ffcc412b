/*
 * GoogleTest finds the PrintTo overloads by argument-dependent lookup, so they must stay in the
 * global namespace, where Qt's types are.
 */
#pragma once

// How a failed expectation shows Qt's values.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Shows only the first 400 bytes, with unprintable ones escaped, so that a large body cannot flood
// the message.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(400).toStdString());
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QDateTime& moment, std::ostream* out)
{
    *out << moment.toString(Qt::ISODateWithMs).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

/// Matches a QString that contains the text.
MATCHER_P(HasText, text, "contains " + QString(text).toStdString())
{
    return arg.contains(QString(text));
}
