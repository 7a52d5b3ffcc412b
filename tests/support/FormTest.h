#pragma once

#include "core/ufrmPrincipal.h"
#include "support/DatabaseTest.h"
#include "support/User.h"

/// Declared once in each test program: the area whose entries its main window has and its gallery walks.
struct TestedArea {
    explicit TestedArea(Area (*make)()) { makers().push_back(make); }

    static std::vector<Area> all();
    /// Adds a gallery test for each menu entry.
    static void registerWalks();

private:
    static std::vector<Area (*)()>& makers();
};

/// A DatabaseTest with the main window open and a user at it.
class FormTest : public DatabaseTest {
protected:
    FormTest() { openMainWindow(TestedArea::all()); }

    /// Logs another demo user in, with a new main window.
    void logInAs(const QString& login, int idFilial = 0);
    /// These hold for the forms opened afterwards, and for whatever asks anew.
    static void deny(int code) { Geral.Negacoes.insert(code); }
    static void grant(int code);

    void openMainWindow(const std::vector<Area>& areas);

    User user;
    std::unique_ptr<TfrmPrincipal> mainWindow;
};
