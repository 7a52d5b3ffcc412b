#pragma once

// The filters of a report form. Each `where` gives a line that starts with "and", or nothing when the filter
// lets every row through.

#include "core/uGeral.h"
#include "platform/values/Signal.h"
#include "platform/widgets/widgets.h"

class Filter {
public:
    virtual ~Filter() = default;

    /// Takes its first values, when the form appears.
    virtual void open() {}
    /// Raises a Refusal when what is typed cannot be used.
    virtual void check() const {}
};

/// Opens the filters of a form, and puts the focus on its first date.
void openFilters(QWidget* form);
/// Checks those that are enabled, in the order of the layout.
void checkFilters(QWidget* form);

/// The dates that a period starts with. All but `freshToday` are told without asking the server.
enum class Preset { today, monthToDate, wholeMonth, freshToday, none };

class PeriodFilter : public QWidget, public Filter {
public:
    PeriodFilter(const QString& startCaption, const QString& endCaption, Preset preset);

    /// In place of "Data inicial inválida." and "Data final inválida.".
    PeriodFilter* messages(const QString& badStart, const QString& badEnd, Refusal::Icon icon = Refusal::error);
    /// A date that may be left empty bounds nothing then.
    PeriodFilter* optionalStart();
    PeriodFilter* optionalEnd();

    QDate first() const { return start->date(); }
    QDate last() const { return end->date(); }
    /// Both days whole.
    Sql where(const char* column) const;
    QString caption(const QString& wording = "Período: de %1 a %2") const;

    void open() override;
    void check() const override;

    DateEdit* const start;
    DateEdit* const end;

private:
    Preset preset;
    QString badStart = "Data inicial inválida.", badEnd = "Data final inválida.";
    Refusal::Icon icon = Refusal::error;
    bool startRequired = true, endRequired = true;
};

/// Two hours, and the box that puts them to use.
class HoursFilter : public QWidget, public Filter {
public:
    HoursFilter(const QString& boxCaption, const QString& startCaption, const QString& endCaption);

    /// In place of "A hora inicial Digitada é inválida!" and "A hora Final Digitada é inválida!".
    HoursFilter* messages(const QString& badStart, const QString& badEnd);

    bool isOn() const { return box->isChecked(); }
    /// The period, from the start hour of its first day until, but not including, the end hour of its last.
    /// With the box unticked, its whole days.
    Sql where(const char* column, const PeriodFilter* period) const;
    /// The same hours on every day, both included. When the end is not after the start they span midnight.
    Sql whereEachDay(const char* column) const;
    /// The same hours on every day, from the start until, but not including, the end. They never span midnight,
    /// so an end that is not after the start lets nothing through.
    Sql whereWithinEachDay(const char* column) const;
    QString caption(const QString& wording) const;

    void check() const override;

    CheckBox* const box;
    HourEdit* const start;
    HourEdit* const end;

private:
    QString badStart = "A hora inicial Digitada é inválida!", badEnd = "A hora Final Digitada é inválida!";
};

/// The query that fills a list: first column the key, second the text. `select` ends in its where clause.
struct FilterList {
    Sql select;
    Sql order = Sql("2, 1");

    template <class... Condition>
    [[nodiscard]] FilterList only(const Condition&... condition) const
    {
        return {Sql(select).add("and (?)", Sql(condition...)), order};
    }
    [[nodiscard]] FilterList orderedBy(const char* columns) const { return {select, Sql(columns)}; }
};

/// A filter that chooses among the rows of a query, which the filters above it in a cascade may narrow.
class KeyFilter : public Filter {
public:
    /// The list holds only the rows whose `column` is among those chosen above, as of its last refill.
    void narrowedBy(KeyFilter* upper, const char* column);
    /// The same, and the user's choice above refills it. Lists are refilled in the order of these calls.
    void follows(KeyFilter* upper, const char* column);
    /// Reads the list again, and drops what was chosen. A source without a query offers nothing, and costs no
    /// statement.
    void refill();

    /// None, when the filter lets everything through.
    virtual QList<int> keys() const = 0;
    Sql where(const char* column) const;

    void open() override;

    /// The user has changed the choice.
    Signal<> changed;
    FilterList source;

protected:
    explicit KeyFilter(FilterList source) : source(std::move(source)) {}

private:
    virtual void offer(const Rows& rows) = 0;

    std::vector<std::pair<KeyFilter*, const char*>> uppers;
    bool filled = false;
};

/// Its caption in a report is `currentText()`.
class ComboFilter : public KeyedCombo, public KeyFilter {
public:
    ComboFilter(const QString& caption, QString catchAll, FilterList source);

    QList<int> keys() const override { return value().isNull() ? QList<int>() : QList{key()}; }

protected:
    void offer(const Rows& rows) override { fill(rows, catchAll); }

private:
    QString catchAll;
};

/// Nothing ticked lets everything through. Everything ticked still leaves out the rows with none of its keys.
class CheckFilter : public CheckList, public KeyFilter {
public:
    CheckFilter(const QString& caption, FilterList source, const QString& markAllCaption);

    QList<int> keys() const override { return checkedKeys(); }
    /// The ticked texts; the catch-all when all or none are ticked.
    QString textOr(const QString& catchAll) const { return allOrNone() ? catchAll : displayText(); }
    /// Every item comes ticked, at first and after each refill.
    CheckFilter* tickedWhenFilled();

private:
    void offer(const Rows& rows) override;

    bool ticked = false;
};

/// Each item stands for a value of a column. The catch-all, which is chosen at first, has Null.
/// Its caption in a report is `displayText()`.
class RadioFilter : public RadioGroup {
public:
    using Items = std::vector<std::pair<QString, Value>>;

    RadioFilter(const QString& caption, const Items& items, int columns);

    Sql where(const char* column) const;
};

PeriodFilter* periodFilter(const QString& startCaption, const QString& endCaption, Preset preset = Preset::today);
HoursFilter* hoursFilter(const QString& boxCaption, const QString& startCaption, const QString& endCaption);
ComboFilter* comboFilter(const QString& caption, const QString& catchAll, const FilterList& source);
CheckFilter* checkFilter(const QString& caption, const FilterList& source, const QString& markAllCaption = {});
RadioFilter* radioFilter(const QString& caption, const RadioFilter::Items& items, int columns = 0);
