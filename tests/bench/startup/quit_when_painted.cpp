// Preloaded into a program, ends it as soon as its main window has been painted.

#include <QApplication>
#include <QMainWindow>

namespace {

class Watcher : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched))
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

void watch()
{
    qApp->installEventFilter(new Watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
