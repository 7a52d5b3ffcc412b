#pragma once

#include "platform/values/Error.h"

class Database;

using Handler = std::function<void()>;

/// Runs a user's action. A Refusal that leaves it is shown as it is, and any other exception after
/// `errorPrefix`: this is the application-wide error box. An action that has committed a write before it failed is
/// told as stored first ("A alteração foi gravada."), then what could not be done after it, whatever the path; the
/// doubt of a commit and its settling keep their own words. True when the action came to its end.
bool guarded(const Handler& action, const QString& errorPrefix = "ACONTECEU UM ERRO: \r");

/// Where `guarded` learns whether an action has committed: the count of the outermost commits of the program's
/// connection (`Database::commits`), read before and after each action. Nested guards each compare their own, and
/// the helpers below read the same count.
void countCommitsWith(std::function<quint64()> commits);
/// The commits counted so far, as `guarded` reads them.
quint64 commitsSoFar();

/// Runs what follows a write that has been committed, for a path that has words of its own for it: the message says
/// first what was done, then what could not be done afterwards and why. False when the action did not come to its end.
bool guardedAfterCommit(const Handler& action, const QString& done, const QString& notDone);

/// An action of a page that may write, then the refresh of what shows it, which runs whether or not the action came to
/// its end. Once the action has committed a write, on the connection whose commits `guarded` counts, what fails, in it
/// or in the refresh, is told as after a commit; before that, as `guarded` tells it. True when the action came to its
/// end.
bool actAndRefresh(const Handler& action, const Handler& refresh, const QString& errorPrefix = "ACONTECEU UM ERRO: \r");
/// The same, but the refresh runs only once the action has come to its end or committed a write: an action refused
/// before that leaves the page as the user left it, with what was typed.
bool actAndRefreshUnlessRefused(const Handler& action, const Handler& refresh,
                                const QString& errorPrefix = "ACONTECEU UM ERRO: \r");

/// Connects a guarded handler. Forms use this in place of `connect`: Qt cannot carry an exception.
template <class Sender, class SignalPointer>
void on(Sender* sender, SignalPointer signal, Handler handler)
{
    QObject::connect(sender, signal, sender, [handler = std::move(handler)] { guarded(handler); });
}

/// When the focus moves from this widget to another of its window. A box shown by the handler does not run it again.
void onExit(QWidget* widget, Handler handler);
/// When the key is pressed in the widget or in anything inside it. Qt::Key_Return stands for both Enter keys.
void onKey(QWidget* widget, Qt::Key key, Handler handler);
/// Whenever the widget gets an event of this type.
void onEvent(QWidget* widget, QEvent::Type type, Handler handler);
/// Once the current event has been dealt with, unless the context is gone by then.
void later(QObject* context, Handler handler);

/// The window of the main one that is in front, under any dialog that it opened: the one whose action is running, since
/// the user acts only there. None without a main window, or with none of its windows open.
QWidget* windowInFront();

/// Brings the pages that hold the widget to the front.
void reveal(QWidget* widget);
/// Reveals the widget, focuses it and selects its text.
void focusOn(QWidget* widget);

/// Ends the action with the message, and then focuses the widget at fault.
void require(bool condition, const QString& message, QWidget* atFault, Refusal::Icon icon = Refusal::error);
/// Ends the action unless the user answers yes.
void confirm(const QString& question);

/// Everything of type T inside the widget, other windows excepted. QObject::findChildren cannot tell our classes apart.
template <class T>
std::vector<T*> descendants(const QObject* parent)
{
    std::vector<T*> found;
    for (QObject* child : parent->children()) {
        if (qobject_cast<QDialog*>(child) && static_cast<QWidget*>(child)->isWindow())
            continue;
        if (T* match = dynamic_cast<T*>(child))
            found.push_back(match);
        std::ranges::copy(descendants<T>(child), std::back_inserter(found));
    }
    return found;
}
