/*
 * Builds the main window from the areas of the program and manages the forms open inside it.
 * Menus, tool bar and startup checks are made first, without a user; applyLogin then adds what
 * depends on the login. Child forms enter through showChild, which gives each a frame in the MDI
 * area, and MDIChildren and bringForward rely on that pairing. The startup checks wait until
 * FormActivate.
 */
#include "core/ufrmPrincipal.h"

namespace {

// The window that instance() hands out. It is set by the constructor and cleared by the
// destructor, and owns nothing.
TfrmPrincipal* current = nullptr;

/// The menu bar, from left to right. The titles have no Alt letters: the forms use those.
const QStringList menuTitles = {"Sistema",  "Cadastros",   "OS",         "Vendas",  "Financeiro",
                                "Análises", "Pós Serviço", "Cerimonial", "Acordos", "Impressão"};

/// A white "E" on the program's colour.
QIcon emblem()
{
    QPixmap picture(64, 64);
    picture.fill(Geral.CorSistema);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.setFont(QFont("Liberation Serif", 40, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, "E");
    // The painter must let go of the pixmap before it is turned into the returned icon.
    painter.end();
    return picture;
}

/// Several areas fill one menu, so it is put in order: sub-menus first, then the entries, each by name.
void sortByName(QMenu* menu)
{
    QList<QAction*> actions = menu->actions();
    std::ranges::sort(actions, [](const QAction* a, const QAction* b) {
        return bool(a->menu()) != bool(b->menu()) ? bool(a->menu()) : Value::compare(a->text(), b->text()) < 0;
    });
    // Adding an action that the menu already has moves it to the end, so adding them all in sorted
    // order rearranges the menu without duplicates.
    menu->addActions(actions);
}

} // namespace

TfrmPrincipal::TfrmPrincipal(const std::vector<Area>& areas) : TfrmPrincipal(areas, BeforeLogin{})
{
    applyLogin();
}

// This half needs no logged-in user, so it can run while the login is still under way; applyLogin
// must follow once that has succeeded.
TfrmPrincipal::TfrmPrincipal(const std::vector<Area>& areas, BeforeLogin)
{
    current = this;
    setWindowIcon(emblem());
    // Otherwise a right click would offer Qt's own menu, from which the tool bar can be hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(mdi);
    mdi->setBackground(QColor(203, 211, 221));
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without this option, activating another window while one is maximized would maximize that
    // one too.
    mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    toolBar->setMovable(false);
    toolBar->setIconSize({16, 16});
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Made up front to fix their order on the bar, since menuAt would append them as the entries
    // arrive. Those that stay empty are hidden below.
    for (const QString& title : menuTitles)
        menus[title] = menuBar()->addMenu(title);
    ::addAction(
        menus["Sistema"], "Sair", [this] { close(); }, "application-exit");
    for (const Area& area : areas) {
        for (const MenuEntry& entry : area.menu)
            addEntry(entry);
        checks.insert(checks.end(), area.checks.begin(), area.checks.end());
    }
    for (QMenu* menu : std::as_const(menus)) {
        sortByName(menu);
        menu->menuAction()->setVisible(!menu->isEmpty());
    }
    toolBar->setVisible(!toolBar->actions().isEmpty());
    // Stable, so checks with an equal order run in the order of their areas.
    std::ranges::stable_sort(checks, {}, &StartupCheck::order);
    resize(1366, 700);

    // Made while the login runs, the window is readied for its first paint meanwhile: the buttons' pictures, drawn from
    // their SVG files, are kept, and the style has seen every widget.
    for (QAction* action : toolBar->actions())
        action->icon().pixmap(toolBar->iconSize());
    ensurePolished();
}

void TfrmPrincipal::applyLogin()
{
    // The labels read the name, branch and connection that the login stored in Geral, and the
    // rights are applied after all menus and buttons exist.
    buildStatusBar();
    Geral.DesabilitaOperacoes(this);
}

TfrmPrincipal::~TfrmPrincipal()
{
    // Hidden while `current` is still set, so that code run by the hiding can still call
    // instance().
    hide();
    current = nullptr;
}

TfrmPrincipal& TfrmPrincipal::instance()
{
    if (!current)
        throw Error("A janela principal não está aberta.");
    return *current;
}

QMenu* TfrmPrincipal::menuAt(const QString& path)
{
    if (QMenu* known = menus.value(path))
        return known;
    if (!path.contains(" > "))
        return menus[path] = menuBar()->addMenu(path);
    // "Cadastros > Pessoas > Grupos" first finds or makes "Cadastros > Pessoas" by recursion, then
    // adds "Grupos" to it. Each level is kept under its full path, so later entries reuse it.
    QMenu* menu = menuAt(path.section(" > ", 0, -2))->addMenu(path.section(" > ", -1));
    return menus[path] = menu;
}

void TfrmPrincipal::addEntry(const MenuEntry& entry)
{
    // An invisible entry gets no menu item and waits for openHidden, but it may still have a tool
    // bar button, which carries a tag of its own.
    if (!entry.visible)
        hiddenEntries.insert(entry.caption, entry);
    else if (!entry.path.isEmpty())
        tagged(entry.Tag, ::addAction(menuAt(entry.path), entry.caption, entry.open, entry.icon));
    if (!entry.toolBarCaption.isEmpty()) {
        QAction* shortcut = tagged(entry.toolBarTag, toolBar->addAction(themeIcon(entry.icon), entry.toolBarCaption));
        shortcut->setToolTip(entry.toolBarHint.isEmpty() ? entry.toolBarCaption : entry.toolBarHint);
        on(shortcut, &QAction::triggered, entry.open);
    }
}

void TfrmPrincipal::openHidden(const QString& caption)
{
    const auto entry = hiddenEntries.constFind(caption);
    require(entry != hiddenEntries.cend(), "Não há a opção \"" + caption + "\".");
    // A hidden entry has no action that DesabilitaOperacoes could disable, so the right is checked
    // here.
    require(Geral.Permitido(entry->Tag), "Sem permissão para abrir \"" + caption + "\".");
    entry->open();
}

void TfrmPrincipal::buildStatusBar()
{
    for (const QString& text :
         {"Usuário: " + Geral.Nome, "Filial: " + Geral.nmFilial, "Conexão: " + Geral.Conexao.NomeDaConexao}) {
        QLabel* panel = label(text);
        panel->setContentsMargins(6, 0, 18, 0);
        statusBar()->addWidget(panel);
    }
    statusBar()->addPermanentWidget(label("Versão " + Geral.Versao));
}

std::vector<TfrmSimples*> TfrmPrincipal::MDIChildren() const
{
    std::vector<TfrmSimples*> forms;
    for (QMdiSubWindow* frame : mdi->subWindowList())
        if (!frame->isHidden())
            forms.push_back(static_cast<TfrmSimples*>(frame->widget()));
    return forms;
}

TfrmSimples& TfrmPrincipal::showChild(std::unique_ptr<TfrmSimples> owned)
{
    // Prepared while the unique_ptr still owns the form, so an exception here frees it. After
    // release() the frame takes it over.
    owned->prepare();
    TfrmSimples& form = *owned.release();
    // Focus and size are read before the form is put into a frame. The QPointer turns null if the
    // widget is deleted while the form is being shown.
    const QPointer focus = form.focusWidget();
    const QSize wanted = form.wantedSize();

    QMdiSubWindow* frame = mdi->addSubWindow(&form, Qt::SubWindow);
    frame->setWindowIcon(windowIcon());
    connect(&form, &QDialog::finished, frame, [frame] {
        frame->hide();
        // Deletion is deferred because the signal comes from the form inside this frame, whose
        // code is still running.
        frame->deleteLater();
    });

    const QSize room = mdi->viewport()->size();
    // With a room of 1200 by 600, a form that needs 1000 by 800 with its margins gets 1000 by 600.
    const QSize size = wanted.grownBy(frame->contentsMargins()).boundedTo(room);
    frame->setGeometry(QStyle::alignedRect(Qt::LeftToRight, form.placement, size, QRect({}, room)));
    frame->show();
    bringForward(form);
    // After bringForward, which would return a maximized frame to its normal size.
    if (form.opensMaximized)
        frame->showMaximized();
    if (focus)
        focus->setFocus();
    return form;
}

void TfrmPrincipal::bringForward(TfrmSimples& form)
{
    auto* frame = static_cast<QMdiSubWindow*>(form.parentWidget());
    if (frame->isMinimized() || frame->isMaximized())
        frame->showNormal();
    mdi->setActiveSubWindow(frame);
}

void TfrmPrincipal::FormActivate()
{
    // The list is emptied before the first check runs, so a check that opens a window and
    // activates this one again does not start them over. Each has its own guard, so one failure
    // does not hold up the rest.
    for (const StartupCheck& check : std::exchange(checks, {}))
        guarded(check.run);
}

void TfrmPrincipal::closeEvent(QCloseEvent* event)
{
    // Either refusal, a form still open or a "no" to the question, makes guarded return false, and
    // the ignored event keeps the program open.
    event->setAccepted(guarded([this] {
        require(MDIChildren().empty(), "Feche todas as janelas primeiro.", Refusal::information);
        confirm("Deseja realmente sair do programa?");
    }));
}
