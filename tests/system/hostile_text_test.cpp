/*
 * Types hostile text into the forms that the menu opens, to see that searches and saves withstand
 * it. One sweep runs a search after each text; the other opens a stored record for editing, saves
 * it with one field changed at a time, and compares what is read back. Both choose their texts by
 * the kind of field, and both work through the user object and the helpers of Sweep.
 */
#include "core/forms/ufrmCad_SP.h"
#include "system/Sweep.h"

namespace {

const QString nasty = R"('; drop table funOS; -- "100%_\ ação 😀 <b>$1?\)";
const QStringList texts = {nasty, "\\", "99999999999999999999", QString("Ç").repeated(1100)};
/// Empty, impossible, half typed, and the ends of the calendar.
const QStringList dates = {"", "31022024", "0101", "01011000", "31129999"};
/// More than a column holds, either way, and more places than the edit takes.
const QStringList numbers = {"9999999999999,99", "-9999999999999,99", "99999999999", "0,999999"};

QStringList hostileFor(const LineField& field)
{
    // Tested before the mask, so a number field gets numbers even if it has a mask; any other
    // masked field is taken for a date.
    if (dynamic_cast<const NumberField*>(&field))
        return numbers;
    return field.inputMask().isEmpty() ? texts : dates;
}

class HostileSearch : public Sweep {
    using Sweep::Sweep;

    void TestBody() override
    {
        withForm([this](TfrmSimples& form) {
            if (!dynamic_cast<TfrmCad_SP*>(&form))
                return onEachPage(form, [&] { tryEachField(form); });
            auto& options = user.find<KeyedCombo>(form, "cmbLocalizaPor");
            for (int option = 0; option < options.count(); ++option) {
                options.setCurrentIndex(option);
                tryEachField(form);
            }
        });
    }

    void tryEachField(QWidget& form)
    {
        // The fields are looked up afresh on each call, because the page or search option chosen
        // by the caller may show others.
        for (LineField* field : inView<LineField>(form)) {
            const QString before = field->text();
            for (const QString& text : hostileFor(*field)) {
                // A report over thousands of years is long, not wrong.
                if (!field->isVisible() || !field->isEnabled() || (isReport(form) && parsesAsDate(text)))
                    continue;
                type(*field, text);
                user.press(*field, Qt::Key_Return);
                run(form);
            }
            // Put back so that the next field is tried without this one's hostile text still
            // narrowing the search.
            field->setText(before);
        }
    }

    bool isReport(QWidget& form) { return user.canUse(form, "Visualizar"); }
    // Strict about the calendar: "31129999" is a date and is skipped on a report, while "", "0101"
    // and "31022024" are not and are still tried there.
    static bool parsesAsDate(const QString& digits) { return QDate::fromString(digits, "ddMMyyyy").isValid(); }
};

/// Each text and date of a stored record in turn: the save is refused, or the text reads back the same.
class HostileRecord : public Sweep {
    using Sweep::Sweep;

    void TestBody() override
    {
        answersYes = true;
        withForm([this](TfrmSimples& window) {
            auto* form = dynamic_cast<TfrmCad_SP*>(&window);
            if (!form || !alterSomeRecord(*form))
                return;
            // Gathered from all pages before the first save; save() later reveals each field
            // again.
            std::vector<Field*> fields;
            onEachPage(*form, [&] {
                std::ranges::copy(inView<TextEdit>(*form), std::back_inserter(fields));
                std::ranges::copy(inView<MemoEdit>(*form), std::back_inserter(fields));
                std::ranges::copy(inView<MaskedEdit>(*form), std::back_inserter(fields));
                std::ranges::copy(inView<NumberField>(*form), std::back_inserter(fields));
            });
            for (Field* field : fields)
                for (const QString& text : typedInto(*field))
                    save(*form, *field, text);
        });
    }

    static QStringList typedInto(const Field& field)
    {
        if (dynamic_cast<const NumberField*>(&field))
            return numbers;
        if (dynamic_cast<const MaskedEdit*>(&field))
            return {"", "31022024", "99999999"};
        return {nasty, texts.last()};
    }

    bool alterSomeRecord(TfrmCad_SP& form)
    {
        Grid& list = user.grid(form, "dbg");
        const Rows rows = list.rows();
        // Stops at the first row that opens for editing. An empty list, or one whose rows all
        // refuse, gives false and the caller leaves the form.
        for (int row = 0; row < rows.size() && !form.editando() && user.canUse(form, "Altera"); ++row) {
            list.setRows(rows);
            list.select(rows[row]);
            user.click(form, "Altera");
        }
        return form.editando();
    }

    void save(TfrmCad_SP& form, Field& field, const QString& text)
    {
        // The save before this one ended the editing, whether by Grava or by Cancela, so it is
        // begun again.
        if (!form.editando() && user.canUse(form, "Altera"))
            user.click(form, "Altera");
        reveal(field.widget());
        if (!field.widget()->isVisible() || !field.widget()->isEnabled())
            return;
        type(field, text);
        // Read before saving, so a text that the edit itself cuts short is compared as cut, not as
        // sent.
        const QString typed = shown(field);
        user.click(form, "Grava");
        // Still editing means that the save was refused, which is an accepted outcome; cancelling
        // drops the text before the next one.
        if (form.editando()) {
            user.click(form, "Cancela");
        } else if (field.saved && !field.column.isEmpty() && !dynamic_cast<MaskedEdit*>(&field)) {
            form.mostraDados();
            EXPECT_EQ(shown(field), typed) << trying;
        }
    }

    /// A text as it reads, a number as the value it stands for ("0999999" is 999999).
    static QString shown(const Field& field)
    {
        // Case and outer spaces do not count: " ação" and "AÇÃO" compare equal.
        if (!dynamic_cast<const NumberField*>(&field))
            return field.displayText().trimmed().toUpper();
        try {
            return field.value().text();
        } catch (const Refusal& refusal) {
            return messageOf(refusal);
        }
    }
};

const bool registered = sweepMenu<HostileSearch>("HostileSearch") && sweepMenu<HostileRecord>("HostileRecord");

} // namespace
