#pragma once

#include "areas.h"
#include "support/FormTest.h"

/// One check made on every entry of the main menu, so that a form added later is covered without a word.
/// A form may answer or refuse; the error box, or an error in a save, fails the test.
class Sweep : public FormTest {
public:
    explicit Sweep(MenuEntry entry);

protected:
    using Steps = std::function<void(TfrmSimples&)>;

    /// Opens the entry's window, modal or not, takes the steps and closes it. Other dialogs are cancelled.
    void withForm(const Steps& steps);
    /// Calls `visit` with each page of the form in view in turn.
    void onEachPage(QWidget& part, const Handler& visit);

    /// What the user could work now.
    template <class Widget>
    static std::vector<Widget*> inView(QWidget& form)
    {
        std::vector<Widget*> widgets = descendants<Widget>(&form);
        std::erase_if(widgets, [](const QWidget* widget) {
            return !widget->isVisible() || !widget->isEnabled() || widget->property("readOnly").toBool();
        });
        return widgets;
    }
    void type(Field& field, const QString& text);
    /// Presses the buttons that make the form search or report.
    void run(QWidget& form);

    const MenuEntry entry;
    /// What is being tried, for the failure message.
    QString trying;
    bool answersYes = false;
    /// The classes of the dialogs that have been cancelled.
    QSet<QString> dialogs;

private:
    void answer(QDialog& window);

    Steps pending;
};

/// Adds a test of this kind for each form of the menu.
template <std::derived_from<Sweep> Test>
bool sweepMenu(const char* name)
{
    QSet<QString> forms;
    for (const Area& area : allAreas()) {
        for (const MenuEntry& entry : area.menu) {
            if (!forms.contains(entry.form))
                testing::RegisterTest(name, qPrintable(entry.form), nullptr, nullptr, __FILE__, __LINE__,
                                      [entry]() -> Test* { return new Test(entry); });
            forms << entry.form;
        }
    }
    return true;
}
