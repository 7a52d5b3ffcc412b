/*
 * Holds what the input fields share, and the operations on all the fields under a parent.
 * captioned() builds the box that joins the edit to its label and buttons, so buttons must be
 * added before it; until then a new caption is only remembered. From then on event handlers keep
 * the box in step with the edit's visibility and enabled state. The functions at the end go
 * through fieldsOf() to clear, load or collect the values.
 */
#include "platform/widgets/Field.h"

#include "platform/widgets/layout.h"

void Field::setCaption(const QString& caption)
{
    captionText = caption;
    if (label)
        label->setText(caption);
}

void Field::markCaption(bool atFault)
{
    // A palette with no colour set lets the inherited one show again, which takes the red back.
    QPalette palette;
    if (atFault)
        palette.setColor(QPalette::WindowText, Qt::red);
    (label ? label : widget())->setPalette(palette);
}

QToolButton* Field::addButton(const QString& hint, Handler handler, const QString& icon)
{
    auto* button = new QToolButton;
    button->setIcon(themeIcon(icon));
    button->setText(hint);
    button->setToolTip(hint);
    button->setFixedHeight(widget()->sizeHint().height());
    on(button, &QToolButton::clicked, std::move(handler));
    // The first button of a line edit is also reached with Return, so it stays out of the Tab
    // order; later buttons keep their focus.
    if (sideButtons.isEmpty() && qobject_cast<QLineEdit*>(widget())) {
        button->setFocusPolicy(Qt::NoFocus);
        onKey(widget(), Qt::Key_Return, [button] { button->click(); });
    }
    sideButtons << button;
    return button;
}

QWidget* Field::captioned()
{
    QWidget* edit = widget();
    const bool labelled = needsLabel() && !captionText.isEmpty();
    if (!labelled && sideButtons.isEmpty())
        return edit;

    // A widget that was not shown yet may count as hidden too; the attribute tells that it was
    // hidden on purpose, and then the box must start hidden.
    const bool hidden = edit->isHidden() && edit->testAttribute(Qt::WA_WState_ExplicitShowHide);
    auto* box = new QWidget;
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins({});
    lines->setSpacing(1);
    if (labelled) {
        lines->addWidget(label = new QLabel(captionText));
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The accent of a capital ("Óbito") stands above the font's ascent, and a label as tall as the font cuts it.
        const QFontMetrics metrics = label->fontMetrics();
        label->setContentsMargins(
            0, std::max(0, -metrics.boundingRect(QStringLiteral(u"ÓÂÉÍ")).top() - metrics.ascent()), 0, 0);
        // Lets an "&" shortcut in the caption move the focus to the edit.
        label->setBuddy(edit);
    }
    auto* line = new QHBoxLayout;
    lines->addLayout(line);
    line->setSpacing(1);
    line->setAlignment(Qt::AlignLeft);
    line->addWidget(edit);
    for (QToolButton* button : sideButtons)
        line->addWidget(button, 0, Qt::AlignTop);
    box->setSizePolicy(edit->sizePolicy());

    // The attribute tells whether the edit itself was disabled, and not merely a parent of it.
    const auto followEnabled = [this, edit] {
        const bool enabled = !edit->testAttribute(Qt::WA_ForceDisabled);
        if (label)
            label->setEnabled(enabled);
        for (QToolButton* button : sideButtons)
            button->setEnabled(enabled);
    };
    if (!edit->isEnabled())
        followEnabled();
    if (hidden)
        box->hide();
    // When the whole box is disabled, the label and buttons grey out as its children; the handler
    // on the box sets them right once it is enabled again.
    onEvent(edit, QEvent::EnabledChange, [box, followEnabled] {
        if (box->isEnabled())
            followEnabled();
    });
    onEvent(box, QEvent::EnabledChange, followEnabled);
    // These events come when the edit itself is hidden or shown, and not when a page around it is.
    onEvent(edit, QEvent::HideToParent, [box] { box->hide(); });
    onEvent(edit, QEvent::ShowToParent, [box] { box->show(); });
    return box;
}

void Field::refuseAs(const QString& what) const
{
    const QString name = QString(captionText).remove('&').remove(':').remove('*').trimmed();
    // The QPointer turns null if the edit is deleted before the user is taken to it.
    throw Refusal(name.isEmpty() ? what + '.' : QString("%1 em \"%2\".").arg(what, name), Refusal::error,
                  [edit = QPointer(const_cast<Field*>(this)->widget())] {
                      if (edit)
                          focusOn(edit);
                  });
}

std::vector<Field*> fieldsOf(const QWidget* parent)
{
    return descendants<Field>(parent);
}

void clearFields(const QWidget* parent)
{
    for (Field* field : fieldsOf(parent))
        field->reset();
}

void loadFields(const QWidget* parent, const Record& record)
{
    for (Field* field : fieldsOf(parent))
        if (!field->column.isEmpty())
            field->load(record);
}

// A value that is refused raises out of here, so a caller never gets half of the parameters.
Params parametersOf(const QWidget* parent)
{
    Params parameters;
    for (const Field* field : fieldsOf(parent))
        if (field->saved && !field->column.isEmpty())
            parameters.set('@' + field->column, field->value());
    return parameters;
}
