/*
 * Lays out a report's table as strips in a flow, from an element that describes its columns,
 * groups and details. Constructing the table settles the columns, their alignment and their
 * widths; adding it then walks the groups recursively down to the rows and puts headings, rows and
 * totals into the flow in reading order. The strips are all built by one function that measures
 * the texts before it paints the background. Control over page breaks goes through the flow: marks
 * keep pieces together, and guards held in local variables repeat titles while they live.
 */
#include "platform/report/attributes.h"
#include "platform/report/blocks.h"

namespace printing {
namespace {

constexpr double sidePadding = 1.2 * mm;

struct Column {
    const Element* element;
    Expression field;
    Phrase text;
    Expression total;
    /// The key of the parent that the field belongs to.
    Expression once;
    const ValueFormat* format;
    TextStyle style;
    double left = 0;
    double width = 0;
};

/// How a kind of row looks.
struct Look {
    QColor fill;
    double padding = 0.75 * mm;
    std::optional<Stroke> ruleAbove;
    /// The fill reaches across the row that the table is a detail of.
    bool acrossParent = false;
};

// Gives the expression for a column's total. A plain function name is wrapped around the field:
// "sum" over "price" with once="order" becomes sum(price, order), and "count" without a field
// becomes count(1). Anything else in the attribute is an expression of its own.
Expression totalOf(const Element& column)
{
    static const QStringList functions{"sum", "count", "distinct", "avg", "min", "max"};
    if (!functions.contains(column.get("total")))
        return Expression(column, "total");
    // A summary's row is a group, and its field an aggregate of the group's rows: the sum of the groups' counts or
    // sums, or the greatest of their greatest, is that aggregate over all the rows.
    const QString total = column.get("total");
    static const QRegularExpression aggregate(R"(^\s*(count|sum|min|max)\s*\()");
    const QRegularExpressionMatch field = aggregate.match(column.get("field"));
    // Field "count(id)" with total "sum" gives count(id) again, now evaluated over all the rows of
    // the range instead of one group.
    if (field.hasMatch() && (total == field.captured(1) || (total == "sum" && field.captured(1) == "count")))
        return Expression(column.get("field"), column.place);
    const QString parent = column.has("once") ? ", " + column.get("once") : QString();
    return Expression(column.get("total") + '(' + column.get("field", "1") + parent + ')', column.place);
}

// The first value that is not null decides for the whole column. Without a field, or with nulls
// only, the answer is no.
bool holdsNumbers(const Column& column, const Scope& rows)
{
    for (int position = 0; column.field && position < rows.size(); ++position)
        if (const Value value = column.field(rows.at(position)); !value.isNull())
            return value.isNumber();
    return false;
}

/// The share of a width written "*" or "2*"; 0 for one in millimetres.
double shareOf(const Element& column)
{
    const QString width = column.get("width", "*");
    if (!width.endsWith('*'))
        return 0;
    // "*" counts as 1 and "2*" as 2; a missing width is the same as "*". What is not a number
    // converts to 0 and is refused along with zero and negative shares.
    const double share = width == "*" ? 1 : width.chopped(1).toDouble();
    if (share <= 0)
        column.reject("width");
    return share;
}

class Table {
public:
    Table(const Element& table, const Scope& rows, Flow& flow)
        : table(table),
          rows(rows),
          flow(flow),
          base{.size = table.number("size", 8)},
          groups(visibleChildren(table, rows, "group")),
          boldRows(table, "bold"),
          rowColor(table, "color")
    {
        for (const Element& element : visibleChildren(table, rows, "column")) {
            Column column{&element,
                          Expression(element, "field"),
                          Phrase(element, "text"),
                          totalOf(element),
                          Expression(element, "once"),
                          &formatOf(element),
                          base};
            // Set before styleOf, which takes this style as its starting point. The rows are
            // looked at only when the format does not already tell that the column is numeric.
            if (column.format->isNumeric || holdsNumbers(column, rows))
                column.style.align = Qt::AlignRight;
            column.style = styleOf(element, column.style);
            columns.push_back(std::move(column));
        }
        if (columns.empty())
            table.place.fail("a tabela não tem colunas.");
        shareWidth();
    }

    void add()
    {
        if (rows.size() == 0) {
            // A misspelt field must not wait for the first row to be noticed.
            dataRow(rows, {}, false);
            // An attribute that is present but empty asks for silence: neither title nor column
            // titles are printed. A missing one leads to the notice further down.
            if (table.has("empty") && table.get("empty").isEmpty())
                return;
        }
        // A short table, such as a summary, is read at one glance: it is not cut, so that no page holds only its last
        // rows and its total.
        const Flow::Mark start(flow, flow.pageHeight() / 3);
        addTitle(table, rows, flow);
        const Strip titles = table.flag("titles", true) ? titleRow() : Strip();
        flow.add(titles);
        flow.keepWithNext();
        // The returned object must stay alive for as long as the titles should come back on new
        // pages, here to the end of the function. Without the variable it would end at once.
        const auto repeating = flow.repeat(titles);
        if (rows.size() == 0)
            return addEmptyNotice(table, rows, flow);
        addLevel(0, rows);
        const QString label = Phrase(table, "totalLabel", groups.empty() ? "Total" : "Total geral")(rows);
        addTotals(table, label, rows, {palette::tint, 1.2 * mm, Stroke{palette::accent, 0.3 * mm}});
        // If the mark has lapsed, the table has outgrown a third of a page and may be cut.
        if (!start.lapsed())
            flow.keepTogether(start);
    }

private:
    /// Fixed widths shrink together when the paper is too narrow for them.
    void shareWidth()
    {
        double fixed = 0, shares = 0;
        for (Column& column : columns) {
            const double share = shareOf(*column.element);
            column.width = share > 0 ? 0 : lengthOf(*column.element, "width", 0);
            fixed += column.width;
            shares += share;
        }
        // The shares divide what the fixed widths leave: with 180 of room, 60 fixed and shares of
        // 1 and 2, one share is 40 and the columns get 40 and 80. A share never starts below 12
        // mm, so the sum can exceed the room; the scale then shrinks fixed and shared columns
        // alike. It stops at 1, so a table of narrow fixed columns is not stretched.
        const double perShare = shares > 0 ? std::max((flow.room() - fixed) / shares, 12 * mm) : 0;
        const double scale = std::min(1.0, flow.room() / (fixed + shares * perShare));
        for (Column& column : columns) {
            // The width still holds only the sum of the columns before this one, which is where
            // this one begins.
            column.left = flow.left + width;
            column.width = (column.width + shareOf(*column.element) * perShare) * scale;
            width += column.width;
        }
    }

    void addLevel(size_t level, const Scope& range)
    {
        // Past the last group the rows themselves are due. With two groups the path is addGroup
        // for level 0, addGroup for level 1, then addRows.
        if (level == groups.size())
            return addRows(range);
        for (const Scope& part : splitRows(groups[level], range))
            addGroup(level, part);
    }

    void addGroup(size_t level, const Scope& range)
    {
        const Element& group = groups[level];
        // The break comes only if rows were printed since the last one, so the first group opens
        // no new page. When an outer and an inner group both ask for one, the outer clears the
        // flag and the inner adds no blank page.
        if (group.flag("newPage") && std::exchange(hasRows, false))
            flow.breakPage();
        const QString label = Phrase(group, "label")(range);
        const size_t before = flow.count();
        {
            const Flow::Mark start(flow);
            if (!label.isEmpty()) {
                Strip heading = groupRow(level, label);
                heading.heading = label;
                heading.headingLevel = int(level) + 1;
                flow.add(std::move(heading));
            }
            addBlocks(group, range, flow);
            flow.keepTogether(start);
        }
        // Only when the group has put something in the flow. Otherwise this would tie the last
        // strip of the group before to the rows of this one.
        if (flow.count() > before)
            flow.keepWithNext();

        const auto repeating = flow.repeat(label.isEmpty() ? Strip() : groupRow(level, label + " (continuação)"));
        addLevel(level + 1, range);
        const QString usualLabel = label.isEmpty() ? "Subtotal" : "Total — " + label;
        // A totalLabel on the group wins even when it comes out empty, and addTotals then prints
        // no line.
        addTotals(group, group.has("totalLabel") ? Phrase(group, "totalLabel")(range) : usualLabel, range,
                  {{}, 1 * mm, Stroke{level == 0 ? palette::muted : palette::hairline}});
        for (const Element& after : visibleChildren(group, range, "after"))
            addBlocks(after, range, flow);
    }

    void addRows(const Scope& range)
    {
        const std::vector<Scope> parts = splitRows(table, range);
        bool striped = false;
        // A field that belongs to a parent is shown on the parent's first row only, however its rows are sorted, as
        // its total takes it once.
        std::vector<QSet<QString>> shown(columns.size());
        for (size_t index = 0; index < parts.size(); ++index) {
            const Scope* previous = index > 0 ? &parts[index - 1] : nullptr;
            // The rows of one parent share a stripe and a page.
            if (std::ranges::any_of(columns, [&](auto& column) { return repeats(column, parts[index], previous); }))
                flow.keepWithNext();
            else if (previous)
                striped = !striped;
            std::vector<bool> blank(columns.size());
            for (size_t at = 0; at < columns.size(); ++at)
                if (columns[at].once) {
                    const Value parent = columns[at].once(parts[index]);
                    blank[at] = shown[at].contains(parent.text());
                    shown[at].insert(parent.text());
                }
            const auto details = visibleChildren(table, parts[index], "detail");
            if (details.empty()) {
                flow.add(dataRow(parts[index], blank, striped));
                continue;
            }
            // A row's detail is a part of it: it keeps the row's stripe, and its page if one can hold them.
            const Flow::Mark start(flow);
            flow.add(dataRow(parts[index], blank, striped));
            {
                // While this lives, a table among the detail's blocks finds the parent's fill and
                // extent in the flow and paints its rows with them. The former value comes back at
                // the end of the block, even after an exception, so details can nest.
                const QScopedValueRollback<std::optional<Flow::Row>> detailOf(
                    flow.detailOf, Flow::Row{striped ? palette::stripe : QColor(), columns.front().left, width});
                for (const Element& detail : details)
                    addBlocks(detail, parts[index], flow);
            }
            flow.keepTogether(start);
        }
        hasRows = true;
    }

    static bool repeats(const Column& column, const Scope& row, const Scope* previous)
    {
        return column.once && previous && column.once(row) == column.once(*previous);
    }

    /// The label takes the first stretch of columns that have no total. An empty label asks for no line.
    void addTotals(const Element& owner, const QString& label, const Scope& range, const Look& look)
    {
        const auto hasTotal = [](const Column& column) { return bool(column.total); };
        if (label.isEmpty() || (!owner.has("totalLabel") && std::ranges::none_of(columns, hasTotal)))
            return;
        const auto labelStart = std::ranges::find_if_not(columns, hasTotal);
        const auto labelEnd = std::find_if(labelStart, columns.end(), hasTotal);
        std::vector<Cell> cells;
        for (auto column = columns.begin(); column != columns.end(); ++column) {
            if (column == labelStart) {
                cells.push_back(cellOver(*labelStart, *(labelEnd - 1), label, base));
                // The loop's own increment then lands on the first column after the label.
                column = labelEnd - 1;
            } else {
                // A count of amounts is not itself an amount, so it does not take the column's
                // format.
                const bool counts = QStringList{"count", "distinct"}.contains(column->element->get("total"));
                cells.push_back(
                    valueCell(*column, column->total(range), counts ? ValueFormat::named("integer") : *column->format));
            }
            cells.back().style.bold = true;
        }
        // Ties the total to the last row, so that it does not stand alone on a new page.
        flow.keepWithNext();
        flow.add(row(std::move(cells), look));
    }

    Strip titleRow() const
    {
        std::vector<Cell> cells;
        for (const Column& column : columns) {
            const TextStyle style{base.size - 0.5, true, false, Qt::white, column.style.align};
            cells.push_back(cellOver(column, column, Phrase(*column.element, "title")(rows), style));
        }
        return row(std::move(cells), {palette::accent, 1.3 * mm});
    }

    Strip groupRow(size_t level, const QString& label) const
    {
        const TextStyle style{base.size + (level == 0 ? 0.5 : 0), true, level > 1, palette::accent};
        Cell cell = cellOver(columns.front(), columns.back(), label, style);
        // Deeper groups are indented by 2 mm a level. The width gives up as much, which leaves the
        // right edge where it was.
        cell.left += double(level) * 2 * mm;
        cell.width -= double(level) * 2 * mm;
        return row({cell}, {level == 0 ? palette::tint : level == 1 ? palette::paleTint : QColor(), 1.1 * mm});
    }

    Strip dataRow(const Scope& at, const std::vector<bool>& blank, bool striped) const
    {
        const bool bold = boldRows.holds(at);
        const QColor color = rowColor ? QColor::fromString(rowColor(at).text()) : QColor();
        std::vector<Cell> cells;
        cells.reserve(columns.size());
        for (size_t index = 0; index < columns.size(); ++index) {
            const Column& column = columns[index];
            // A blank field wins over the rest, then the field, then the text. The blank list may
            // be shorter than the columns, as in the trial row of an empty table; what it lacks
            // counts as not blank.
            if (index < blank.size() && blank[index])
                cells.push_back(cellOver(column, column, {}, column.style));
            else if (column.field)
                cells.push_back(valueCell(column, column.field(at), *column.format));
            else
                cells.push_back(cellOver(column, column, column.text(at), column.style));
            cells.back().style.bold |= bold;
            if (color.isValid())
                cells.back().style.color = color;
        }
        // In a detail the parent's fill replaces the row's own stripe.
        if (flow.detailOf)
            return row(std::move(cells), {.fill = flow.detailOf->fill, .acrossParent = true});
        return row(std::move(cells), {striped ? palette::stripe : QColor()});
    }

    static Cell cellOver(const Column& first, const Column& last, const QString& text, const TextStyle& style)
    {
        // The span comes from the distance between the two addresses, so both must be elements of
        // the same list of columns, with the first not after the last. A column 30 mm wide leaves
        // 27.6 mm for its text.
        return {text, style, first.left + sidePadding, last.left + last.width - first.left - 2 * sidePadding,
                int(&last - &first) + 1};
    }

    static Cell valueCell(const Column& column, const Value& value, const ValueFormat& format)
    {
        Cell cell =
            cellOver(column, column, column.element->place.blame([&] { return format.text(value); }), column.style);
        cell.value = value;
        // The cell keeps only the address, so the format must outlive the strip.
        cell.format = &format;
        return cell;
    }

    Strip row(std::vector<Cell> cells, const Look& look) const
    {
        // The texts go into a drawing of their own because the fill needs the height of the
        // tallest cell. They are added last so that they lie on top of the fill and the rule.
        Drawing texts;
        double height = 0;
        for (const Cell& cell : cells)
            height = std::max(height, texts.write(cell.text, fitted(cell), {cell.left, look.padding}, cell.width));

        Strip strip;
        strip.height = height + 2 * look.padding;
        strip.breakable = true;
        if (look.acrossParent)
            strip.fill({flow.detailOf->left, 0, flow.detailOf->width, strip.height}, look.fill);
        else
            strip.fill({columns.front().left, 0, width, strip.height}, look.fill);
        if (look.ruleAbove)
            strip.rule({columns.front().left, 0}, width, *look.ruleAbove);
        strip.add(std::move(texts));
        strip.lines.push_back({std::move(cells), look.fill, true});
        return strip;
    }

    /// A figure or a word that is too wide gets smaller, because one broken over two lines would be misread.
    static TextStyle fitted(const Cell& cell)
    {
        TextStyle style = cell.style;
        const QString& text = cell.text.text;
        if (textWidth(text, style) <= cell.width)
            return style;
        const bool isFigure = cell.value.isNumber();
        const double smallest = isFigure ? 4 : style.size * 0.75;
        // A figure is tried as one piece and may shrink to 4. Other text is tried word by word,
        // may still wrap between words, and stops near three quarters of its size: 6 for a size of
        // 8. The size carries over from word to word, so the widest one decides.
        for (const QString& word : isFigure ? QStringList{text} : text.simplified().split(' '))
            while (style.size > smallest && textWidth(word, style) > cell.width)
                style.size -= 0.2;
        return style;
    }

    const Element& table;
    const Scope rows;
    Flow& flow;
    const TextStyle base;
    const std::vector<std::reference_wrapper<const Element>> groups;
    const Expression boldRows, rowColor;
    std::vector<Column> columns;
    double width = 0;
    /// Since the last page that a group started.
    bool hasRows = false;
};

} // namespace

void addTable(const Element& table, const Scope& scope, Flow& flow)
{
    const size_t before = flow.count();
    Table(table, selectRows(table, scope), flow).add();
    // Nothing printed, no gap; nor is there one inside a row's detail.
    if (flow.count() > before && !flow.detailOf)
        flow.gap(3 * mm);
}

} // namespace printing
