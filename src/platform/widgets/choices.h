#pragma once

// The fields that are chosen from. Each `onChosen` or `onClicked` hears only the user; Qt's own
// `...Changed` and `toggled` signals also fire for a change made by code.

#include "platform/widgets/Field.h"

class CheckBox : public QCheckBox, public Field {
public:
    CheckBox(const QString& caption, const QString& column);

    CheckBox* onClicked(Handler handler);

    Value value() const override { return isChecked(); }
    void setValue(const Value& value) override { setChecked(value.flag()); }
    QString displayText() const override { return isChecked() ? "Marcado" : "Desmarcado"; }
    void setCaption(const QString& caption) override;

private:
    bool needsLabel() const override { return false; }
};

/// A combo box whose items have keys. It is filled from rows: first column the key, second the text.
class KeyedCombo : public QComboBox, public Field {
public:
    KeyedCombo(const QString& caption, const QString& column);

    /// Replaces the items and selects the first. A `firstItem` goes before the rows, with key 0.
    KeyedCombo* fill(const Rows& rows, const QString& firstItem = {});
    KeyedCombo* onChosen(Handler handler);

    /// -1 when nothing is selected.
    int key() const { return currentIndex() < 0 ? -1 : currentData().toInt(); }
    /// Selects the first item, and gives false, when no item has the key.
    bool selectKey(int key);
    /// The selected row, with any further columns that it has.
    Record record() const { return rows[currentIndex() - leadingItems]; }

    /// The key; null for the `firstItem`.
    Value value() const override { return currentIndex() < leadingItems ? Null : Value(key()); }
    void setValue(const Value& value) override { selectKey(value.integer()); }
    QString displayText() const override { return currentText(); }

private:
    void showPopup() override;
    void wheelEvent(QWheelEvent* event) override;

    Rows rows;
    int leadingItems = 0;
};

/// Items to tick, filled like a KeyedCombo, with an optional box under them that ticks all or none.
class CheckList : public QWidget, public Field {
public:
    CheckList(const QString& caption, const QString& markAllCaption);

    /// Replaces the items, all unticked.
    CheckList* fill(const Rows& rows);
    /// After the user has ticked or unticked an item, or all.
    CheckList* onClicked(Handler handler);

    int count() const { return list->count(); }
    QList<int> checkedKeys() const;
    QStringList checkedTexts() const;
    bool allOrNone() const;
    void setChecked(const QList<int>& keys);
    void checkAll(bool checked);

    Value value() const override { return displayText(); }
    void setValue(const Value&) override { checkAll(false); }
    QString displayText() const override { return checkedTexts().join(", "); }
    QSize sizeHint() const override { return {240, 140}; }

    QListWidget* const list = new QListWidget;
    QCheckBox* const markAll = new QCheckBox;

private:
    QList<QListWidgetItem*> checkedItems() const;

    Handler clicked;
};

/// Its value is the index of the chosen item, unless `storing` gives the items other values.
class RadioGroup : public QGroupBox, public Field {
public:
    /// `columns` 0 puts all items on one line.
    RadioGroup(const QString& caption, const QString& column, const QStringList& items, int columns);

    RadioGroup* storing(std::vector<Value> itemValues);
    RadioGroup* onChosen(Handler handler);

    /// -1 when none is chosen.
    int index() const { return items.checkedId(); }
    void setIndex(int index);
    QAbstractButton* item(int index) const { return items.button(index); }

    Value value() const override { return index() < 0 ? Null : values.at(index()); }
    /// A value that no item has leaves none chosen.
    void setValue(const Value& value) override;
    void reset() override { setIndex(0); }
    QString displayText() const override { return index() < 0 ? "" : item(index())->text(); }
    void setCaption(const QString& caption) override;

private:
    bool needsLabel() const override { return false; }

    QButtonGroup items;
    std::vector<Value> values;
};

CheckBox* flag(const QString& caption, const QString& column = {});
KeyedCombo* choice(const QString& caption, const QString& column = {}, const Rows& rows = {},
                   const QString& firstItem = {});
/// A combo box of fixed texts, keyed 0, 1, 2...
KeyedCombo* options(const QString& caption, const QString& column, const QStringList& texts);
CheckList* checkList(const QString& caption, const QString& markAllCaption = {});
RadioGroup* radio(const QString& caption, const QString& column, const QStringList& items, int columns = 0);
