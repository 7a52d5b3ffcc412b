/*
 * Implements the filters that report forms are made of, each able to prepare itself, check its
 * input and give an SQL condition. openFilters sets the starting dates and fills the lists,
 * checkFilters tests what was entered, and the where methods then turn the choices into text.
 * Those pieces start with "and" and are empty when nothing restricts the rows, so they can be
 * chained after any existing where clause. Key filters can depend on others: a change in the upper
 * one refills the lower one with the rows that still match.
 */
#include "reports/frame/filters.h"

namespace {

QStringList textsOf(const RadioFilter::Items& items)
{
    QStringList texts;
    for (const auto& [text, value] : items)
        texts << text;
    return texts;
}

} // namespace

void openFilters(QWidget* form)
{
    for (Filter* filter : descendants<Filter>(form))
        filter->open();
    if (const auto periods = descendants<PeriodFilter>(form); !periods.empty())
        periods.front()->start->setFocus();
}

void checkFilters(QWidget* form)
{
    // Disabled filters are skipped, so a value the user cannot reach does not block the report.
    for (const Filter* filter : descendants<Filter>(form))
        if (dynamic_cast<const QWidget*>(filter)->isEnabled())
            filter->check();
}

PeriodFilter::PeriodFilter(const QString& startCaption, const QString& endCaption, Preset preset)
    : start(date(startCaption)), end(date(endCaption)), preset(preset)
{
    Row{start, end}.fill(this, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

PeriodFilter* PeriodFilter::messages(const QString& forStart, const QString& forEnd, Refusal::Icon withIcon)
{
    badStart = forStart;
    badEnd = forEnd;
    icon = withIcon;
    return this;
}

PeriodFilter* PeriodFilter::optionalStart()
{
    startRequired = false;
    return this;
}

PeriodFilter* PeriodFilter::optionalEnd()
{
    endRequired = false;
    return this;
}

void PeriodFilter::open()
{
    if (preset == Preset::none)
        return;
    const QDate today = (preset == Preset::freshToday ? Geral.DataServidor() : Geral.dtServidor()).date();
    // On 10 February 2024, wholeMonth gives 1 to 29 February and monthToDate 1 to 10 February; the
    // other presets put today in both fields.
    start->setDate(preset == Preset::monthToDate || preset == Preset::wholeMonth ? firstOfMonth(today) : today);
    end->setDate(preset == Preset::wholeMonth ? lastOfMonth(today) : today);
}

void PeriodFilter::check() const
{
    require(Geral.ValidaData(start->text(), startRequired), badStart, start, icon);
    require(Geral.ValidaData(end->text(), endRequired), badEnd, end, icon);
}

Sql PeriodFilter::where(const char* column) const
{
    // The end is compared with the following day, so a last day of 31 January becomes "< 1
    // February" and keeps rows with any time on the 31st. A date that is not valid leaves its side
    // open.
    return Sql()
        .addIf(first().isValid(), "and ? >= ?", Sql(column), first())
        .addIf(last().isValid(), "and ? < ?", Sql(column), last().addDays(1));
}

QString PeriodFilter::caption(const QString& wording) const
{
    const auto shown = [](QDate day) { return day.isValid() ? formatDate(day) : "  /  /    "; };
    return wording.arg(shown(first()), shown(last()));
}

HoursFilter::HoursFilter(const QString& boxCaption, const QString& startCaption, const QString& endCaption)
    : box(flag(boxCaption)), start(hour(startCaption)), end(hour(endCaption))
{
    Row{box, start, end}.fill(this, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const auto followBox = [this] {
        start->setEnabled(isOn());
        end->setEnabled(isOn());
    };
    on(box, &QCheckBox::toggled, followBox);
    // The signal comes only when the box changes, so the first state has to be set by hand.
    followBox();
}

HoursFilter* HoursFilter::messages(const QString& forStart, const QString& forEnd)
{
    badStart = forStart;
    badEnd = forEnd;
    return this;
}

void HoursFilter::check() const
{
    if (!isOn())
        return;
    require(Geral.ValidaHora(start->text(), true), badStart, start);
    require(Geral.ValidaHora(end->text(), true), badEnd, end);
}

Sql HoursFilter::where(const char* column, const PeriodFilter* period) const
{
    if (!isOn())
        return period->where(column);
    // This is one unbroken span, not hours repeated daily: from the 1st at 18:00 to the 3rd at
    // 06:00 takes in the whole of the 2nd. The end moment itself is excluded.
    return Sql("and ? >= ? and ? < ?", Sql(column), dateAndTime(period->first(), start->time()), Sql(column),
               dateAndTime(period->last(), end->time()));
}

Sql HoursFilter::whereEachDay(const char* column) const
{
    if (!isOn())
        return {};
    const Sql fromStart("?::time >= ?::time", Sql(column), start->time());
    const Sql untilEnd("?::time <= ?::time", Sql(column), end->time());
    // From 08:00 to 18:00 both tests must hold. From 22:00 to 06:00 the range crosses midnight, so
    // either is enough. Equal times also take the "or" and match the whole day. Both limits are
    // included.
    return Sql(start->time() < end->time() ? "and ? and ?" : "and (? or ?)", fromStart, untilEnd);
}

Sql HoursFilter::whereWithinEachDay(const char* column) const
{
    if (!isOn())
        return {};
    // Unlike whereEachDay, this excludes the end and does not cross midnight: the start has to be
    // earlier than the end for any row to match.
    return Sql("and ?::time >= ?::time and ?::time < ?::time", Sql(column), start->time(), Sql(column), end->time());
}

QString HoursFilter::caption(const QString& wording) const
{
    return wording.arg(formatTime(start->time()), formatTime(end->time()));
}

void KeyFilter::narrowedBy(KeyFilter* upper, const char* column)
{
    // Only records the dependency, which is read at the next refill; follows also refills whenever
    // the upper filter changes.
    uppers.emplace_back(upper, column);
}

void KeyFilter::follows(KeyFilter* upper, const char* column)
{
    narrowedBy(upper, column);
    upper->changed.listen([this] { refill(); });
}

void KeyFilter::open()
{
    // A filter may be opened by one that depends on it before openFilters reaches it; the flag
    // keeps it from being filled twice. The upper filters open first because refill reads their
    // selection.
    if (filled)
        return;
    for (const auto& [upper, column] : uppers)
        upper->open();
    refill();
}

void KeyFilter::refill()
{
    filled = true;
    if (source.select.isEmpty()) {
        offer(Rows());
        return;
    }
    Sql query = source.select;
    // The conditions are appended to the source's select, which must therefore be able to take a
    // further "and", and the order by has to come last.
    for (const auto& [upper, column] : uppers)
        query.add(upper->where(column));
    offer(db.query(query.add("order by ?", source.order)));
}

Sql KeyFilter::where(const char* column) const
{
    const QList<int> chosen = keys();
    // Choosing nothing means no restriction, not an empty result.
    return Sql().addIf(!chosen.isEmpty(), "and ? = any(?)", Sql(column), chosen);
}

ComboFilter::ComboFilter(const QString& caption, QString catchAll, FilterList source)
    : KeyedCombo(caption, {}), KeyFilter(std::move(source)), catchAll(std::move(catchAll))
{
    setMinimumContentsLength(24);
    onChosen([this] { changed(); });
}

CheckFilter::CheckFilter(const QString& caption, FilterList source, const QString& markAllCaption)
    : CheckList(caption, markAllCaption), KeyFilter(std::move(source))
{
    onClicked([this] { changed(); });
}

CheckFilter* CheckFilter::tickedWhenFilled()
{
    ticked = true;
    return this;
}

void CheckFilter::offer(const Rows& rows)
{
    fill(rows);
    // The ticks are set after the rows exist, and again at each refill, so a list that follows
    // another returns to fully ticked when that one changes.
    if (ticked)
        checkAll(true);
}

RadioFilter::RadioFilter(const QString& caption, const Items& items, int columns)
    : RadioGroup(caption, {}, textsOf(items), columns)
{
    std::vector<Value> values;
    for (const auto& [text, value] : items)
        values.push_back(value);
    // Selects the item that stores Null, for which where adds no condition; if that leaves none
    // selected, the first item is taken.
    storing(values)->setValue(Null);
    if (index() < 0)
        setIndex(0);
}

Sql RadioFilter::where(const char* column) const
{
    return Sql().addIf(!value().isNull(), "and ? = ?", Sql(column), value());
}

PeriodFilter* periodFilter(const QString& startCaption, const QString& endCaption, Preset preset)
{
    return new PeriodFilter(startCaption, endCaption, preset);
}

HoursFilter* hoursFilter(const QString& boxCaption, const QString& startCaption, const QString& endCaption)
{
    return new HoursFilter(boxCaption, startCaption, endCaption);
}

ComboFilter* comboFilter(const QString& caption, const QString& catchAll, const FilterList& source)
{
    return new ComboFilter(caption, catchAll, source);
}

CheckFilter* checkFilter(const QString& caption, const FilterList& source, const QString& markAllCaption)
{
    return new CheckFilter(caption, source, markAllCaption);
}

RadioFilter* radioFilter(const QString& caption, const RadioFilter::Items& items, int columns)
{
    return new RadioFilter(caption, items, columns);
}
