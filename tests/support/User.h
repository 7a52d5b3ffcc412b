#pragma once

#include "core/forms/ufrmSimples.h"
#include "platform/report/ReportPreview.h"

/// What the user does with the next modal window.
struct Answer {
    QString description;
    /// False when the window is not the expected one.
    std::function<bool(QDialog&)> give;
};

/// Message boxes, by their icon and a part of their text.
Answer info(const QString& text);
Answer error(const QString& text);
Answer yes(const QString& question);
Answer no(const QString& question);
/// A file or folder dialog; "" cancels it.
Answer file(const QString& path);

/// The preview of this template, which is closed after the steps.
Answer preview(const QString& templateName, std::function<void(ReportPreview&)> steps = {});
/// The same, keeping the text of its pages.
Answer preview(const QString& templateName, QString& text);
/// The same, sending it to a printer.
Answer printed(const QString& templateName);

/// A dialog of this class, which the steps must close.
template <class Dialog>
Answer dialog(std::function<void(Dialog&)> steps)
{
    return {classNameOf(typeid(Dialog)), [steps](QDialog& window) {
                auto* expected = dynamic_cast<Dialog*>(&window);
                if (expected)
                    steps(*expected);
                return expected != nullptr;
            }};
}

/// Works the real widgets. A control is named by its caption (without "&"), its column or its object name; its page
/// is brought to the front, and the step raises if the user could not reach it there.
///
/// A modal window that was not expected fails the test, as does one that opens inside a transaction, and an
/// expected one that never comes.
class User : private QObject {
public:
    User();
    ~User() override;

    /// Queues answers. Those queued while a dialog is being answered come first.
    void expect(std::vector<Answer> next);

    /// Triggers an entry of the main menu and gives the window that it has opened there.
    template <class Form = TfrmSimples>
    Form& open(const QString& menuCaption)
    {
        return dynamic_cast<Form&>(openEntry(menuCaption));
    }

    /// The same for an entry that the menu shows to nobody. It refuses one that the user's rights do not open.
    template <class Form = TfrmSimples>
    Form& openHidden(const QString& menuCaption)
    {
        return dynamic_cast<Form&>(openHiddenEntry(menuCaption));
    }

    void click(QWidget& form, const QString& button);
    /// Replaces the text of an edit or a memo key by key, and leaves the field.
    void type(QWidget& form, const QString& field, const QString& text);
    void press(QWidget& widget, Qt::Key key);
    /// An item of a combo box or a radio group, by its text or else by a part of it.
    void choose(QWidget& form, const QString& field, const QString& item);
    /// The item of a combo box that has this key.
    void choose(QWidget& form, const QString& field, int key);
    void check(QWidget& form, const QString& checkBox, bool checked = true);
    /// Toggles an item of a check list.
    void tick(QWidget& form, const QString& checkList, const QString& item);
    /// Clicks a button beside a field.
    void clickBeside(QWidget& form, const QString& field, int button = 0);
    /// Triggers an entry of one of the form's menus.
    void menu(QWidget& form, const QString& caption);
    /// Brings a page to the front and gives it.
    QWidget& page(QWidget& form, const QString& caption);
    /// In a registry: searches by that option of "Localizar por" ("" leaves it as it is).
    void search(QWidget& form, const QString& option, const QString& text);
    /// In a registry opened as a lookup: searches and takes the first row.
    void pick(QWidget& form, const QString& option, const QString& text);

    /// Selects the first row whose column holds the value.
    Record select(Grid& grid, const QString& column, const Value& value);
    void tick(Grid& grid, const QString& column, const Value& value);
    void doubleClick(Grid& grid);

    /// What a field shows.
    QString read(QWidget& form, const QString& field);
    /// Whether the user could see and use the control, the menu entry or the page.
    bool canUse(QWidget& form, const QString& name);
    /// Whether a visible label contains the text.
    bool sees(QWidget& form, const QString& text);
    /// The form's grid of that object name, or the first that is in view.
    Grid& grid(QWidget& form, const QString& name = {});

    template <class Widget>
    Widget& find(QWidget& form, const QString& name)
    {
        return dynamic_cast<Widget&>(
            require(form, name, [](QWidget* widget) { return dynamic_cast<Widget*>(widget) != nullptr; }));
    }

    /// Lets pending events run.
    static void settle();

    /// What the program has handed to the desktop to open: links and files.
    QList<QUrl> openedUrls;
    /// When set, answers whatever was not expected, in place of a failure.
    std::function<void(QDialog&)> otherwise;

private:
    using Filter = std::function<bool(QWidget*)>;
    struct Acting;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void answer(QDialog& window);
    TfrmSimples& openEntry(const QString& caption);
    TfrmSimples& openHiddenEntry(const QString& caption);
    QWidget* locate(QWidget& form, const QString& name, const Filter& filter);
    QWidget& require(QWidget& form, const QString& name, const Filter& filter);
    template <class Widget>
    Widget& reach(QWidget& form, const QString& name);

    QList<Answer> answers;
    int answering = 0;
    QTextBrowser urlReceiver;
};
