#include "core/forms/ufrmSimples.h"

TfrmSimples::TfrmSimples(const QString& caption)
{
    setWindowTitle(caption);
}

/// While the widgets are torn down they must not call handlers of a form that is half gone.
TfrmSimples::~TfrmSimples()
{
    for (QObject* child : findChildren<QObject*>())
        if (child->isWidgetType())
            child->blockSignals(true);
}

void TfrmSimples::setContents(const Item& contents)
{
    contents.fill(this, 8);
}

Item TfrmSimples::okCancel(Handler ok, const QString& okCaption, const QString& cancelCaption)
{
    QPushButton* btnOK = named("btnOK", button(okCaption, "dialog-ok", std::move(ok)));
    btnOK->setDefault(true);
    return Row{stretch(), btnOK, button(cancelCaption, "dialog-cancel", [this] { reject(); })};
}

QPushButton* TfrmSimples::closeButton(const QString& caption)
{
    return button(caption, "dialog-close", [this] { reject(); });
}

void TfrmSimples::prepare()
{
    if (std::exchange(prepared, true))
        return;
    Geral.DesabilitaOperacoes(this);
    FormShow();
}

/// Asked before the form is first shown, when the hints that its widgets gave their layouts may be stale: a widget
/// not yet shown tells no layout that its hint has changed, as a list does when it is given its columns. So every
/// widget and layout measures again.
QSize TfrmSimples::wantedSize() const
{
    for (QWidget* child : findChildren<QWidget*>())
        child->updateGeometry();
    for (QLayout* each : findChildren<QLayout*>())
        each->invalidate();
    QSize size = sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize()).expandedTo(preferredSize);
    size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance(windowTitle()) + 150));
    if (hasHeightForWidth())
        size.setHeight(std::max(heightForWidth(size.width()), preferredSize.height()));
    return size;
}

bool TfrmSimples::ShowModal()
{
    prepare();
    const QPointer focus = focusWidget();
    setParent(topWindow(), Qt::Dialog);
    resize(wantedSize().boundedTo(screen()->availableSize() - QSize(20, 60)));
    if (focus)
        focus->setFocus();
    const int answer = exec();
    // The opener owns the dialog, and may keep it for longer than the window under it lives.
    setParent(nullptr, Qt::Dialog);
    return answer == Accepted;
}

void TfrmSimples::reject()
{
    bool closes = false;
    guarded([&] { closes = FormCloseQuery(); });
    if (closes)
        QDialog::reject();
}

void TfrmSimples::keyPressEvent(QKeyEvent* event)
{
    if (closesOnEscape || event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

QString classNameOf(const std::type_info& type)
{
    static const QRegularExpression decoration(R"(^(\d+|class ))");
    return QString::fromLatin1(type.name()).remove(decoration);
}
