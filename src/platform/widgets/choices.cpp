#include "platform/widgets/choices.h"

#include "platform/widgets/layout.h"

CheckBox::CheckBox(const QString& caption, const QString& column) : QCheckBox(caption), Field(caption, column) {}

CheckBox* CheckBox::onClicked(Handler handler)
{
    on(this, &QCheckBox::clicked, std::move(handler));
    return this;
}

void CheckBox::setCaption(const QString& caption)
{
    Field::setCaption(caption);
    setText(caption);
}

KeyedCombo::KeyedCombo(const QString& caption, const QString& column) : Field(caption, column)
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);
    setMaxVisibleItems(20);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // While a record is only looked at, its choices must be as easy to read as its texts.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, colours.color(QPalette::Disabled, QPalette::Text));
    setPalette(colours);
}

KeyedCombo* KeyedCombo::fill(const Rows& newRows, const QString& firstItem)
{
    {
        const QSignalBlocker quiet(this);
        clear();
        rows = newRows;
        leadingItems = firstItem.isEmpty() ? 0 : 1;
        if (leadingItems > 0)
            addItem(firstItem, 0);
        for (int row = 0; row < rows.size(); ++row)
            addItem(rows.at(row, 1).text().trimmed(), rows.at(row, 0).integer());
        setCurrentIndex(-1);
    }
    setCurrentIndex(0);
    return this;
}

KeyedCombo* KeyedCombo::onChosen(Handler handler)
{
    on(this, &QComboBox::activated, std::move(handler));
    return this;
}

bool KeyedCombo::selectKey(int key)
{
    const int index = findData(key);
    setCurrentIndex(std::max(index, 0));
    return index >= 0;
}

void KeyedCombo::showPopup()
{
    view()->setMinimumWidth(std::min(view()->sizeHintForColumn(0) + 24, 700));
    QComboBox::showPopup();
}

/// Scrolling the page must not change the combo that happens to pass under the pointer.
void KeyedCombo::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

CheckList::CheckList(const QString& caption, const QString& markAllCaption) : Field(caption, {})
{
    Column{list, markAll}.fill(this, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusProxy(list);
    list->setUniformItemSizes(true);
    markAll->setText(markAllCaption);
    markAll->setHidden(markAllCaption.isEmpty());

    const auto notify = [this] {
        if (clicked)
            clicked();
    };
    on(list, &QListWidget::itemChanged, notify);
    on(markAll, &QCheckBox::clicked, [this, notify] {
        checkAll(markAll->isChecked());
        notify();
    });
}

CheckList* CheckList::fill(const Rows& rows)
{
    list->clear();
    markAll->setChecked(false);
    for (int row = 0; row < rows.size(); ++row) {
        auto* item = new QListWidgetItem(rows.at(row, 1).text().trimmed());
        item->setData(Qt::UserRole, rows.at(row, 0).integer());
        item->setCheckState(Qt::Unchecked);
        list->addItem(item);
    }
    return this;
}

CheckList* CheckList::onClicked(Handler handler)
{
    clicked = std::move(handler);
    return this;
}

QList<QListWidgetItem*> CheckList::checkedItems() const
{
    QList<QListWidgetItem*> items;
    for (int row = 0; row < count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked)
            items << list->item(row);
    return items;
}

QList<int> CheckList::checkedKeys() const
{
    QList<int> keys;
    for (const QListWidgetItem* item : checkedItems())
        keys << item->data(Qt::UserRole).toInt();
    return keys;
}

QStringList CheckList::checkedTexts() const
{
    QStringList texts;
    for (const QListWidgetItem* item : checkedItems())
        texts << item->text();
    return texts;
}

bool CheckList::allOrNone() const
{
    const qsizetype checked = checkedItems().size();
    return checked == 0 || checked == count();
}

void CheckList::setChecked(const QList<int>& keys)
{
    const QSignalBlocker quiet(list);
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* item = list->item(row);
        item->setCheckState(keys.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

void CheckList::checkAll(bool checked)
{
    const QSignalBlocker quiet(list);
    for (int row = 0; row < count(); ++row)
        list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    markAll->setChecked(checked);
}

RadioGroup::RadioGroup(const QString& caption, const QString& column, const QStringList& texts, int columns)
    : QGroupBox(caption), Field(caption, column)
{
    std::vector<QWidget*> buttons;
    for (const QString& text : texts) {
        auto* button = new QRadioButton(text);
        items.addButton(button, int(values.size()));
        values.emplace_back(int(values.size()));
        buttons.push_back(button);
    }
    Table(columns > 0 ? columns : int(texts.size()), buttons).fill(this, 4);
    setFocusProxy(buttons.front());
    setIndex(0);
}

RadioGroup* RadioGroup::storing(std::vector<Value> itemValues)
{
    values = std::move(itemValues);
    return this;
}

RadioGroup* RadioGroup::onChosen(Handler handler)
{
    on(&items, &QButtonGroup::idClicked, std::move(handler));
    return this;
}

void RadioGroup::setIndex(int chosen)
{
    if (QAbstractButton* button = item(chosen)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = items.checkedButton()) {
        items.setExclusive(false);
        checked->setChecked(false);
        items.setExclusive(true);
    }
}

void RadioGroup::setValue(const Value& value)
{
    setIndex(int(std::ranges::find(values, value) - values.begin()));
}

void RadioGroup::setCaption(const QString& caption)
{
    Field::setCaption(caption);
    setTitle(caption);
}

CheckBox* flag(const QString& caption, const QString& column)
{
    return new CheckBox(caption, column);
}

KeyedCombo* choice(const QString& caption, const QString& column, const Rows& rows, const QString& firstItem)
{
    return (new KeyedCombo(caption, column))->fill(rows, firstItem);
}

KeyedCombo* options(const QString& caption, const QString& column, const QStringList& texts)
{
    Rows rows(QStringList{"key", "text"});
    for (const QString& text : texts)
        rows.append({rows.size(), text});
    KeyedCombo* combo = choice(caption, column, rows);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return combo;
}

CheckList* checkList(const QString& caption, const QString& markAllCaption)
{
    return new CheckList(caption, markAllCaption);
}

RadioGroup* radio(const QString& caption, const QString& column, const QStringList& items, int columns)
{
    return new RadioGroup(caption, column, items, columns);
}
