/*
 * Registers a test for each menu entry, which opens the entry, pictures the forms it finds in the
 * main window and then runs their reports. Pictures all go through `photograph`, which saves a
 * preview as a PDF, and otherwise checks the form's least size and descends through its tabs.
 * Dialogs are met while the form or click that raised them is still waiting, either by the handler
 * in `user.otherwise` or by an expected answer, which returns false for a window that is not its
 * kind.
 */
#include "support/Gallery.h"

#include "core/forms/ufrmImpPAI.h"

namespace {

// Keeps only unaccented letters and digits, so "A/B 2" gives "AB2", fit for a test name and a file
// name.
QString fileNamePart(const QString& caption)
{
    static const QRegularExpression others("[^A-Za-z0-9]");
    return TGeral::RemoveAcento(caption).remove(others);
}

class MenuWalk : public Gallery {
public:
    explicit MenuWalk(MenuEntry entry) : entry(std::move(entry)) {}

private:
    void TestBody() override
    {
        user.otherwise = [this](QDialog& window) {
            const auto* box = qobject_cast<QMessageBox*>(&window);
            if (box)
                EXPECT_NE(box->icon(), QMessageBox::Critical) << box->text();
            else
                photograph(window);
        };
        entry.open();
        for (TfrmSimples* form : mainWindow->MDIChildren())
            photograph(*form);
        // A loop of its own, because running a report changes the dates in a form that should be
        // pictured as it opened.
        for (TfrmSimples* form : mainWindow->MDIChildren())
            runReport(*form);
    }

    /// Over the last 30 days, so that the pages have rows. The form may refuse to run, but nothing may go wrong.
    void runReport(TfrmSimples& form)
    {
        if (!user.canUse(form, "Visualizar"))
            return;
        // The first two date fields found are taken as the start and end of the period; a form
        // with fewer keeps its own.
        if (const auto dates = descendants<DateEdit>(&form); dates.size() >= 2) {
            dates[0]->setDate(today().addDays(-30));
            dates[1]->setDate(today());
        }
        // Replaces the handler of the opening: here a critical box passes too, unless its text
        // tells of an error.
        user.otherwise = [this](QDialog& window) {
            if (const auto* box = qobject_cast<QMessageBox*>(&window))
                EXPECT_FALSE(box->text().contains("aconteceu um erro", Qt::CaseInsensitive)) << box->text();
            else
                photograph(window);
        };
        user.click(form, "Visualizar");
        if (dynamic_cast<TfrmImpPAI*>(&form))
            photograph(form, "Resultado");
    }

    MenuEntry entry;
};

} // namespace

void TestedArea::registerWalks()
{
    QSet<QString> names;
    for (const Area& area : all()) {
        for (const MenuEntry& entry : area.menu) {
            // The first entry of a form takes the form's plain name; a later one for the same form
            // adds its caption, as in "TfrmX_AB2".
            const QString name =
                names.contains(entry.form) ? entry.form + '_' + fileNamePart(entry.caption) : entry.form;
            names << name;
            // The entry is captured by value, since the areas of this loop are gone by the time
            // the test runs.
            testing::RegisterTest("GalleryOfMenu", qPrintable(name), nullptr, nullptr, __FILE__, __LINE__,
                                  [entry]() -> MenuWalk* { return new MenuWalk(entry); });
        }
    }
}

QString Gallery::pathOf(const QString& fileName) const
{
    return QDir(qEnvironmentVariable("EXEQUOR_GALLERY", folder.path())).filePath(fileName);
}

void Gallery::show(TfrmSimples& form, const QString& suffix)
{
    // Must come before ShowModal, which does not return until the answer has closed the form.
    user.expect({photographed(suffix)});
    form.ShowModal();
}

Answer Gallery::photographed(const QString& suffix)
{
    return {"a form to photograph", [this, suffix](QDialog& window) {
                // A message box is declined, so that an error is not pictured as if it were the
                // form.
                if (qobject_cast<QMessageBox*>(&window))
                    return false;
                photograph(window, suffix);
                window.done(QDialog::Rejected);
                return true;
            }};
}

Answer Gallery::photographedMessage(const QString& text, const QString& suffix)
{
    return {"a message to photograph: " + text, [this, text, suffix](QDialog& window) {
                auto* message = qobject_cast<QMessageBox*>(&window);
                // Carriage returns in the text sought become line feeds first, so "a\rb" matches a
                // box that shows "a\nb".
                if (!message || !message->text().contains(QString(text).replace('\r', '\n')))
                    return false;
                photograph(window, suffix);
                message->button(QMessageBox::Ok)->click();
                return true;
            }};
}

void Gallery::photograph(QWidget& form, const QString& suffix)
{
    const QString ending = suffix.isEmpty() ? "" : '-' + suffix;
    if (auto* shown = dynamic_cast<ReportPreview*>(&form))
        return shown->savePdf(pathOf(QFileInfo(shown->templateName()).completeBaseName() + ending + ".pdf"));
    const QString name = classNameOf(typeid(form)) + ending;
    const QSize room(1350, form.isWindow() ? 700 : 600), least = form.minimumSizeHint();
    // Holds only if both sides fit: a least size of 1400x500 is cut to 1350x500, differs, and
    // fails. The picture is taken all the same.
    EXPECT_TRUE(least.boundedTo(room) == least) << name << " needs " << least.width() << 'x' << least.height();
    photographPages(form, form, name);
}

// Calls itself for each usable page, with the tab's caption added to the name, until a part has no
// visible tabs. A page "Itens" inside a page "Dados" so ends as "TfrmX-Dados-Itens.png".
void Gallery::photographPages(QWidget& form, QWidget& part, const QString& name)
{
    User::settle();
    const std::vector<QTabWidget*> all = descendants<QTabWidget>(&part);
    const auto inView = std::ranges::find_if(all, &QWidget::isVisible);
    if (inView == all.end()) {
        // The whole form is grabbed, not just `part`, and with its frame when it is a child of the
        // main window.
        QWidget* framed = qobject_cast<QMdiSubWindow*>(form.parentWidget()) ? form.parentWidget() : &form;
        EXPECT_TRUE(framed->grab().save(pathOf(name + ".png")));
        return;
    }
    QTabWidget& tabs = **inView;
    for (int page = 0; page < tabs.count(); ++page) {
        if (tabs.isTabVisible(page) && tabs.isTabEnabled(page)) {
            tabs.setCurrentIndex(page);
            photographPages(form, *tabs.widget(page), name + '-' + fileNamePart(tabs.tabText(page)));
        }
    }
}
