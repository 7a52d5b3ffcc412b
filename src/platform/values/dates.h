#pragma once

// Date arithmetic as the business rules mean it. QDate::addMonths already stops at the month's end.

/// Differences count the boundaries crossed: from 31/01 to 01/02 is one month.
inline int daysBetween(QDate since, QDate until)
{
    return int(since.daysTo(until));
}

inline int monthsBetween(QDate since, QDate until)
{
    return (until.year() - since.year()) * 12 + until.month() - since.month();
}

inline qint64 minutesBetween(const QDateTime& since, const QDateTime& until)
{
    const auto minuteOfDay = [](QTime time) { return time.hour() * 60 + time.minute(); };
    return since.date().daysTo(until.date()) * 24 * 60 + minuteOfDay(until.time()) - minuteOfDay(since.time());
}

/// Completed years.
inline int age(QDate birth, QDate on)
{
    const bool hadBirthday = std::pair(on.month(), on.day()) >= std::pair(birth.month(), birth.day());
    return on.year() - birth.year() - (hadBirthday ? 0 : 1);
}

/// 1 is Sunday, 7 Saturday.
inline int weekday(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

inline QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

inline QDate lastOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

/// A day and a time of it. Without a time, or at one that summer time skipped, it is the start of the day.
inline QDateTime dateAndTime(QDate date, QTime time)
{
    const QDateTime moment(date, time);
    return moment.isValid() && moment.date() == date ? moment : date.startOfDay();
}
