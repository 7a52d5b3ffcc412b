/*
 * Keeps the list of area makers and opens a main window over areas built afresh, at the start of a
 * test and at each login.
 */
#include "support/FormTest.h"

std::vector<Area (*)()>& TestedArea::makers()
{
    // Local, so that a TestedArea built during static initialisation finds the list ready.
    static std::vector<Area (*)()> list;
    return list;
}

std::vector<Area> TestedArea::all()
{
    std::vector<Area> areas;
    for (const auto make : makers())
        areas.push_back(make());
    return areas;
}

void FormTest::openMainWindow(const std::vector<Area>& areas)
{
    // Without this the new window would be built while the old one still lives.
    mainWindow.reset();
    mainWindow = std::make_unique<TfrmPrincipal>(areas);
    mainWindow->show();
    mainWindow->activateWindow();
    User::settle();
}

void FormTest::logInAs(const QString& login, int idFilial)
{
    Geral.Autentica(login, "demo", idFilial);
    openMainWindow(TestedArea::all());
}

void FormTest::grant(int code)
{
    Geral.Permissoes.insert(code);
    Geral.Negacoes.remove(code);
}
