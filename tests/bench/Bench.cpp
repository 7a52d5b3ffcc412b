/*
 * Runs timed work and prints each result as a row of a Markdown table, with a reference and a
 * verdict. Derived fixtures time the same work twice, before and after useLargeData() changes the
 * connection, or against a bare equivalent. A missed target appears as "miss" in the table and
 * does not fail the test.
 */
#include "bench/Bench.h"

#include "areas.h"

namespace {

QString milliseconds(double time)
{
    return QString::number(time, 'f', time < 100 ? 1 : 0) + " ms";
}

} // namespace

Bench::Bench()
{
    user.otherwise = [](QDialog& window) {
        if (const auto* box = qobject_cast<QMessageBox*>(&window))
            EXPECT_FALSE(box->text().contains("aconteceu um erro", Qt::CaseInsensitive)) << box->text();
    };
    openMainWindow(allAreas());
}

void Bench::useLargeData()
{
    Geral.Conecta({"large", {}, "exequor_large"});
    Geral.Autentica("admin", "demo", 1);
    openMainWindow(allAreas());
}

void Bench::closeForms()
{
    // done() closes a form without accepting it; the posted deferred deletions are then carried
    // out at once, so that none falls into the next timed run.
    for (TfrmSimples* form : mainWindow->MDIChildren())
        form->done(QDialog::Rejected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double Bench::median(const Handler& work, const Handler& before, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (before)
            before();
        QElapsedTimer watch;
        watch.start();
        work();
        times.push_back(double(watch.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    // Seven runs give index 3, the fourth fastest, so one slow run does not move the figure.
    return times[times.size() / 2];
}

std::vector<Sql> Bench::statementsOf(const Handler& work)
{
    std::vector<Sql> statements;
    db.observer = [&](const Sql& statement) { statements.push_back(statement); };
    work();
    // The observer holds a reference to the local list, so it must be cleared before returning.
    // Calls cannot be nested: an inner one would leave the outer without an observer.
    db.observer = {};
    return statements;
}

void Bench::report(const QString& work, const QString& figure, const QString& reference, const QString& ratio,
                   const QString& target, bool ok)
{
    static bool first = true;
    if (std::exchange(first, false))
        std::cout << "| work | figure | reference | ratio | target | |\n|---|--:|--:|--:|---|---|\n";
    std::cout << "| " << QStringList{work, figure, reference, ratio, target, ok ? "ok" : "miss"}.join(" | ") << " |"
              << std::endl;
}

void Bench::reportTime(const QString& work, double figure, double reference, double times, double slack)
{
    const QString target =
        QString("at most %1").arg(times) + (slack > 0 ? QString(", or within %1 ms").arg(slack) : "");
    // Either bound is enough. With 1.5 times and 20 ms, a reference of 10 ms allows 30 ms, and one
    // of 100 ms allows 150 ms.
    report(work, milliseconds(figure), milliseconds(reference), QString::number(figure / reference, 'f', 2), target,
           figure <= times * reference || figure <= reference + slack);
}
