/*
 * Builds Qt layouts out of items, each holding a widget, a spacer or a nested layout. Rows,
 * columns and tables are assembled without a parent widget; fill then sets the outermost layout on
 * a widget, which adopts everything inside, so an item can be placed only once. The helpers below
 * make the usual labels, buttons, tabs and menus, and their handlers run under guarded.
 */
#include "platform/widgets/layout.h"

#include "platform/widgets/Field.h"

namespace {

constexpr int gap = 6;

/// A box keeps to the left or the top, unless something in it wants the spare room.
QBoxLayout* box(QBoxLayout::Direction direction, const std::vector<Item>& items)
{
    auto* layout = new QBoxLayout(direction);
    layout->setContentsMargins({});
    layout->setSpacing(gap);
    layout->setAlignment(direction == QBoxLayout::LeftToRight ? Qt::AlignLeft : Qt::AlignTop);
    for (const Item& item : items)
        item.addTo(layout);
    return layout;
}

// Line edits and push buttons have a fixed vertical policy, while memos and lists can grow.
bool isOneLine(const QWidget* widget)
{
    return widget->sizePolicy().verticalPolicy() == QSizePolicy::Fixed;
}

// QScrollArea caps its own size hint; this one asks for the full size of its contents, so they
// show without scrolling where there is room. It needs setWidget to have been called before the
// hint is read.
class FittingScrollArea : public QScrollArea {
    QSize sizeHint() const override { return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()); }
};

} // namespace

Item::Item(QWidget* plain) : widget(plain)
{
    // Field is a separate base beside the Qt class, so only dynamic_cast can find it. The item
    // then holds the edit together with its caption.
    if (auto* field = dynamic_cast<Field*>(plain))
        widget = field->captioned();
}

void Item::addTo(QBoxLayout* parent) const
{
    const bool inRow = parent->direction() == QBoxLayout::LeftToRight;
    if (spacer) {
        parent->addSpacerItem(spacer);
    } else if (layout) {
        parent->addLayout(layout, share);
    } else if (inRow) {
        // Buttons and boxes stand on the line of the edits, under the captions.
        parent->addWidget(widget, share, isOneLine(widget) ? Qt::AlignBottom : Qt::Alignment());
    } else if (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ||
               qobject_cast<QAbstractButton*>(widget)) {
        // In a column, a button or a widget of fixed width gets a row of its own, which keeps it
        // at the left in its natural width. The inner call sees a row, so this does not recurse
        // again.
        parent->addLayout(box(QBoxLayout::LeftToRight, {*this}), share);
    } else {
        parent->addWidget(widget, share);
    }
}

void Item::fill(QWidget* parent, int margin) const
{
    QBoxLayout* contents = box(QBoxLayout::TopToBottom, {*this});
    contents->setContentsMargins(margin, margin, margin, margin);
    // Hands the widgets of the nested layouts over to `parent`, which must not have a layout yet.
    parent->setLayout(contents);
}

Row::Row(const std::vector<Item>& items) : Item(box(QBoxLayout::LeftToRight, items)) {}

Column::Column(const std::vector<Item>& items) : Item(box(QBoxLayout::TopToBottom, items)) {}

Table::Table(int columns, const std::vector<QWidget*>& widgets) : Item(new QGridLayout)
{
    auto* grid = static_cast<QGridLayout*>(layout);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(gap / 2);
    for (int i = 0; i < int(widgets.size()); ++i) {
        // With 3 columns, the fifth widget (i = 4) lands in row 1, column 1, counted from 0.
        // `columns` must be at least 1.
        grid->addLayout(box(QBoxLayout::LeftToRight, {widgets[i]}), i / columns, i % columns);
        grid->setColumnStretch(i % columns, 1);
    }
}

QGroupBox* group(const QString& title, const Item& contents)
{
    auto* frame = new QGroupBox(title);
    contents.fill(frame, gap);
    return frame;
}

QWidget* panel(const Item& contents, int margin)
{
    auto* widget = new QWidget;
    contents.fill(widget, margin);
    return widget;
}

QScrollArea* scrolling(QWidget* contents)
{
    auto* area = new FittingScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Keeps the area itself out of the Tab order, so the focus goes from field to field.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    return area;
}

QTabWidget* pages(std::initializer_list<std::pair<QString, Item>> titlesAndContents)
{
    auto* tabs = new QTabWidget;
    for (const auto& [title, contents] : titlesAndContents)
        tabs->addTab(panel(contents, gap), title);
    return tabs;
}

Item stretch()
{
    // Expands sideways, pushing what follows it in a row to the right.
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

Item share(int parts, Item item)
{
    // Becomes the stretch factor in addTo: shares of 2 and 1 divide the room about two to one. A
    // spacer ignores it.
    item.share = parts;
    return item;
}

QLabel* label(const QString& text)
{
    auto* label = new QLabel(text);
    // Without this, Qt would guess the format, and a text that looks like HTML would be shown as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* boldLabel(const QString& text, const QColor& colour)
{
    QLabel* bold = label(text);
    QFont font = bold->font();
    font.setBold(true);
    bold->setFont(font);
    setTextColour(bold, colour);
    return bold;
}

QLabel* heading(const QString& text)
{
    QLabel* large = boldLabel(text, QApplication::palette().highlight().color());
    QFont font = large->font();
    font.setPointSizeF(font.pointSizeF() + 2.5);
    large->setFont(font);
    return large;
}

QLabel* note(const QString& text, const QColor& colour)
{
    QLabel* wrapping = label(text);
    wrapping->setWordWrap(true);
    setTextColour(wrapping, colour);
    return wrapping;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    // Starts from an empty palette, so an invalid colour brings back the inherited text colours.
    QPalette palette;
    // A read-only edit stays grey.
    if (const auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly())
        palette.setColor(QPalette::Base, edit->palette().color(QPalette::Base));
    if (colour.isValid())
        for (const auto role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(role, colour);
    widget->setPalette(palette);
}

QIcon themeIcon(const QString& name)
{
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

QPushButton* button(const QString& caption, const QString& icon, Handler handler)
{
    auto* button = new QPushButton(themeIcon(icon), caption);
    // In a dialog, an auto-default button could take an Enter pressed in another field. Enter on
    // the focused button is handled below, through click, so it runs the same handler as the
    // mouse.
    button->setAutoDefault(false);
    on(button, &QPushButton::clicked, std::move(handler));
    onKey(button, Qt::Key_Return, [button] { button->click(); });
    return button;
}

QAction* addAction(QMenu* menu, const QString& caption, Handler handler, const QString& icon)
{
    QAction* action = menu->addAction(themeIcon(icon), caption);
    on(action, &QAction::triggered, std::move(handler));
    return action;
}

QMenu* contextMenu(QWidget* widget)
{
    // Later calls for the same widget find the first menu by its object name and add to it. Only
    // direct children count, so the menu of an inner widget is not taken.
    if (auto* menu = widget->findChild<QMenu*>("contextMenu", Qt::FindDirectChildrenOnly))
        return menu;
    auto* menu = named("contextMenu", new QMenu(widget));
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    on(widget, &QWidget::customContextMenuRequested, [menu] { menu->popup(QCursor::pos()); });
    return menu;
}

void setWidthInCharacters(QWidget* widget, int characters)
{
    const int frame = qobject_cast<QComboBox*>(widget) ? 34 : 14;
    // Adds a tenth for letters wider than a digit: 10 characters at 8 pixels give 88, plus 14
    // makes 102, or 122 for a combo box. Multiplying before dividing keeps the integer rounding
    // small.
    widget->setFixedWidth(widget->fontMetrics().horizontalAdvance('0') * characters * 11 / 10 + frame);
    // The fixed policy also makes addTo give the widget its own row in a column.
    widget->setSizePolicy(QSizePolicy::Fixed, widget->sizePolicy().verticalPolicy());
}
