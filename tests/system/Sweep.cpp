/*
 * Opens the window of one menu entry, runs a test's steps in it and answers the dialogs that come
 * up meanwhile. The steps wait in pending until either answer meets the window as a dialog or
 * withForm finds it among the MDI children. Whoever takes them empties pending first, so they run
 * only once.
 */
#include "system/Sweep.h"

Sweep::Sweep(MenuEntry entry) : entry(std::move(entry))
{
    user.otherwise = [this](QDialog& window) { answer(window); };
}

void Sweep::answer(QDialog& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        EXPECT_FALSE(box->text().contains("aconteceu um erro", Qt::CaseInsensitive)) << trying << '\n' << box->text();
        if (QAbstractButton* reply = box->button(answersYes ? QMessageBox::Yes : QMessageBox::No))
            reply->click();
    } else if (pending && classNameOf(typeid(window)) == entry.form) {
        std::exchange(pending, {})(static_cast<TfrmSimples&>(window));
    } else {
        dialogs << classNameOf(typeid(window));
    }
}

void Sweep::withForm(const Steps& steps)
{
    trying = "opening";
    pending = steps;
    guarded(entry.open);
    User::settle();
    for (TfrmSimples* form : mainWindow->MDIChildren())
        if (pending)
            std::exchange(pending, {})(*form);
    for (TfrmSimples* form : mainWindow->MDIChildren())
        form->done(QDialog::Rejected);
}

void Sweep::onEachPage(QWidget& part, const Handler& visit)
{
    User::settle();
    const std::vector<QTabWidget*> all = descendants<QTabWidget>(&part);
    const auto tabs = std::ranges::find_if(all, &QWidget::isVisible);
    // Without a visible tab widget the part itself is the page. Otherwise the search goes on
    // inside each usable tab, so a tab that holds three inner tabs gives three visits.
    if (tabs == all.end())
        return visit();
    for (int page = 0; page < (*tabs)->count(); ++page) {
        if ((*tabs)->isTabVisible(page) && (*tabs)->isTabEnabled(page)) {
            (*tabs)->setCurrentIndex(page);
            onEachPage(*(*tabs)->widget(page), visit);
        }
    }
}

void Sweep::type(Field& field, const QString& text)
{
    trying = QString("\"%1\" in \"%2\"").arg(text.left(60), field.caption());
    QWidget* edit = field.widget();
    // The field is found by object name, so it bears a known one while the text is typed and then
    // gets its own back.
    const QString name = edit->objectName();
    edit->setObjectName("swept");
    user.type(*edit->parentWidget(), "swept", text);
    edit->setObjectName(name);
}

void Sweep::run(QWidget& form)
{
    static const QRegularExpression runs(
        "^(Localizar|Pesquisar?|Buscar|Consultar|Filtrar|Atualizar|Visualizar|.*Excel)$");
    // Visibility is checked again because an earlier click may have hidden a later button. The
    // ampersand only marks the shortcut key.
    for (QPushButton* each : inView<QPushButton>(form))
        if (each->isVisible() && runs.match(each->text().remove('&')).hasMatch())
            each->click();
    for (QPushButton* each : inView<QPushButton>(form))
        if (each->text() == "Voltar")
            each->click();
    User::settle();
}
