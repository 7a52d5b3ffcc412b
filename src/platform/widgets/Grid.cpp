/*
 * Shows rows in a table that can be sorted, ticked and styled. The model keeps the rows as they
 * came and a separate order of lines, so sorting moves no row and ticks stay with their rows. New
 * rows or columns pass through Model::replace(), which drops order, ticks and selection; its
 * callers gather beforehand what they want to restore. load() shows the first rows at once and
 * fetches the full result in the background, which takeRest() then puts in their place. Column
 * widths are shared out by fitColumns().
 */
#include "platform/widgets/Grid.h"

namespace {

/// Keeps a figure, or its title, clear of the text that begins the next column.
QString padded(const QString& text, int alignment)
{
    return alignment & Qt::AlignRight ? text + QString(2, QChar::Nbsp) : text;
}

// Pads while drawing, so that the model's display text, which contentWidth() measures, stays
// without the extra spaces. The titles get the same padding in headerData(), and so stand in line
// with their figures.
class PaddedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = padded(option->text, option->displayAlignment);
    }
};

} // namespace

class Grid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    Record recordAt(int line) const { return line >= 0 && line < rows.size() ? rows[order[line]] : Record(); }
    // A record that is not in the order gives the line after the last one, for which index()
    // returns an invalid index.
    int lineOf(const Record& record) const { return int(std::ranges::find(order, record.index()) - order.begin()); }

    // All that may raise comes before the reset, so that a failure leaves the old rows and columns
    // on view.
    void replace(const Rows& newRows, std::vector<GridColumn> newColumns)
    {
        // A misspelt field must raise here, and not while the grid is being painted.
        for (const GridColumn& column : newColumns)
            if (!column.compute && !newRows.columns().isEmpty())
                newRows.indexOf(column.field);
        // Tries the formats and the style on the first row, so that a value of the wrong kind also
        // raises here.
        if (!newRows.isEmpty()) {
            for (const GridColumn& column : newColumns)
                formatValue(cell(newRows.first(), column), column.format);
            if (style)
                style(newRows.first());
        }
        beginResetModel();
        rows = newRows;
        columns = std::move(newColumns);
        // The order starts as the rows came and nothing is ticked, even when the rows are the same
        // and just the columns are new.
        order.resize(rows.size());
        std::iota(order.begin(), order.end(), 0);
        ticks.assign(rows.size(), false);
        endResetModel();
    }

    int rowCount(const QModelIndex& = {}) const override { return rows.size(); }
    int columnCount(const QModelIndex& = {}) const override { return int(columns.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= columnCount())
            return {};
        // The title stands on the side of the column's values, judged by one row that has a value.
        const int side = alignment(firstFilled(columns[section]), columns[section]);
        if (role == Qt::TextAlignmentRole)
            return side;
        return role == Qt::DisplayRole ? padded(columns[section].title, side) : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Record record = recordAt(index.row());
        const GridColumn& column = columns[index.column()];
        switch (role) {
        // simplified() folds line breaks and runs of spaces, so that a value of several lines fits
        // on one.
        case Qt::DisplayRole: return formatValue(cell(record, column), column.format).simplified();
        case Qt::ToolTipRole: {
            // A rough measure of a text too long for its column: 30 characters count as 180, more
            // than a width of 150. The conversion keeps characters such as "<" from being read as
            // markup and lets a long text wrap.
            const QString text = cell(record, column).text();
            return text.size() * 6 > column.width && column.format == Format::plain
                       ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal)
                       : QVariant();
        }
        case Qt::TextAlignmentRole: return alignment(record, column);
        case Qt::CheckStateRole:
            return withBoxes && index.column() == 0 ? (ticks[record.index()] ? Qt::Checked : Qt::Unchecked)
                                                    : QVariant();
        case Qt::ForegroundRole:
        case Qt::BackgroundRole:
        case Qt::FontRole:
        case Qt::DecorationRole: return style ? looks(style(record), role, index.column()) : QVariant();
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsUserCheckable, withBoxes && index.column() == 0);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole)
            return false;
        const Record record = recordAt(index.row());
        // The tick is stored and announced before the handler runs, so that a handler that asks
        // for checked() finds the new state.
        ticks[record.index()] = value.toInt() == Qt::Checked;
        emit dataChanged(index, index);
        if (ticked)
            guarded([&] { ticked(record); });
        return true;
    }

    void sort(int column, Qt::SortOrder direction) override
    {
        // Clearing the sort indicator arrives here as column -1, and leaves the order alone.
        if (column < 0 || column >= columnCount())
            return;
        // Keys are computed once for each row and stand by row number, so that comparing does not
        // call a column's `compute` again and again.
        std::vector<Value> keys;
        for (const Record& record : rows)
            keys.push_back(cell(record, columns[column]));

        emit layoutAboutToBeChanged();
        const std::vector<int> before = order;
        // Sorts the order already on view, and equal keys keep their places: sorting by name and
        // then by city leaves the names sorted within each city. Descending swaps the operands
        // instead of reversing the result, so this holds there as well.
        std::ranges::stable_sort(order, [&](int a, int b) {
            return (direction == Qt::AscendingOrder ? Value::compare(keys[a], keys[b])
                                                    : Value::compare(keys[b], keys[a])) < 0;
        });
        for (const QModelIndex& held : persistentIndexList())
            changePersistentIndex(held, index(lineOf(rows[before[held.row()]]), held.column()));
        emit layoutChanged();
    }

    Rows rows;
    std::vector<GridColumn> columns;
    /// The row that each line shows.
    std::vector<int> order;
    // By row number and not by line, and as long as `rows`.
    std::vector<bool> ticks;
    bool withBoxes = false;
    std::function<RowStyle(const Record&)> style;
    std::function<void(const Record&)> ticked;

private:
    /// The first row in view that has a value in the column, among the first few, or else the first row: it tells the
    /// title which side its values stand on.
    Record firstFilled(const GridColumn& column) const
    {
        for (int line = 0; line < std::min(rowCount(), 100); ++line)
            if (const Record record = recordAt(line); !cell(record, column).isNull())
                return record;
        return recordAt(0);
    }

    static Value cell(const Record& record, const GridColumn& column)
    {
        // An empty grid asks for the side of its titles with no record at all.
        if (!record)
            return Null;
        return column.compute ? column.compute(record) : record[column.field];
    }

    static int alignment(const Record& record, const GridColumn& column)
    {
        // Money stands right even where it is null; a plain column goes by each value, so its
        // texts stand left and its numbers right.
        const bool right =
            column.format == Format::money || (column.format == Format::plain && cell(record, column).isNumber());
        return int(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }

    /// A row's icon tells its status, which a list that is disabled while a record is edited still shows as the
    /// legend does: in colour.
    static QIcon statusIcon(const QString& name)
    {
        static QHash<QString, QIcon> icons;
        auto found = icons.find(name);
        if (found == icons.end()) {
            const QIcon themed = QIcon::fromTheme(name);
            QIcon icon;
            for (const QSize& size : themed.availableSizes()) {
                icon.addPixmap(themed.pixmap(size), QIcon::Normal);
                icon.addPixmap(themed.pixmap(size), QIcon::Disabled);
            }
            // A theme icon that lists no sizes leaves the copy empty, and is then used itself.
            found = icons.insert(name, icon.isNull() ? themed : icon);
        }
        return *found;
    }

    static QVariant looks(const RowStyle& style, int role, int column)
    {
        if (role == Qt::DecorationRole)
            return column == 0 && !style.icon.isEmpty() ? statusIcon(style.icon) : QVariant();
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(style.bold);
            font.setStrikeOut(style.strikeOut);
            return font;
        }
        const QColor& colour = role == Qt::ForegroundRole ? style.text : style.background;
        // An invalid colour becomes an empty QVariant, which leaves the choice to the palette.
        return colour.isValid() ? colour : QVariant();
    }
};

Grid::Grid(std::vector<GridColumn> columns) : table(new Model(this))
{
    setModel(table);
    setItemDelegate(new PaddedCells(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    horizontalHeader()->setHighlightSections(false);
    // Must come before sorting is enabled, as that sorts at once by the column the indicator
    // points to.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    setColumns(std::move(columns));
    on(this, &QTableView::doubleClicked, [this] {
        if (activation && current())
            activation();
    });
}

Grid* Grid::setColumns(std::vector<GridColumn> columns)
{
    // Read before replace(), whose reset clears the selection. The rows stay the same, so the
    // record still finds its line afterwards.
    const Record selected = current();
    for (GridColumn& column : columns)
        column.format = formatOfColumn(column.field, column.format);
    table->replace(table->rows, std::move(columns));
    fitColumns();
    select(selected);
    updateGeometry();
    return this;
}

// The column must hold integers: by them a selected or ticked row is found again among new rows.
Grid* Grid::keyedBy(const QString& column)
{
    keyColumn = column;
    return this;
}

Grid* Grid::checkable(bool withBoxes)
{
    table->withBoxes = withBoxes;
    fitColumns();
    return this;
}

Grid* Grid::styledBy(std::function<RowStyle(const Record&)> style)
{
    table->style = std::move(style);
    return this;
}

Grid* Grid::lines(int count)
{
    wantedLines = count;
    return this;
}

Grid* Grid::onActivated(Handler handler)
{
    activation = std::move(handler);
    return this;
}

Grid* Grid::onSelected(Handler handler)
{
    selection = std::move(handler);
    return this;
}

Grid* Grid::onChecked(std::function<void(const Record&)> handler)
{
    table->ticked = std::move(handler);
    return this;
}

void Grid::setRows(const Rows& rows)
{
    // The rest of an earlier load() belongs to the rows that are leaving.
    rest.reset();
    const Record before = current();
    table->replace(rows, table->columns);
    fitColumns();
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Without a key column there is no telling which new row is the old one, and the selection is
    // dropped.
    const bool kept = before && !keyColumn.isEmpty() && selectKey(before.integer(keyColumn));
    // A reset clears the selection without a signal, so the handler is called by hand when the row
    // is gone. When it was kept, selecting it again has already called the handler.
    if (before && !kept && selection)
        selection();
}

void Grid::load(Database& db, const Sql& query, int firstRows)
{
    rest.reset(); // so that its statement need not wait for the last rest
    setRows(db.query(Sql(query).add("limit ?", firstRows)));
    // Fewer rows than asked for are the whole result: with a limit of 100, 80 rows need no second
    // query, but exactly 100 do.
    if (count() < firstRows)
        return;
    // Runs the query without the limit, from the first row on.
    rest = db.queryInBackground(
        query,
        [this](const Rows& all) {
            rest.reset();
            takeRest(all);
        },
        [this](std::exception_ptr error) {
            rest.reset();
            guarded([&] { std::rethrow_exception(error); });
        });
}

/// The rest come with the first rows again, which may have changed since: a row is known again by its key, or
/// without one by its place.
void Grid::takeRest(const Rows& all)
{
    // All of this is read before replace(), which loses it.
    const Record before = current();
    const std::vector<Record> ticked = checked();
    const int sortedBy = horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder direction = horizontalHeader()->sortIndicatorOrder();
    const int scrolled = verticalScrollBar()->value();

    QHash<int, int> rowOfKey;
    if (!keyColumn.isEmpty())
        for (int row = 0; row < all.size(); ++row)
            rowOfKey.insert(all[row].integer(keyColumn), row);
    // A key that is gone maps to the place after the last row, whose empty record the code below
    // takes as "no longer there".
    const auto again = [&](const Record& shown) {
        return keyColumn.isEmpty() ? all[shown.index()] : all[rowOfKey.value(shown.integer(keyColumn), all.size())];
    };

    table->replace(all, table->columns);
    for (const Record& row : ticked)
        if (const Record now = again(row))
            table->ticks[now.index()] = true;
    // Sorting comes before selecting and scrolling, since it moves the lines about.
    if (sortedBy >= 0)
        sortByColumn(sortedBy, direction);
    if (before) {
        const Record now = again(before);
        select(now);
        if (!now && selection)
            selection();
    }
    // Last, because selecting a row may scroll the view to it.
    verticalScrollBar()->setValue(scrolled);
}

const Rows& Grid::rows() const
{
    return table->rows;
}

Record Grid::current() const
{
    const QItemSelection selected = selectionModel()->selection();
    // Goes by the selection and not by the view's current index, which can outlive it. With
    // nothing selected, place -1 gives the empty record that callers test for.
    return selected.isEmpty() ? table->rows[-1] : table->recordAt(selected.first().top());
}

Record Grid::requireCurrent(const QString& message, Refusal::Icon icon) const
{
    require(bool(current()), message, icon);
    return current();
}

QModelIndex Grid::indexOf(const Record& record) const
{
    return table->index(table->lineOf(record), 0);
}

void Grid::select(const Record& record)
{
    selectionModel()->setCurrentIndex(indexOf(record), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool Grid::selectKey(int key)
{
    // A missing key gives -1 and so selects nothing; of several rows with the same key the first
    // is taken.
    const qsizetype row = rows().integers(keyColumn).indexOf(key);
    select(rows()[int(row)]);
    return row >= 0;
}

void Grid::selectFirst()
{
    select(table->recordAt(0));
}

// The records come in the order of the rows, and not as the lines are sorted.
std::vector<Record> Grid::checked() const
{
    std::vector<Record> records;
    for (const Record& record : rows())
        if (isChecked(record))
            records.push_back(record);
    return records;
}

// Needs keyedBy() to have named the key column.
QList<int> Grid::checkedKeys() const
{
    QList<int> keys;
    for (const Record& record : checked())
        keys << record.integer(keyColumn);
    return keys;
}

bool Grid::isChecked(const Record& record) const
{
    // A style may ask about a row that is only being tried out, before it is listed.
    return record && record.index() < count() && table->ticks.at(record.index());
}

// Unlike a click, this does not call the onChecked handler. The record must be one of the grid's
// rows, as at() raises beyond them; the repaint is asked for because no change is announced.
void Grid::setChecked(const Record& record, bool checked)
{
    table->ticks.at(record.index()) = checked;
    viewport()->update();
}

void Grid::checkAll(bool checked)
{
    table->ticks.assign(count(), checked);
    viewport()->update();
}

// The largest of the declared width plus a tenth, the title, and the format's usual length in
// digits: 100 gives 110, or 130 with a check box. The first column is told by its address, so pass
// a reference into the model's columns and not a copy.
int Grid::wantedWidth(const GridColumn& column) const
{
    const QFontMetrics metrics = fontMetrics();
    const int box = table->withBoxes && &column == &table->columns.front() ? 20 : 0;
    return std::max({column.width * 11 / 10 + box, metrics.horizontalAdvance(column.title) + 22,
                     metrics.horizontalAdvance('0') * usualLength(column.format) + 8 + box});
}

// Measures no more than `measuredLines` lines, to stay quick on long lists. A column with nothing
// in them gives 0, and so asks for no more room.
int Grid::contentWidth(int column) const
{
    const QFontMetrics metrics = fontMetrics();
    const int box = table->withBoxes && column == 0 ? 20 : 0;
    int widest = 0;
    for (int line = 0, lines = std::min(table->rowCount(), measuredLines); line < lines; ++line)
        widest = std::max(widest, metrics.horizontalAdvance(table->index(line, column).data().toString()));
    return widest > 0 ? widest + 14 + box : 0;
}

int Grid::titleWidth(const GridColumn& column) const
{
    const int box = table->withBoxes && &column == &table->columns.front() ? 20 : 0;
    return fontMetrics().horizontalAdvance(column.title) + 22 + box;
}

/// The wide text columns share the spare room, and give up to half of theirs when it is short, but never so much that
/// their titles are cut: those that reach their titles leave the rest to the others.
void Grid::fitColumns()
{
    const auto elastic = [](const GridColumn& column) { return column.format == Format::plain && column.width >= 150; };
    const int count = table->columnCount();
    std::vector<int> widths(count), least(count);
    int spare = viewport()->width(), elasticWidth = 0;
    for (int i = 0; i < count; ++i) {
        const GridColumn& column = table->columns[i];
        widths[i] = wantedWidth(column);
        // Half the wanted width, or the title's if that is more, but not above the wanted width:
        // 300 may shrink to 150, or to 180 under a title that needs 180. Other columns don't
        // shrink.
        least[i] = elastic(column) ? std::min(widths[i], std::max(widths[i] / 2, titleWidth(column))) : widths[i];
        spare -= widths[i];
        elasticWidth += elastic(column) ? widths[i] : 0;
    }
    // When even half of the elastic width cannot make up the shortage, nothing shrinks and the
    // grid scrolls sideways: with 400 elastic, a shortage of 250 is past the 200 on offer.
    if (spare < -elasticWidth / 2)
        spare = 0;
    std::vector<int> fitted = widths;
    if (spare > 0) {
        // The room goes first to the columns whose values would be cut, and the rest is shared as they were drawn.
        std::vector<int> wanting(count);
        int wanted = 0;
        for (int i = 0; i < count; ++i)
            if (elastic(table->columns[i]))
                wanted += wanting[i] = std::max(0, contentWidth(i) - widths[i]);
        // With 100 to spare and two columns wanting 150 and 50, they get 75 and 25. With 300 to
        // spare they get all 200, and the last 100 is shared by width below.
        const int given = std::min(spare, wanted);
        for (int i = 0; i < count && given > 0; ++i) {
            // Rounded down, so that the shares together do not exceed the room; `given` above 0
            // also means that `wanted` is not 0.
            const int share = int(std::floor(1.0 * given * wanting[i] / wanted));
            fitted[i] += share;
            spare -= share;
        }
        for (int i = 0; i < count; ++i)
            if (elastic(table->columns[i]))
                fitted[i] += int(std::floor(1.0 * spare * widths[i] / elasticWidth));
    } else {
        // Each pass shares the shortage among the columns that are still above their least width.
        for (int shortage = -spare, sharing = elasticWidth; shortage > 0 && sharing > 0;) {
            int given = 0, nextSharing = 0;
            for (int i = 0; i < count; ++i) {
                if (fitted[i] <= least[i])
                    continue;
                // At least one pixel, so that each pass gets on; the bounds on the next line keep
                // a column at its least width and the total within the shortage.
                const int share = std::max(1, int(std::ceil(1.0 * shortage * widths[i] / sharing)));
                const int cut = std::min({share, fitted[i] - least[i], shortage - given});
                fitted[i] -= cut;
                given += cut;
                nextSharing += fitted[i] > least[i] ? widths[i] : 0;
            }
            if (given == 0)
                break;
            shortage -= given;
            sharing = nextSharing;
        }
    }
    for (int i = 0; i < count; ++i)
        setColumnWidth(i, fitted[i]);
    // With no elastic column to take the spare room, the last column fills it.
    horizontalHeader()->setStretchLastSection(elasticWidth == 0);
}

QSize Grid::sizeHint() const
{
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    for (const GridColumn& column : table->columns)
        width += wantedWidth(column);
    // One line more than wanted, for the titles.
    return {std::clamp(width, 200, 1100), (wantedLines + 1) * verticalHeader()->defaultSectionSize() + 8};
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A change of height alone keeps the widths, including those the user has dragged.
    if (event->size().width() != event->oldSize().width())
        fitColumns();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    // Coming in by Tab selects a line, so that the keys have something to act on; a mouse click
    // chooses its own.
    if (!current() && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        selectFirst();
    QTableView::focusInEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // Space goes through setData(), so that the onChecked handler runs as it does for a click.
    // Enter without a handler or a selected row is left to the table.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && activation && current())
        guarded(activation);
    else if (event->key() == Qt::Key_Space && table->withBoxes && current())
        table->setData(indexOf(current()), isChecked(current()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    else
        QTableView::keyPressEvent(event);
}

void Grid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The table repaints the lines first, and then the handler may read the new selection with
    // current().
    QTableView::selectionChanged(selected, deselected);
    if (selection)
        guarded(selection);
}
