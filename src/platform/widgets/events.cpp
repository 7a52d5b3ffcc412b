/*
 * Catches what user actions throw and turns it into message boxes, choosing the words by whether
 * the commit count moved while the action ran. The count comes from a function handed to
 * countCommitsWith; until then it stays at 0, and guarded tells no failure as stored. Event
 * filters bring focus, key and other events under the same guard. The rest finds, reveals and
 * focuses widgets, which require uses to lead the user to the field at fault after the message.
 */
#include "platform/widgets/events.h"

#include "platform/db/Database.h"
#include "platform/widgets/messages.h"

namespace {

class EventFilter : public QObject {
public:
    // The widget becomes the filter's parent and deletes it, so callers create one with new and
    // keep no pointer.
    EventFilter(QWidget* widget, std::function<bool(QEvent*)> filter) : QObject(widget), filter(std::move(filter))
    {
        widget->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override { return filter(event); }

    std::function<bool(QEvent*)> filter;
};

// Returned by reference so that countCommitsWith can replace the function in place.
std::function<quint64()>& commitCounter()
{
    static std::function<quint64()> counter = [] { return quint64(0); };
    return counter;
}

/// Shows the failure after these words: a refusal with its own icon, and then what it asks to be done.
void tell(const std::exception& failure, const QString& words)
{
    const auto* refusal = dynamic_cast<const Refusal*>(&failure);
    (refusal && refusal->icon == Refusal::information ? showInformation : showError)(words + messageOf(failure));
    if (refusal && refusal->afterwards)
        refusal->afterwards();
}

/// The work first, as stored, then what could not be done after it.
QString storedButNot(const QString& done, const QString& notDone)
{
    return done + "\r\rPorém, não foi possível " + notDone + ":\r";
}

} // namespace

void countCommitsWith(std::function<quint64()> commits)
{
    commitCounter() = std::move(commits);
}

quint64 commitsSoFar()
{
    return commitCounter()();
}

bool guarded(const Handler& action, const QString& errorPrefix)
{
    // Whatever the path, an action that has stored work and fails afterwards is told as stored: a clerk told that it
    // failed would do the work again. What a guard inside it committed counts too: a step that the action ran under a
    // guard of its own, to report its failure and go on, stored part of the action's work.
    const quint64 before = commitCounter()();
    // Catch clauses are tried in order, so the special cases stand before std::exception.
    // Cancelled shows nothing, yet the result is still false.
    try {
        action();
        return true;
    } catch (const Cancelled&) {
    } catch (const CommitInDoubt& doubt) {
        showError(messageOf(doubt));
    } catch (const SettledAsStored& settled) {
        showInformation(messageOf(settled));
    } catch (const std::exception& failure) {
        // With 7 commits before and 8 now, the failure is told as stored, even a Refusal. With 7
        // still, a Refusal stands alone and anything else follows the prefix.
        if (commitCounter()() != before)
            tell(failure, storedButNot("A alteração foi gravada.", "concluir a operação"));
        else
            tell(failure, dynamic_cast<const Refusal*>(&failure) ? QString() : errorPrefix);
    }
    return false;
}

// Reads no counter: the caller vouches that `done` is already stored, so a Refusal gets these
// words in front too.
bool guardedAfterCommit(const Handler& action, const QString& done, const QString& notDone)
{
    try {
        action();
        return true;
    } catch (const Cancelled&) {
    } catch (const SettledAsStored& settled) {
        showInformation(storedButNot(done, notDone) + messageOf(settled));
    } catch (const std::exception& failure) {
        tell(failure, storedButNot(done, notDone));
    }
    return false;
}

bool actAndRefresh(const Handler& action, const Handler& refresh, const QString& errorPrefix)
{
    const quint64 before = commitCounter()();
    // Compares with the count from before the action, so a commit made by the action also decides
    // how a failing refresh is told. A plain guarded around the refresh would start counting too
    // late to see it.
    const auto tell = [&](const Handler& step, const QString& notDone) {
        return commitCounter()() == before ? guarded(step, errorPrefix)
                                           : guardedAfterCommit(step, "A alteração foi gravada.", notDone);
    };
    std::exception_ptr failure;
    try {
        action();
    } catch (...) {
        // Kept rather than reported here, because the words depend on the count, which is known
        // only now that the action has ended. Rethrowing it inside the chosen guard reuses that
        // guard's catch clauses.
        failure = std::current_exception();
    }
    const bool done = !failure || tell([&] { std::rethrow_exception(failure); }, "concluir a operação");
    tell(refresh, "atualizar a tela");
    return done;
}

bool actAndRefreshUnlessRefused(const Handler& action, const Handler& refresh, const QString& errorPrefix)
{
    const quint64 before = commitCounter()();
    bool ended = false;
    return actAndRefresh(
        [&] {
            action();
            ended = true;
        },
        [&] {
            // A refusal that leaves the count at 3 skips the refresh; a failure after it rose to 4
            // still refreshes, since the page no longer matches what is stored.
            if (ended || commitCounter()() != before)
                refresh();
        },
        errorPrefix);
}

void onExit(QWidget* widget, Handler handler)
{
    // `running` lives in the stored lambda, so it keeps its value from one event to the next.
    new EventFilter(widget, [widget, handler, running = false](QEvent* event) mutable {
        if (event->type() != QEvent::FocusOut || running || !widget->isVisible() || !widget->isEnabled())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup, such as a context menu, takes the focus
        // too, but the user has not left the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Goes back to false when the block ends, so the next exit runs the handler again.
            const QScopedValueRollback once(running, true);
            guarded(handler);
        }
        return false;
    });
}

void onKey(QWidget* widget, Qt::Key key, Handler handler)
{
    new EventFilter(widget, [key, handler](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int pressed = static_cast<QKeyEvent*>(event)->key();
        // The keypad key is Key_Enter, the main one Key_Return. A handler for Key_Return takes
        // both, one for Key_Enter only the keypad's.
        if (pressed != key && !(pressed == Qt::Key_Enter && key == Qt::Key_Return))
            return false;
        guarded(handler);
        // Swallows the key even when the handler failed, so that the widget does not act on it as
        // well.
        return true;
    });
}

// The handler runs before the widget deals with the event itself, so it sees the state from before
// it.
void onEvent(QWidget* widget, QEvent::Type type, Handler handler)
{
    new EventFilter(widget, [type, handler](QEvent* event) {
        if (event->type() == type)
            guarded(handler);
        return false;
    });
}

void later(QObject* context, Handler handler)
{
    QMetaObject::invokeMethod(
        context, [handler = std::move(handler)] { guarded(handler); }, Qt::QueuedConnection);
}

QWidget* windowInFront()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (const auto* main = qobject_cast<QMainWindow*>(top))
            if (const auto* area = qobject_cast<QMdiArea*>(main->centralWidget()); area && area->currentSubWindow())
                return area->currentSubWindow()->widget();
    return nullptr;
}

void reveal(QWidget* widget)
{
    if (widget->isWindow())
        return;
    QWidget* parent = widget->parentWidget();
    // Outer pages come first, up to the window. A widget that is not a window has a parent, so
    // `parent` is not null here.
    reveal(parent);
    // QTabWidget keeps its pages inside a stacked widget of its own, hence the parent's parent.
    if (auto* tabs = qobject_cast<QTabWidget*>(parent->parentWidget()); tabs && tabs->indexOf(widget) >= 0) {
        if (const int page = tabs->indexOf(widget); tabs->isTabVisible(page) && tabs->isTabEnabled(page))
            tabs->setCurrentIndex(page);
    }
}

void focusOn(QWidget* widget)
{
    reveal(widget);
    widget->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    for (QWidget* outer = widget; outer; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(widget);
}

void require(bool condition, const QString& message, QWidget* atFault, Refusal::Icon icon)
{
    // The widget may be deleted before the follow-up runs; QPointer then turns null and the
    // focusing is skipped, as it is when no widget was given.
    if (!condition)
        throw Refusal(message, icon, [widget = QPointer(atFault)] {
            if (widget)
                focusOn(widget);
        });
}

void confirm(const QString& question)
{
    if (!askYesNo(question))
        throw Cancelled();
}
