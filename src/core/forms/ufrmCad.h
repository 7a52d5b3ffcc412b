#pragma once

#include "core/forms/ufrmSimples.h"
#include "platform/values/Signal.h"

/// Insert, update, browse, delete, saved, cancelled, locate.
enum class TOperacao { i, u, b, d, s, c, l };

/// A form with the registry tool bar, whose buttons follow the state and check their rights.
class TfrmCad : public TfrmSimples {
public:
    TOperacao Op = TOperacao::b;
    bool editando() const { return Op == TOperacao::i || Op == TOperacao::u; }
    /// After each change of state.
    Signal<> mudouOperacao;

    /// Adds a button after the five. With a menu, a click drops that down.
    QToolButton* addToolButton(const QString& caption, const QString& icon, Handler handler);
    QToolButton* addToolButton(const QString& caption, const QString& icon, QMenu* menu);

    QWidget* const ToolBar1 = panel(Row{});

protected:
    explicit TfrmCad(const QString& caption);

    /// The rights codes of the three actions; 0 is free.
    void setRights(int inclui, int altera, int exclui);
    /// Enters the state and enables the buttons that belong to it.
    virtual void Operacao(TOperacao op);

    // Each raises a Refusal when the action cannot go on, so an override may simply call the base first.
    virtual void tbtIncluiClick();
    virtual void tbtAlteraClick();
    virtual void tbtCancelaClick();
    virtual void tbtGravaClick();
    virtual void tbtExcluiClick();

    void exigeDireitoDeAlterar() const;
    void exigeDireitoDeExcluir() const;

    int TagInclui = 0, TagAltera = 0, TagExclui = 0;
    QToolButton *tbtInclui, *tbtAltera, *tbtCancela, *tbtGrava, *tbtExclui;

private:
    QToolButton* newToolButton(const QString& caption, const QString& icon);
};
