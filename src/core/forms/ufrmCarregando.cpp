/*
 * Shows a small frameless notice and forces it onto the screen before returning, since the caller
 * may then keep the event loop busy.
 */
#include "core/forms/ufrmCarregando.h"

#include "platform/widgets/widgets.h"

TfrmCarregando::TfrmCarregando() : QFrame(nullptr, Qt::SplashScreen), lblMensagem(heading())
{
    setWindowTitle("Carregando...");
    setWindowOpacity(220.0 / 255);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setCursor(Qt::WaitCursor);
    lblMensagem->setAlignment(Qt::AlignCenter);
    Item(lblMensagem).fill(this, 28);
}

void TfrmCarregando::SetMensagem(QString text)
{
    // The pair goes first, or "\r\n" would turn into two line breaks.
    lblMensagem->setText(text.replace("\r\n", "\n").replace('\r', '\n'));
    adjustSize();
    const QWidget* under = topWindow();
    move((under ? under->geometry() : screen()->geometry()).center() - rect().center());
    show();

    // The window system maps a window a moment later, and nothing can be painted before that.
    const QDeadlineTimer patience(100);
    // Leaving out user input keeps clicks and keys from starting other work in here.
    do
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!windowHandle()->isExposed() && !patience.hasExpired());
    repaint();
}
