/*
 * Works the program's widgets as a person would: a step finds a control by name, brings it into
 * view, checks that it can be used, sends it clicks, keys or signals, and lets the event queue
 * run. Dialogs come the other way round: a filter on the application notices a modal dialog being
 * shown and schedules an answer from a queue, which the test must have filled before the step that
 * opens the dialog. Steps that act on controls hold an Acting, which keeps DatabaseTest informed
 * of whether the program or the test is at work, and these may nest.
 */
#include "support/User.h"

#include "core/ufrmPrincipal.h"
#include "support/DatabaseTest.h"
#include "support/printing.h"

#include <QtPrintSupport/QPrinter>

namespace {

/// A user acts in a window of the main one by clicking into it, which brings it to the front.
void bringToFront(QWidget* widget)
{
    // The nearest MDI frame ends the walk, whether or not it had to be activated. A widget outside
    // such a frame is left as it is.
    for (QWidget* each = widget; each; each = each->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(each)) {
            if (QMdiArea* area = frame->mdiArea(); area && area->currentSubWindow() != frame)
                area->setActiveSubWindow(frame);
            return;
        }
}

QString plain(QString caption)
{
    return caption.remove('&').trimmed();
}

Answer box(QMessageBox::Icon icon, QMessageBox::StandardButton button, const QString& kind, QString text)
{
    // The pair goes before the lone '\r'. The other way round "a\r\nb" would become "a\n\nb" and
    // no longer be found in the message.
    text.replace("\r\n", "\n").replace('\r', '\n');
    return {kind + " \"" + text + '"', [=](QDialog& window) {
                auto* message = qobject_cast<QMessageBox*>(&window);
                if (!message || message->icon() != icon || !message->text().contains(text))
                    return false;
                // Clicking the real button makes the box's exec return that button, so the program
                // goes on as after a person's choice.
                message->button(button)->click();
                return true;
            }};
}

QString describe(QDialog& window)
{
    if (auto* message = qobject_cast<QMessageBox*>(&window)) {
        // Icons other than these two, a warning among them, are also called "info" here, though
        // info() accepts only the Information icon.
        const QMessageBox::Icon icon = message->icon();
        const QString kind = icon == QMessageBox::Critical   ? "error"
                             : icon == QMessageBox::Question ? "question"
                                                             : "info";
        return kind + " \"" + message->text() + '"';
    }
    if (auto* shown = dynamic_cast<ReportPreview*>(&window))
        return "the preview of " + shown->templateName();
    return classNameOf(typeid(window)) + " \"" + window.windowTitle() + '"';
}

bool isNamed(QWidget* widget, const QString& name)
{
    if (widget->objectName() == name)
        return true;
    // For a Field this decides: its caption must match in case, its column need not, and a
    // button's text is not tried any more.
    if (auto* field = dynamic_cast<Field*>(widget))
        return plain(field->caption()) == plain(name) || field->column.compare(name, Qt::CaseInsensitive) == 0;
    auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && plain(button->text()) == plain(name);
}

/// Visible now, or as soon as its pages are brought to the front.
bool isReachable(const QWidget* widget)
{
    // Climbs up to the window, whose own visibility is not tested. A QTabWidget holds its pages in
    // an inner stack, so a page's grandparent is the tab widget, and a page at the back is hidden
    // by it. For pages the tab's own state therefore counts and not isHidden, which makes a
    // control on a back page reachable.
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        const auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget());
        const int page = tabs ? tabs->indexOf(widget) : -1;
        if (page >= 0 ? !tabs->isTabVisible(page) || !tabs->isTabEnabled(page) : widget->isHidden())
            return false;
    }
    return true;
}

/// The menus open as the user goes, so that what they do on opening is done.
QAction* findAction(QWidget& form, const QString& caption)
{
    // A disabled match gives way to a later one, while an enabled match stays. If one menu has the
    // entry disabled and the next has it enabled, the second is returned; a lone disabled one is
    // returned too, so callers test it.
    QAction* found = nullptr;
    for (QMenu* menu : descendants<QMenu>(&form)) {
        const QWidget* owner = menu->parentWidget();
        while (qobject_cast<const QMenu*>(owner))
            owner = owner->parentWidget();
        if (!owner->isEnabled() || !isReachable(owner) || !menu->menuAction()->isEnabled())
            continue;
        // Comes before actions() is read, so entries that a handler adds or enables just now are
        // seen. A mere question through canUse can get here and run these handlers too.
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (plain(action->text()) == plain(caption) && !action->menu() && (!found || !found->isEnabled()))
                found = action;
    }
    return found;
}

QWidget* findPage(QWidget& form, const QString& caption)
{
    for (QTabWidget* tabs : descendants<QTabWidget>(&form))
        for (int page = 0; page < tabs->count(); ++page)
            if (plain(tabs->tabText(page)) == plain(caption))
                return tabs->widget(page);
    return nullptr;
}

void insist(bool condition, const QString& complaint)
{
    if (!condition)
        throw Error("The user cannot go on: " + complaint);
}

} // namespace

Answer info(const QString& text)
{
    return box(QMessageBox::Information, QMessageBox::Ok, "info", text);
}

Answer error(const QString& text)
{
    return box(QMessageBox::Critical, QMessageBox::Ok, "error", text);
}

Answer yes(const QString& question)
{
    return box(QMessageBox::Question, QMessageBox::Yes, "question", question);
}

Answer no(const QString& question)
{
    return box(QMessageBox::Question, QMessageBox::No, "question", question);
}

Answer file(const QString& path)
{
    return dialog<QFileDialog>([path](QFileDialog& chooser) {
        if (path.isEmpty())
            return chooser.reject();
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
        // This object name belongs to Qt's own file dialog, so the program must not be showing a
        // native one.
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // accept is protected in QFileDialog but public in QDialog. The cast makes the call
        // possible, and as the method is virtual, the file dialog's version still runs.
        static_cast<QDialog&>(chooser).accept();
    });
}

Answer preview(const QString& templateName, std::function<void(ReportPreview&)> steps)
{
    return {"the preview of " + templateName, [=](QDialog& window) {
                auto* shown = dynamic_cast<ReportPreview*>(&window);
                if (!shown || shown->templateName() != templateName)
                    return false;
                if (steps)
                    steps(*shown);
                // User::answer requires the window to be closed by now. If a step raises, this
                // line is skipped and User::answer closes the preview instead.
                shown->reject();
                return true;
            }};
}

Answer preview(const QString& templateName, QString& text)
{
    // The text is captured by reference, so the caller's string must outlive the queued answer.
    return preview(templateName, [&text](ReportPreview& shown) { text = shown.text(); });
}

Answer printed(const QString& templateName)
{
    return preview(templateName, [](ReportPreview& shown) {
        // Declared before the printer and so destroyed after it: the PDF is finished before its
        // folder is removed.
        const QTemporaryDir tray;
        QPrinter printer;
        printer.setOutputFileName(tray.filePath("printed.pdf"));
        shown.print(printer);
    });
}

/// While the user acts: the commits made meanwhile are those of the program's action.
/// The user may act inside the test's answer to a dialog, and the test's answer goes on after it.
struct User::Acting {
    Acting()
    {
        DatabaseTest::testAnswers(false);
        // Only the outermost step sets the starting point. pick calls search, which calls type, so
        // the depth goes 1, 2, 3 while the commit count stays the one taken by pick.
        if (DatabaseTest::userActing++ == 0) {
            DatabaseTest::commitsBeforeUserActed = DatabaseTest::programCommits();
            DatabaseTest::brokenAfterCommit = false;
        }
        DatabaseTest::programMayAct();
    }
    ~Acting()
    {
        --DatabaseTest::userActing;
        DatabaseTest::programMayAct();
        DatabaseTest::testAnswers(answering);
    }

    // Initialised before the constructor's body switches testAnswers off, so it holds the earlier
    // state for the destructor to put back. In a step taken inside an answer it is true, and the
    // rest of that answer counts as the test's again.
    const bool answering = DatabaseTest::testAnswering;
};

User::User()
{
    qApp->installEventFilter(this);
    // The handler must be a method known to Qt's meta-object system, and any signal with a URL will do.
    connect(&urlReceiver, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { openedUrls << url; });
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(scheme, &urlReceiver, "anchorClicked");
}

User::~User()
{
    for (const Answer& left : std::as_const(answers))
        ADD_FAILURE() << "Never shown: " << left.description;
    // The handlers refer to urlReceiver, a member that is destroyed only after this body, so they
    // are withdrawn while it still exists.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void User::expect(std::vector<Answer> next)
{
    const QList<Answer> list(next.begin(), next.end());
    // If C is queued and the answer to the present dialog expects B, the queue becomes B, C: the
    // dialog that this answer sets off opens before the program gets as far as C.
    answers = answering > 0 ? list + answers : answers + list;
}

bool User::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous Show comes from the window system, as when a window is restored, and must not
    // use up a second answer.
    auto* window = event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
    // The Show event arrives before exec runs its event loop, so the answer waits for a zero
    // timer, which fires inside that loop. As the dialog is the timer's context, nothing is called
    // if it is destroyed first.
    if (window && window->isWindow() && window->isModal() && !qobject_cast<QProgressDialog*>(window))
        QTimer::singleShot(0, window, [this, window] { answer(*window); });
    return false;
}

void User::answer(QDialog& window)
{
    // The dialog may have closed before the timer fired; no answer is used up then.
    if (!window.isVisible())
        return;
    // Described before the answer runs, so a failure names the window as it was first shown.
    const QString seen = describe(window);
    EXPECT_FALSE(db.inTransaction()) << seen << " was shown while a transaction was open";
    // This failure comes on top of the normal answer, so a test that expects the error box fails
    // as well when brokenAfterCommit is set.
    if (const auto* box = qobject_cast<QMessageBox*>(&window);
        box && DatabaseTest::brokenAfterCommit && box->text().contains("aconteceu um erro", Qt::CaseInsensitive))
        ADD_FAILURE() << "AFTER COMMIT: " << box->text().simplified() << " (at " << DatabaseTest::brokenStatement
                      << ')';
    if (qobject_cast<QMessageBox*>(&window) && seen.contains(QString("Este registro foi alterado por outro usuário.")))
        EXPECT_TRUE(DatabaseTest::madeAnotherWorkstation())
            << seen << " was shown at the only workstation: its own writes were taken for another user's";
    // Tells expect that it is called from within an answer. A dialog opened by that answer raises
    // it to 2, and it falls back even if something raises.
    const QScopedValueRollback nested(answering, answering + 1);
    const bool testWasAnswering = DatabaseTest::testAnswering;
    DatabaseTest::testAnswers(true);
    try {
        // The fallback gets a window only when the queue is empty; a wrong window for a queued
        // answer is a failure. That answer leaves the queue before it runs, so a dialog opening
        // meanwhile takes the next one.
        if (answers.isEmpty() && otherwise)
            otherwise(window);
        else if (answers.isEmpty())
            ADD_FAILURE() << "Not expected: " << seen;
        else if (const Answer next = answers.takeFirst(); !next.give(window))
            ADD_FAILURE() << "Expected: " << next.description << "\n  but got: " << seen;
        else
            EXPECT_FALSE(window.isVisible()) << seen << " was left open";
    } catch (const std::exception& failure) {
        // Qt's event loop called this method and exceptions must not pass through it, so they end
        // here as test failures.
        ADD_FAILURE() << "In " << seen << ": " << failure.what();
    }
    DatabaseTest::testAnswers(testWasAnswering);
    // A dialog left open would keep its exec waiting and the test would hang.
    if (window.isVisible())
        window.done(QDialog::Rejected);
}

void User::settle()
{
    // The second pass can deliver what handlers in the first have set going, such as a zero timer.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TfrmSimples& User::openEntry(const QString& caption)
{
    TfrmPrincipal& main = TfrmPrincipal::instance();
    menu(*main.menuBar(), caption);
    // The opened window is known only by being the current one afterwards. If it is of another
    // class than the test asked for, the dynamic_cast in open raises.
    const QMdiSubWindow* frame = main.findChild<QMdiArea*>()->currentSubWindow();
    insist(frame && frame->isVisible(), caption + " opened no window");
    return *static_cast<TfrmSimples*>(frame->widget());
}

TfrmSimples& User::openHiddenEntry(const QString& caption)
{
    TfrmPrincipal& main = TfrmPrincipal::instance();
    main.openHidden(caption);
    settle();
    const QMdiSubWindow* frame = main.findChild<QMdiArea*>()->currentSubWindow();
    insist(frame && frame->isVisible(), caption + " opened no window");
    return *static_cast<TfrmSimples*>(frame->widget());
}

QWidget* User::locate(QWidget& form, const QString& name, const Filter& filter)
{
    // Gives -1 for no widget, 0 for a hidden one, 1 for one on a back page and 2 for one in view;
    // the first of equals wins. Even rank 0 beats nothing, so reach can complain that a control is
    // hidden and not that it does not exist.
    const auto rank = [](const QWidget* widget) { return !widget ? -1 : widget->isVisible() + isReachable(widget); };
    QWidget* best = nullptr;
    for (QWidget* widget : descendants<QWidget>(&form))
        if (isNamed(widget, name) && filter(widget) && rank(widget) > rank(best))
            best = widget;
    return best;
}

QWidget& User::require(QWidget& form, const QString& name, const Filter& filter)
{
    QWidget* widget = locate(form, name, filter);
    insist(widget, "there is no such control as \"" + name + '"');
    return *widget;
}

template <class Widget>
Widget& User::reach(QWidget& form, const QString& name)
{
    // The caller creates its Acting first, because turning to a page can already set the program
    // to work.
    QWidget& widget = require(form, name, [](QWidget* each) { return dynamic_cast<Widget*>(each) != nullptr; });
    reveal(&widget);
    bringToFront(&widget);
    if (!widget.isActiveWindow())
        widget.activateWindow();
    // The checks below wait for this, since handlers run by the change of page or window may show,
    // hide or disable the control.
    settle();
    insist(widget.isVisible(), '"' + name + "\" is hidden");
    insist(widget.isEnabled(), '"' + name + "\" is disabled");
    return dynamic_cast<Widget&>(widget);
}

void User::click(QWidget& form, const QString& button)
{
    const Acting acting;
    // If the click opens a modal dialog through exec, it returns only after the dialog is closed,
    // so the answer must already be queued.
    reach<QAbstractButton>(form, button).click();
    settle();
}

void User::type(QWidget& form, const QString& field, const QString& text)
{
    const Acting acting;
    QWidget& edit = *reach<Field>(form, field).widget();
    // Read by property name, which serves edits and memos alike. A widget without the property
    // gives an invalid value, which counts as false.
    insist(!edit.property("readOnly").toBool(), '"' + field + "\" is read-only");
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // An edit with an input mask keeps its blanks after the deletion, so typing has to begin at
    // the first of them.
    QTest::keyClick(&edit, Qt::Key_Home);
    // Goes by code point, so a character that takes two UTF-16 units arrives as one key event and
    // not as two halves.
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent key(QEvent::KeyPress, character == '\n' ? Qt::Key_Return : Qt::Key_unknown, {},
                      QString::fromUcs4(&character, 1));
        QApplication::sendEvent(&edit, &key);
    }
    // Losing the focus is what makes a line edit emit editingFinished and runs the program's
    // handlers for leaving the field.
    edit.clearFocus();
    settle();
}

void User::press(QWidget& widget, Qt::Key key)
{
    const Acting acting;
    QTest::keyClick(&widget, key);
    settle();
}

void User::choose(QWidget& form, const QString& field, const QString& item)
{
    const Acting acting;
    QWidget& widget = *reach<Field>(form, field).widget();
    auto* combo = qobject_cast<QComboBox*>(&widget);
    // Without a combo box the item is taken as the caption of a button inside the field, as in a
    // radio group.
    if (!combo)
        return click(widget, item);
    // The whole text wins over a part: with "Pessoa Jurídica" listed before "Pessoa", asking for
    // "Pessoa" gives the second.
    const int index = combo->findText(item) >= 0 ? combo->findText(item) : combo->findText(item, Qt::MatchContains);
    insist(index >= 0, '"' + field + "\" does not offer \"" + item + '"');
    combo->setCurrentIndex(index);
    // Qt emits activated only for a person's choice, not for setCurrentIndex, so handlers bound to
    // it need this.
    emit combo->activated(index);
    settle();
}

void User::choose(QWidget& form, const QString& field, int key)
{
    const Acting acting;
    auto& combo = reach<KeyedCombo>(form, field);
    insist(combo.selectKey(key), QString("\"%1\" does not offer the key %2").arg(field).arg(key));
    emit combo.activated(combo.currentIndex());
    settle();
}

void User::check(QWidget& form, const QString& checkBox, bool checked)
{
    const Acting acting;
    if (reach<QAbstractButton>(form, checkBox).isChecked() != checked)
        click(form, checkBox);
}

void User::tick(QWidget& form, const QString& checkList, const QString& item)
{
    const Acting acting;
    const QListWidget* list = reach<CheckList>(form, checkList).list;
    // Exact matches stand first in the joined list, so first() falls back on a partial one only
    // when there is no exact one.
    const auto found = list->findItems(item, Qt::MatchExactly) + list->findItems(item, Qt::MatchContains);
    insist(!found.isEmpty(), '"' + checkList + "\" does not offer \"" + item + '"');
    found.first()->setCheckState(found.first()->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    settle();
}

void User::clickBeside(QWidget& form, const QString& field, int index)
{
    const Acting acting;
    QToolButton* button = reach<Field>(form, field).buttons().value(index);
    insist(button && button->isVisible() && button->isEnabled(), "the button beside \"" + field + "\" cannot be used");
    button->click();
    settle();
}

void User::menu(QWidget& form, const QString& caption)
{
    const Acting acting;
    QAction* action = findAction(form, caption);
    insist(action && action->isEnabled() && action->isVisible(), "no menu offers \"" + caption + '"');
    bringToFront(&form);
    action->trigger();
    settle();
}

QWidget& User::page(QWidget& form, const QString& caption)
{
    QWidget* page = findPage(form, caption);
    insist(page, "there is no page \"" + caption + '"');
    reveal(page);
    settle();
    insist(page->isVisible(), "the page \"" + caption + "\" is hidden");
    return *page;
}

void User::search(QWidget& form, const QString& option, const QString& text)
{
    const Acting acting;
    if (!option.isEmpty())
        choose(form, "cmbLocalizaPor", option);
    type(form, "EdtTextoLocaliza", text);
    click(form, "BtnLocaliza");
}

void User::pick(QWidget& form, const QString& option, const QString& text)
{
    const Acting acting;
    search(form, option, text);
    // Acts on the grid's current row, so it relies on the search to leave one selected and raises
    // if there is none.
    doubleClick(grid(form, "dbg"));
}

Record User::select(Grid& grid, const QString& column, const Value& value)
{
    const Acting acting;
    reveal(&grid);
    for (const Record& record : grid.rows()) {
        if (record[column] == value) {
            grid.select(record);
            settle();
            // Read anew from the grid, because handlers run by the selection may have changed the
            // row.
            return grid.current();
        }
    }
    insist(false, "no row has " + column + " = " + value.text());
    return {};
}

void User::tick(Grid& grid, const QString& column, const Value& value)
{
    const Acting acting;
    select(grid, column, value);
    press(grid, Qt::Key_Space);
}

void User::doubleClick(Grid& grid)
{
    const Acting acting;
    insist(bool(grid.current()), "no row is selected");
    emit grid.doubleClicked(grid.indexOf(grid.current()));
    settle();
}

QString User::read(QWidget& form, const QString& field)
{
    return find<Field>(form, field).displayText();
}

bool User::canUse(QWidget& form, const QString& name)
{
    // The first kind that exists decides: a disabled button gives false even if a menu entry of
    // the same name is enabled. No page is turned.
    if (const QWidget* widget = locate(form, name, [](QWidget*) { return true; }))
        return isReachable(widget) && widget->isEnabled();
    if (const QWidget* page = findPage(form, name))
        return isReachable(page);
    const QAction* action = findAction(form, name);
    return action && action->isEnabled() && action->isVisible();
}

bool User::sees(QWidget& form, const QString& text)
{
    // Labels on back pages count too, as isReachable does not ask for the page in front.
    return std::ranges::any_of(descendants<QLabel>(&form),
                               [&](const QLabel* label) { return isReachable(label) && label->text().contains(text); });
}

Grid& User::grid(QWidget& form, const QString& name)
{
    if (!name.isEmpty())
        return find<Grid>(form, name);
    const std::vector<Grid*> grids = descendants<Grid>(&form);
    const auto inView = std::ranges::find_if(grids, &Grid::isVisible);
    insist(inView != grids.end(), "no list is in view");
    return **inView;
}
