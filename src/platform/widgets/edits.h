#pragma once

// The fields that are typed in. Each has a maker of the form kind(caption, column); the column is optional.

#include "platform/values/formats.h"
#include "platform/widgets/Field.h"

class LineField : public QLineEdit, public Field {
public:
    QString displayText() const override { return text(); }
    /// Nothing but blanks, or the bare mask.
    virtual bool isBlank() const { return text().trimmed().isEmpty(); }

protected:
    LineField(const QString& caption, const QString& column) : Field(caption, column) {}
    void changeEvent(QEvent* event) override;
    /// Sets the text with its beginning in view.
    void put(const QString& text);
};

/// Text is stored as typed and shown as stored, unless told otherwise.
class TextEdit : public LineField {
public:
    /// A `maxLength` of 0 is no limit.
    TextEdit(const QString& caption, const QString& column, int maxLength);

    TextEdit* upperCase();
    TextEdit* digitsOnly();
    /// Takes only texts that match the pattern, which must also match each text typed on the way; upper case
    /// when `upperCase` was called first.
    TextEdit* accepting(const QString& pattern);
    /// Loaded without its surrounding blanks.
    TextEdit* shownTrimmed();
    /// Stored without its surrounding blanks, and as null when nothing is left.
    TextEdit* nullWhenBlank();

    Value value() const override;
    void setValue(const Value& value) override;

private:
    bool upper = false, trimsOnLoad = false, blankIsNull = false;
};

class MemoEdit : public QPlainTextEdit, public Field {
public:
    MemoEdit(const QString& caption, const QString& column, int maxLength, int lines);

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setValue(text); }
    bool isBlank() const { return text().trimmed().isEmpty(); }

    Value value() const override { return text(); }
    void setValue(const Value& value) override;
    QString displayText() const override { return text(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {120, std::min(sizeHint().height(), 56)}; }

private:
    int lines;
    bool loading = false;
};

/// Number edits learn from this database how much each number column holds ("vlServico numeric(14,2)"), so that they
/// can refuse what their column cannot take before anything is written. The catalogue is read once, when a number is
/// first checked; where tables give one name different sizes, the smallest holds.
void numberColumnsFrom(Database& db);
/// Reads the catalogue now.
void readNumberColumns(Database& db);

/// A number that goes to a column. Its value is refused, in words that name the field, when the column cannot hold it.
class NumberField : public LineField {
public:
    /// Refuses, in words that name the field, a number that its column cannot hold; for a dialog whose caller writes
    /// what it reads.
    void requireFits() const { value(); }

protected:
    NumberField(const QString& caption, const QString& column) : LineField(caption, column), limitColumn(column) {}

    /// The number, as the database would store it, when its column can hold it.
    Decimal checked(Decimal number) const;

    /// The column whose size limits the value: the field's own, or the one its value goes to.
    QString limitColumn;
};

/// Blank reads as 0.
class TIntegerEdt : public NumberField {
public:
    TIntegerEdt(const QString& caption, const QString& column);

    /// For an edit bound to no column: takes at most what this column holds.
    TIntegerEdt* limitedAs(const QString& column);

    int Valor() const { return text().toInt(); }
    void setValor(int number) { setText(QString::number(number)); }

    Value value() const override;
    void setValue(const Value& value) override { setValor(value.integer()); }
};

/// Blank reads as 0. A value set by code keeps all its places until the user types over it. It is shown with its
/// thousands, as a list shows it ("5.400,00"), and typed without them.
class TFloatEdt : public NumberField {
public:
    TFloatEdt(const QString& caption, const QString& column, int decimals);

    /// For an edit bound to no column, such as a dialog's: takes at most what this column holds.
    TFloatEdt* limitedAs(const QString& column);

    Decimal Valor() const;
    void setValor(Decimal number);

    Value value() const override { return checked(Valor()); }
    void setValue(const Value& value) override { setValor(value.decimal()); }

private:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Sets a text that code wrote, which the rewriting of what is typed leaves alone.
    void display(const QString& text);

    int decimals;
    Decimal exact;
    bool showing = false;
};

/// Digits in a mask such as "99999-999". Its value is the digits alone, or null.
class MaskedEdit : public LineField {
public:
    MaskedEdit(const QString& caption, const QString& column, const QString& mask);

    QString digits() const { return digitsOf(text()); }
    bool isBlank() const override { return digits().isEmpty(); }
    bool isComplete() const { return digits().size() == inputMask().count('9'); }

    Value value() const override;
    void setValue(const Value& value) override { put(digitsOf(value.text())); }

private:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// "00000-000", stored with its hyphen.
class PostalCodeEdit : public MaskedEdit {
public:
    PostalCodeEdit(const QString& caption, const QString& column) : MaskedEdit(caption, column, "99999-999") {}
    Value value() const override;
};

class HourEdit : public MaskedEdit {
public:
    HourEdit(const QString& caption, const QString& column) : MaskedEdit(caption, column, "99:99") {}

    /// Invalid when blank or wrong.
    QTime time() const { return parseTime(text()); }
    void setTime(QTime time) { put(formatTime(time)); }

    Value value() const override;
    void setValue(const Value& value) override { setTime(value.time()); }
};

class DateEdit : public MaskedEdit {
public:
    DateEdit(const QString& caption, const QString& column) : MaskedEdit(caption, column, "99/99/9999") {}

    /// Makes the hour edit hold the time of this field's column.
    DateEdit* withHour(HourEdit* edit);

    /// Invalid when blank or wrong.
    QDate date() const { return parseDate(text()); }
    QDateTime dateTime() const;
    void setDate(QDate date) { put(formatDate(date)); }

    Value value() const override;
    void setValue(const Value& value) override;

private:
    HourEdit* hourEdit = nullptr;
};

/// "12/2025". Its value is the first day of the month.
class MonthEdit : public MaskedEdit {
public:
    MonthEdit(const QString& caption, const QString& column) : MaskedEdit(caption, column, "99/9999") {}

    QDate date() const { return parseDate("01/" + text()); }
    void setDate(QDate date) { put(formatMonth(date)); }

    Value value() const override;
    void setValue(const Value& value) override { setDate(value.date()); }
};

/// Holds a key and shows a name. Its button, or Enter, runs the search that sets both.
class LookupEdit : public LineField {
public:
    LookupEdit(const QString& caption, const QString& keyColumn, QString nameColumn, Handler search);

    /// Lets the Delete key empty the field.
    LookupEdit* optional();

    int key() const { return heldKey; }
    void set(int key, const QString& name);

    Value value() const override { return heldKey > 0 ? Value(heldKey) : Null; }
    void setValue(const Value& key) override { set(key.integer(), ""); }
    void load(const Record& record) override { set(record.integer(column), record.text(nameColumn)); }

private:
    QString nameColumn;
    int heldKey = 0;
};

/// Shows a column and cannot be edited.
class DisplayField : public LineField {
public:
    DisplayField(const QString& caption, const QString& column, Format format);

    /// Money shown as "R$ 1.234,56", from "R$ 0,00" at first.
    DisplayField* inReais();

    Value value() const override { return held; }
    void setValue(const Value& value) override;

private:
    Format format;
    Value held;
    bool reais = false;
};

TextEdit* text(const QString& caption, const QString& column = {}, int maxLength = 0);
MemoEdit* memo(const QString& caption, const QString& column = {}, int maxLength = 0, int lines = 4);
TIntegerEdt* integer(const QString& caption, const QString& column = {});
TFloatEdt* money(const QString& caption, const QString& column = {});
TFloatEdt* number(const QString& caption, const QString& column, int decimals);
DateEdit* date(const QString& caption, const QString& column = {});
HourEdit* hour(const QString& caption, const QString& column = {});
MonthEdit* month(const QString& caption, const QString& column = {});
MaskedEdit* cpf(const QString& caption, const QString& column = {});
MaskedEdit* cnpj(const QString& caption, const QString& column = {});
PostalCodeEdit* postalCode(const QString& caption, const QString& column = {});
MaskedEdit* masked(const QString& caption, const QString& column, const QString& mask);
LookupEdit* lookup(const QString& caption, const QString& keyColumn, const QString& nameColumn, Handler search);
DisplayField* shown(const QString& caption, const QString& column = {}, Format format = Format::plain);
