/*
 * Gives a registry form its tool bar and the small state machine behind it. Op is the shared
 * state: Operacao changes it, enables the buttons that fit and then signals the change. The click
 * methods check a right or move the state, and subclasses override them to add the real reading
 * and writing.
 */
#include "core/forms/ufrmCad.h"

namespace {

void requireRight(int code, const QString& action)
{
    require(Geral.Permitido(code), QString("Sem permissão para %1 nesta janela!").arg(action), Refusal::information);
}

} // namespace

TfrmCad::TfrmCad(const QString& caption) : TfrmSimples(caption)
{
    tbtInclui = addToolButton("&Inclui", "document-new", [this] { tbtIncluiClick(); });
    tbtAltera = addToolButton("&Altera", "document-edit", [this] { tbtAlteraClick(); });
    tbtCancela = addToolButton("&Cancela", "dialog-cancel", [this] { tbtCancelaClick(); });
    // The buttons take no focus, so the field is still focused here and must be made to lose focus
    // by hand. If focus is back on it afterwards, the save stops. A form still editing after the
    // save attempt gives the focus back to that field.
    tbtGrava = addToolButton("&Grava", "document-save", [this] {
        // The field that is being typed in has its say before the save, as if the user had left it.
        const QPointer typing = focusWidget();
        setFocus();
        if (typing && typing != this && focusWidget() == typing)
            return; // it has refused what it holds
        guarded([this] { tbtGravaClick(); }, "Aconteceu um erro ao tentar gravar: \r\r");
        if (editando() && typing && focusWidget() == this)
            typing->setFocus();
    });
    tbtExclui = addToolButton("E&xclui", "edit-delete", [this] { tbtExcluiClick(); });
    // Comes last because Operacao dereferences all five buttons.
    TfrmCad::Operacao(TOperacao::b);
}

QToolButton* TfrmCad::newToolButton(const QString& caption, const QString& icon)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setIcon(QIcon::fromTheme(icon));
    button->setIconSize({22, 22});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(std::max(58, button->sizeHint().width()));
    ToolBar1->layout()->itemAt(0)->layout()->addWidget(button);
    return button;
}

QToolButton* TfrmCad::addToolButton(const QString& caption, const QString& icon, Handler handler)
{
    QToolButton* button = newToolButton(caption, icon);
    on(button, &QToolButton::clicked, std::move(handler));
    return button;
}

QToolButton* TfrmCad::addToolButton(const QString& caption, const QString& icon, QMenu* menu)
{
    QToolButton* button = newToolButton(caption, icon);
    // The button becomes the menu's owner, which setMenu alone would not do. Passing the flags
    // keeps the menu a popup, since setParent without them resets them.
    menu->setParent(button, menu->windowFlags());
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

void TfrmCad::setRights(int inclui, int altera, int exclui)
{
    TagInclui = inclui;
    TagAltera = altera;
    TagExclui = exclui;
}

void TfrmCad::Operacao(TOperacao op)
{
    // Op is set first because editando() reads it, and the signal goes last so that listeners find
    // the buttons settled. With u, Cancela and Grava are enabled and the other three disabled.
    Op = op;
    for (QToolButton* button : {tbtInclui, tbtAltera, tbtExclui})
        button->setEnabled(!editando());
    for (QToolButton* button : {tbtCancela, tbtGrava})
        button->setEnabled(editando());
    mudouOperacao();
}

void TfrmCad::exigeDireitoDeAlterar() const
{
    requireRight(TagAltera, "Alterar");
}

void TfrmCad::exigeDireitoDeExcluir() const
{
    requireRight(TagExclui, "Excluir");
}

void TfrmCad::tbtIncluiClick()
{
    requireRight(TagInclui, "Incluir");
    try {
        Operacao(TOperacao::i);
    } catch (...) {
        // A new record whose pages could not be made ready is not begun.
        const std::exception_ptr falha = std::current_exception();
        // An override that runs the base first can throw with Op already at i, which would leave
        // the form editing a record that was never begun.
        if (editando()) {
            try {
                Operacao(TOperacao::b);
            } catch (...) {
                // The failure above is the one to report.
            }
        }
        std::rethrow_exception(falha);
    }
}

void TfrmCad::tbtAlteraClick()
{
    exigeDireitoDeAlterar();
    Operacao(TOperacao::u);
}

void TfrmCad::tbtCancelaClick()
{
    Operacao(TOperacao::b);
}

void TfrmCad::tbtGravaClick()
{
    // Stores nothing: an override calls this once its own write has succeeded, since it ends the
    // editing.
    Operacao(TOperacao::b);
}

void TfrmCad::tbtExcluiClick()
{
    exigeDireitoDeExcluir();
}
