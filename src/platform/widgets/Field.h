#pragma once

#include "platform/db/Database.h"
#include "platform/widgets/events.h"

/// A widget that edits one value. It is declared once, with its caption and its column; clearing, loading,
/// the parameters of a save and the description of a change all follow from that. A field without a column
/// is only cleared.
class Field {
public:
    virtual ~Field() = default;

    /// Raises a Refusal when what is typed is no value of its kind.
    virtual Value value() const = 0;
    /// Null puts the field in its blank state.
    virtual void setValue(const Value& value) = 0;
    /// What the user sees.
    virtual QString displayText() const = 0;
    virtual void load(const Record& record) { setValue(record[column]); }
    virtual void reset() { setValue(Null); }

    QWidget* widget() { return dynamic_cast<QWidget*>(this); }
    const QString& caption() const { return captionText; }
    virtual void setCaption(const QString& caption);
    /// Turns the caption red, or back.
    void markCaption(bool atFault);

    /// Puts a button to the right of the field. Call it before the field is laid out.
    QToolButton* addButton(const QString& hint, Handler handler, const QString& icon = "edit-find");
    const QList<QToolButton*>& buttons() const { return sideButtons; }

    /// The field with its caption above it and its buttons beside it, which hide and grey out with it.
    QWidget* captioned();

    QString column;
    /// False for a field that is loaded but not written.
    bool saved = true;

protected:
    Field(QString caption, QString column) : column(std::move(column)), captionText(std::move(caption)) {}

    /// Check boxes and groups show their captions themselves.
    virtual bool needsLabel() const { return true; }
    /// Refuses what is typed, in words that name the field.
    [[noreturn]] void refuseAs(const QString& what) const;

private:
    QString captionText;
    QLabel* label = nullptr;
    QList<QToolButton*> sideButtons;
};

std::vector<Field*> fieldsOf(const QWidget* parent);
void clearFields(const QWidget* parent);
void loadFields(const QWidget* parent, const Record& record);
/// "@column" for each field that is saved.
Params parametersOf(const QWidget* parent);

/// Loaded, but not written.
template <class F>
F* unsaved(F* field)
{
    field->saved = false;
    return field;
}

/// The field with a button beside it, typically one that opens a lookup.
template <class F>
F* withButton(F* field, const QString& hint, Handler handler, const QString& icon = "edit-find")
{
    field->addButton(hint, std::move(handler), icon);
    return field;
}
