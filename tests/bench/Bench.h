#pragma once

#include "support/FormTest.h"

/// Starts on its own copy of the small data. Messages are read and dismissed, and dialogs cancelled.
class Bench : public FormTest {
protected:
    Bench();

    void useLargeData();
    /// Closes the forms of the main window.
    void closeForms();

    /// The median of several runs, in milliseconds. `before` is not timed.
    static double median(const Handler& work, const Handler& before = {}, int runs = 7);
    /// The statements that the work sends.
    static std::vector<Sql> statementsOf(const Handler& work);

    /// A line of the table.
    static void report(const QString& work, const QString& figure, const QString& reference, const QString& ratio,
                       const QString& target, bool ok);
    /// The usual line: a time that may be so many times its reference, or within `slack` ms of it.
    static void reportTime(const QString& work, double figure, double reference, double times, double slack = 0);
};
