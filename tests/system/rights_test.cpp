/*
 * Checks what stays reachable once Geral.Permissoes is emptied, in swept forms and in the main
 * menu. The sweep first clicks buttons, before clearing the rights, to learn which dialogs only
 * guarded ones open; it then double-clicks grids without rights and compares through the shared
 * dialogs set. The menu tests read only the enabled state of actions.
 */
#include "core/forms/ufrmCad_SP.h"
#include "system/Sweep.h"

namespace {

// A control without a Tag property gives an invalid QVariant, which toInt() turns into 0, so it
// counts as unguarded.
bool isGuarded(const QObject* control)
{
    return control->property("Tag").toInt() != 0;
}

/// Without rights, nothing guarded is enabled (and so no shortcut works), and no double click opens what only a
/// guarded button does.
class NoRights : public Sweep {
    using Sweep::Sweep;

    void TestBody() override
    {
        // Must precede the clearing of rights, since click() does nothing on a disabled button.
        // Dialogs that an unguarded button also opens drop out: {A, B} - {B} leaves {A}.
        const QSet<QString> guardedDialogs = dialogsOfButtons(true) - dialogsOfButtons(false);
        Geral.Permissoes.clear();
        withForm([&](TfrmSimples& form) {
            onEachPage(form, [&] {
                dialogs.clear();
                for (Grid* list : inView<Grid>(form)) {
                    list->selectFirst();
                    if (list->current() && list->objectName() != "dbg")
                        user.doubleClick(*list);
                }
                EXPECT_THAT(dialogs & guardedDialogs, testing::IsEmpty());
                for (const QObject* control : descendants<QObject>(&form))
                    EXPECT_FALSE(isGuarded(control) && control->property("enabled").toBool())
                        << control->property("text").toString();
            });
        });
    }

    QSet<QString> dialogsOfButtons(bool guarded)
    {
        static const QRegularExpression closes("^(OK|Fechar|Sair|Cancelar|Voltar)$");
        dialogs.clear();
        withForm([&](TfrmSimples& form) {
            onEachPage(form, [&] {
                for (QPushButton* each : inView<QPushButton>(form)) {
                    // The mnemonic mark goes before matching, so "&Fechar" is skipped like
                    // "Fechar".
                    if (isGuarded(each) != guarded || each->menu() || closes.match(each->text().remove('&')).hasMatch())
                        continue;
                    for (Grid* list : inView<Grid>(form))
                        list->selectFirst();
                    trying = each->text();
                    each->click();
                }
            });
        });
        return dialogs;
    }
};

const bool registered = sweepMenu<NoRights>("NoRights");

using MainMenu = FormTest;

TEST_F(MainMenu, OffersNothingGuardedWithoutRights)
{
    Geral.Permissoes.clear();
    openMainWindow(allAreas());
    // The inequality works both ways: guarded actions must be disabled and unguarded ones enabled.
    // Submenu entries are exempt.
    for (const QAction* action : mainWindow->findChildren<QAction*>())
        EXPECT_TRUE(action->menu() || action->isEnabled() != isGuarded(action)) << action->text();
}

TEST_F(MainMenu, IsWhollyOpenToTheAdministrator)
{
    openMainWindow(allAreas());
    for (const QAction* action : mainWindow->findChildren<QAction*>())
        EXPECT_TRUE(action->menu() || action->isEnabled()) << action->text();
}

} // namespace
