#pragma once

#include "core/uGeral.h"
#include "platform/widgets/widgets.h"

/// The root of every form. The same class works inside the main window (TGeral::CriaForm) and as a modal
/// dialog, which its opener keeps on the stack and reads after it has closed. Esc closes it.
class TfrmSimples : public QDialog {
public:
    explicit TfrmSimples(const QString& caption);
    ~TfrmSimples() override;

    void setContents(const Item& contents);
    /// "OK", which Enter also presses, and "Cancelar", at the right. The handler calls `accept()` when all is well.
    Item okCancel(Handler ok, const QString& okCaption = "OK", const QString& cancelCaption = "Cancelar");
    QPushButton* closeButton(const QString& caption = "Fechar");

    /// True when the form was accepted.
    bool ShowModal();
    /// Runs FormShow and the rights pass, once. Whatever shows the form calls this.
    void prepare();
    /// The size that it opens with, if there is room.
    QSize wantedSize() const;
    void reject() override;

    /// Where it opens inside the main window.
    Qt::Alignment placement = Qt::AlignCenter;
    /// It opens filling the main window.
    bool opensMaximized = false;

protected:
    /// Just before the form appears, after the opener has set its inputs. If it raises, the form does not appear.
    virtual void FormShow() {}
    /// False keeps the form open when the user closes or cancels it.
    virtual bool FormCloseQuery() { return true; }
    void keyPressEvent(QKeyEvent* event) override;

    /// Opens at least this large.
    QSize preferredSize;
    bool closesOnEscape = true;

private:
    bool prepared = false;
};

/// "TfrmCadBanco"
QString classNameOf(const std::type_info& type);
