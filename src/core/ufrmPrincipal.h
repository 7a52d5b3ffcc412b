#pragma once

#include "core/Area.h"

/// The main window. It applies the rights of the user who logged in.
class TfrmPrincipal : public QMainWindow {
public:
    explicit TfrmPrincipal(const std::vector<Area>& areas);
    /// Made while the login runs: `applyLogin` then shows who logged in and applies his rights.
    struct BeforeLogin {};
    TfrmPrincipal(const std::vector<Area>& areas, BeforeLogin);
    void applyLogin();
    ~TfrmPrincipal() override;

    static TfrmPrincipal& instance();

    std::vector<TfrmSimples*> MDIChildren() const;
    /// Shows a form inside the main window, which deletes it when it closes. See also TGeral::CriaForm.
    TfrmSimples& showChild(std::unique_ptr<TfrmSimples> form);
    void bringForward(TfrmSimples& form);
    /// Opens an entry that the menu does not show, when the user holds its right.
    void openHidden(const QString& caption);

    /// The first-activation checks. One that fails does not keep the others from running.
    void FormActivate();

private:
    void addEntry(const MenuEntry& entry);
    QMenu* menuAt(const QString& path);
    void buildStatusBar();
    void closeEvent(QCloseEvent* event) override;

    QMdiArea* mdi = new QMdiArea;
    QToolBar* toolBar = addToolBar("Atalhos");
    QHash<QString, QMenu*> menus;
    QHash<QString, MenuEntry> hiddenEntries;
    std::vector<StartupCheck> checks;
};
