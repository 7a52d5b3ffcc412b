#include "platform/widgets/edits.h"

#include "platform/values/dates.h"
#include "platform/widgets/layout.h"

namespace {

/// Rewrites what is typed or pasted, and then lets through only what matches the pattern.
class Filter : public QValidator {
public:
    Filter(QLineEdit* edit, const QString& pattern, std::function<QString(QString)> rewrite = {},
           std::function<bool()> untouched = {})
        : QValidator(edit),
          pattern(QRegularExpression::anchoredPattern(pattern)),
          rewrite(std::move(rewrite)),
          untouched(std::move(untouched))
    {
        edit->setValidator(this);
    }

private:
    State validate(QString& text, int&) const override
    {
        if (untouched && untouched())
            return Acceptable;
        if (rewrite)
            text = rewrite(text);
        return pattern.match(text).hasMatch() ? Acceptable : Invalid;
    }

    QRegularExpression pattern;
    std::function<QString(QString)> rewrite;
    /// True while code sets a text that is not typed, which is taken as it is.
    std::function<bool()> untouched;
};

/// A typed point groups thousands, as in "1.234,56", and goes once the comma is there. The numeric keypad's point is
/// the decimal comma (see TFloatEdt::keyPressEvent). What code shows keeps its thousands.
QString withDecimalComma(QString text)
{
    return text.contains(',') ? text.remove('.') : text;
}

void selectAllOnFocus(QLineEdit* edit)
{
    onEvent(edit, QEvent::FocusIn, [edit] {
        later(edit, [edit, before = edit->text()] {
            if (edit->hasFocus() && edit->text() == before)
                edit->selectAll();
        });
    });
}

} // namespace

void LineField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) {
        QPalette colours = palette();
        const QPalette standard = QApplication::palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, QPalette::Base,
                             standard.color(isReadOnly() ? QPalette::Disabled : group, QPalette::Base));
        setPalette(colours);
    }
    QLineEdit::changeEvent(event);
}

void LineField::put(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

TextEdit::TextEdit(const QString& caption, const QString& column, int maxLength) : LineField(caption, column)
{
    if (maxLength > 0)
        setMaxLength(maxLength);
    if (maxLength > 0 && maxLength <= 20)
        setWidthInCharacters(this, maxLength + 2);
    else
        setMinimumWidth(120);
}

TextEdit* TextEdit::upperCase()
{
    upper = true;
    new Filter(this, "(?s).*", [](const QString& typed) { return typed.toUpper(); });
    return this;
}

TextEdit* TextEdit::digitsOnly()
{
    new Filter(this, R"(\d*)");
    return this;
}

TextEdit* TextEdit::accepting(const QString& pattern)
{
    if (upper)
        new Filter(this, pattern, [](const QString& typed) { return typed.toUpper(); });
    else
        new Filter(this, pattern);
    return this;
}

TextEdit* TextEdit::shownTrimmed()
{
    trimsOnLoad = true;
    return this;
}

TextEdit* TextEdit::nullWhenBlank()
{
    blankIsNull = true;
    return this;
}

Value TextEdit::value() const
{
    if (!blankIsNull)
        return text();
    return isBlank() ? Null : Value(text().trimmed());
}

void TextEdit::setValue(const Value& value)
{
    const QString stored = trimsOnLoad ? value.text().trimmed() : value.text();
    put(upper ? stored.toUpper() : stored);
}

MemoEdit::MemoEdit(const QString& caption, const QString& column, int maxLength, int lines)
    : Field(caption, column), lines(lines)
{
    setTabChangesFocus(true);
    if (maxLength > 0)
        on(this, &QPlainTextEdit::textChanged, [this, maxLength] {
            // What is too much is taken off what was just typed or pasted, not off the end.
            const int excess = document()->characterCount() - 1 - maxLength;
            if (excess > 0 && !loading && textCursor().position() >= excess) {
                QTextCursor cursor = textCursor();
                cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
        });
}

void MemoEdit::setValue(const Value& value)
{
    const QScopedValueRollback whole(loading, true);
    setPlainText(value.text());
}

QSize MemoEdit::sizeHint() const
{
    return {360, fontMetrics().lineSpacing() * lines + 14};
}

TIntegerEdt::TIntegerEdt(const QString& caption, const QString& column) : NumberField(caption, column)
{
    new Filter(this, R"(-?\d{0,9})");
    setAlignment(Qt::AlignRight);
    setWidthInCharacters(this, 9);
    selectAllOnFocus(this);
    setValor(0);
}

TIntegerEdt* TIntegerEdt::limitedAs(const QString& column)
{
    limitColumn = column;
    return this;
}

Value TIntegerEdt::value() const
{
    checked(Valor());
    return Valor();
}

TFloatEdt::TFloatEdt(const QString& caption, const QString& column, int decimals)
    : NumberField(caption, column), decimals(decimals)
{
    new Filter(this, QString(R"(-?[\d.]{0,13}(,\d{0,%1})?)").arg(decimals), withDecimalComma,
               [this] { return showing; });
    setAlignment(Qt::AlignRight);
    setWidthInCharacters(this, 13);
    selectAllOnFocus(this);
    // A number is shown with its thousands, as the lists show it ("8.366,00"), and typed without them. This runs
    // before the selection of the whole text on focus, which is installed earlier.
    onEvent(this, QEvent::FocusIn, [this] {
        if (!isModified() && text() == formatNumber(exact, this->decimals, true))
            display(formatNumber(exact, this->decimals));
    });
    setValor(0);
}

TFloatEdt* TFloatEdt::limitedAs(const QString& column)
{
    limitColumn = column;
    return this;
}

Decimal TFloatEdt::Valor() const
{
    const bool asSet = text() == formatNumber(exact, decimals) || text() == formatNumber(exact, decimals, true);
    if (asSet && !isModified())
        return exact;
    // "1.234" groups thousands; a single point that cannot, as in "12.5", was meant as the decimal comma.
    std::optional<Decimal> typed = parseNumber(text());
    if (!typed && text().count('.') == 1)
        typed = parseNumber(QString(text()).replace('.', ','));
    return typed ? typed->rounded(decimals, Rounding::truncate) : Decimal();
}

void TFloatEdt::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::KeypadModifier && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers() & ~Qt::KeypadModifier, ",");
        LineField::keyPressEvent(&comma);
        return;
    }
    LineField::keyPressEvent(event);
}

void TFloatEdt::setValor(Decimal number)
{
    exact = number;
    setModified(false);
    display(formatNumber(number, decimals, !hasFocus()));
}

void TFloatEdt::display(const QString& text)
{
    const QScopedValueRollback byCode(showing, true);
    setText(text);
}

void TFloatEdt::focusOutEvent(QFocusEvent* event)
{
    LineField::focusOutEvent(event);
    setValor(Valor());
}

MaskedEdit::MaskedEdit(const QString& caption, const QString& column, const QString& mask) : LineField(caption, column)
{
    setInputMask(mask + ";_");
    setWidthInCharacters(this, int(mask.size()));
    // An empty edit shows no bare mask ("__/__/____") while a record is browsed: the mask appears with the focus.
    const auto showMask = [this] { setEchoMode(isBlank() && !hasFocus() ? NoEcho : Normal); };
    on(this, &QLineEdit::textChanged, showMask);
    onEvent(this, QEvent::FocusIn, showMask);
    onEvent(this, QEvent::FocusOut, showMask);
    showMask();
}

Value MaskedEdit::value() const
{
    return isBlank() ? Null : Value(digits());
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* event)
{
    LineField::mouseReleaseEvent(event);
    if (isBlank())
        setCursorPosition(0);
}

Value PostalCodeEdit::value() const
{
    if (!isBlank() && !isComplete())
        refuseAs("CEP incompleto");
    return isBlank() ? Null : Value(text());
}

Value HourEdit::value() const
{
    if (!isBlank() && !time().isValid())
        refuseAs("Hora inválida");
    return time();
}

DateEdit* DateEdit::withHour(HourEdit* edit)
{
    hourEdit = edit;
    return this;
}

QDateTime DateEdit::dateTime() const
{
    return dateAndTime(date(), hourEdit ? hourEdit->time() : QTime());
}

Value DateEdit::value() const
{
    if (!isBlank() && !date().isValid())
        refuseAs("Data inválida");
    return hourEdit ? Value(dateAndTime(date(), hourEdit->value().time())) : Value(date());
}

void DateEdit::setValue(const Value& value)
{
    setDate(value.date());
    if (hourEdit)
        hourEdit->setValue(value);
}

Value MonthEdit::value() const
{
    if (!isBlank() && !date().isValid())
        refuseAs("Mês inválido");
    return date();
}

LookupEdit::LookupEdit(const QString& caption, const QString& keyColumn, QString nameColumn, Handler search)
    : LineField(caption, keyColumn), nameColumn(std::move(nameColumn))
{
    setReadOnly(true);
    setPalette({});
    setMinimumWidth(160);
    addButton("Pesquisar...", std::move(search));
    onEvent(this, QEvent::FocusIn, [this] { setPlaceholderText("Pressione Enter para pesquisar..."); });
    onEvent(this, QEvent::FocusOut, [this] { setPlaceholderText(""); });
}

LookupEdit* LookupEdit::optional()
{
    onKey(this, Qt::Key_Delete, [this] { reset(); });
    return this;
}

void LookupEdit::set(int key, const QString& name)
{
    heldKey = key;
    put(name.trimmed());
}

DisplayField::DisplayField(const QString& caption, const QString& column, Format format)
    : LineField(caption, column), format(format)
{
    saved = false;
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    if (format == Format::money)
        setAlignment(Qt::AlignRight);
    if (format != Format::plain)
        setWidthInCharacters(this, usualLength(format));
}

DisplayField* DisplayField::inReais()
{
    reais = true;
    setWidthInCharacters(this, usualLength(format) + 3);
    setValue(Decimal());
    return this;
}

void DisplayField::setValue(const Value& value)
{
    held = value;
    put(reais && !value.isNull() ? formatReais(value.decimal()) : formatValue(value, format).trimmed());
}

TextEdit* text(const QString& caption, const QString& column, int maxLength)
{
    return new TextEdit(caption, column, maxLength);
}

MemoEdit* memo(const QString& caption, const QString& column, int maxLength, int lines)
{
    return new MemoEdit(caption, column, maxLength, lines);
}

TIntegerEdt* integer(const QString& caption, const QString& column)
{
    return new TIntegerEdt(caption, column);
}

TFloatEdt* money(const QString& caption, const QString& column)
{
    return new TFloatEdt(caption, column, 2);
}

TFloatEdt* number(const QString& caption, const QString& column, int decimals)
{
    return new TFloatEdt(caption, column, decimals);
}

DateEdit* date(const QString& caption, const QString& column)
{
    return new DateEdit(caption, column);
}

HourEdit* hour(const QString& caption, const QString& column)
{
    return new HourEdit(caption, column);
}

MonthEdit* month(const QString& caption, const QString& column)
{
    return new MonthEdit(caption, column);
}

MaskedEdit* cpf(const QString& caption, const QString& column)
{
    return new MaskedEdit(caption, column, "999.999.999-99");
}

MaskedEdit* cnpj(const QString& caption, const QString& column)
{
    return new MaskedEdit(caption, column, "99.999.999/9999-99");
}

PostalCodeEdit* postalCode(const QString& caption, const QString& column)
{
    return new PostalCodeEdit(caption, column);
}

MaskedEdit* masked(const QString& caption, const QString& column, const QString& mask)
{
    return new MaskedEdit(caption, column, mask);
}

LookupEdit* lookup(const QString& caption, const QString& keyColumn, const QString& nameColumn, Handler search)
{
    return new LookupEdit(caption, keyColumn, nameColumn, std::move(search));
}

DisplayField* shown(const QString& caption, const QString& column, Format format)
{
    return new DisplayField(caption, column, format);
}
