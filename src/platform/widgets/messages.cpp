/*
 * Shows message boxes and file choosers that block until the user answers, each placed over the
 * window that topWindow finds at that moment. The message functions share showBox, which settles
 * the title, the text format and the line ends.
 */
#include "platform/widgets/messages.h"

namespace {

int showBox(QMessageBox::Icon icon, QString text, QMessageBox::StandardButtons buttons)
{
    // The pair goes first: "a\r\nb" becomes "a\nb", whereas replacing the lone '\r' first would
    // give "a\n\nb".
    text.replace("\r\n", "\n").replace('\r', '\n');
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons, topWindow());
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

void showError(const QString& text)
{
    showBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

void showInformation(const QString& text)
{
    showBox(QMessageBox::Information, text, QMessageBox::Ok);
}

bool askYesNo(const QString& question)
{
    // Escape counts as No, because Qt takes the only button with that role as the way out.
    return showBox(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QWidget* topWindow()
{
    // An open modal dialog comes before the main window, which it blocks.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

QString chooseFileToOpen(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(topWindow(), title, {}, filter);
}

QStringList chooseFilesToOpen(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileNames(topWindow(), title, {}, filter);
}

QString chooseFileToSave(const QString& title, const QString& proposedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(topWindow(), title, proposedName, filter);
}

QString chooseFolder(const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(topWindow(), title, start);
}
