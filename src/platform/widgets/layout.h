#pragma once

// Nested lists make the layout, so that the code looks like the window:
//
//     Column{Row{text("Descrição", "dsServico", 100), flag("Ativo", "flAtivo")},
//            Group{"Valores", Row{money("Antigo", "vlAntigo"), money("Atual", "vlAtual")}},
//            Row{stretch(), button("&Fechar", "window-close", [this] { close(); })}}

#include "platform/widgets/events.h"

/// Anything that takes a place: a widget (a field comes with its caption) or a nested layout.
class Item {
public:
    Item(QWidget* widget);
    Item(QLayout* layout) : layout(layout) {}
    Item(QSpacerItem* spacer) : spacer(spacer) {}

    void addTo(QBoxLayout* box) const;
    /// Makes the item the contents of an empty widget.
    void fill(QWidget* parent, int margin) const;

    /// Its part of the spare room, beside the others of its row or column.
    int share = 0;

protected:
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    QSpacerItem* spacer = nullptr;
};

struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(const std::vector<Item>& items);
};

struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
    explicit Column(const std::vector<Item>& items);
};

/// Columns of equal width, filled row by row: for check boxes, and for fields that should line up.
struct Table : Item {
    Table(int columns, const std::vector<QWidget*>& widgets);
};

QGroupBox* group(const QString& title, const Item& contents);

/// A titled frame round a column.
struct Group : Item {
    template <class... Items>
    Group(const QString& title, const Items&... items) : Item(group(title, Column{Item(items)...}))
    {
    }
};

/// An invisible frame, so that its contents can be hidden or disabled as one.
QWidget* panel(const Item& contents, int margin = 0);
/// Scrolls when the window is too small for the contents.
QScrollArea* scrolling(QWidget* contents);
QTabWidget* pages(std::initializer_list<std::pair<QString, Item>> titlesAndContents);

/// Spare room in a row.
Item stretch();
Item share(int parts, Item item);

/// Labels are plain text, so that no name from the database is read as HTML.
QLabel* label(const QString& text = {});
QLabel* boldLabel(const QString& text = {}, const QColor& colour = {});
QLabel* heading(const QString& text = {});
/// A label that wraps.
QLabel* note(const QString& text = {}, const QColor& colour = {});
void setTextColour(QWidget* widget, const QColor& colour);

/// Icons are named as in the Breeze theme: "list-add", "edit-delete", "document-print".
/// No name gives no icon, without a search through the theme and the themes that it inherits.
QIcon themeIcon(const QString& name);
QPushButton* button(const QString& caption, const QString& icon, Handler handler);
QAction* addAction(QMenu* menu, const QString& caption, Handler handler, const QString& icon = {});
/// The menu of the widget's right mouse button, made when first asked for.
QMenu* contextMenu(QWidget* widget);

template <class W>
W* named(const char* name, W* widget)
{
    widget->setObjectName(name);
    return widget;
}

template <class W>
W* hinted(const QString& hint, W* widget)
{
    widget->setToolTip(hint);
    return widget;
}

void setWidthInCharacters(QWidget* widget, int characters);

/// Just wide enough for that many characters.
template <class W>
W* sized(int characters, W* widget)
{
    setWidthInCharacters(widget, characters);
    return widget;
}
