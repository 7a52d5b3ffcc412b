#pragma once

#include "platform/db/Database.h"
#include "platform/values/formats.h"
#include "platform/widgets/events.h"

struct GridColumn {
    QString field;
    QString title;
    /// In pixels. A column is never narrower than its title, and the widest texts take the spare room.
    int width = 100;
    Format format = Format::plain;
    /// For a column that is no field of the rows.
    std::function<Value(const Record&)> compute = {};
};

struct RowStyle {
    QColor text;
    QColor background;
    bool bold = false;
    bool strikeOut = false;
    /// Shown in the first column.
    QString icon;
};

/// Every list of the program: rows under titled columns, sorted by a click on a title, with optional check
/// boxes. Cells are read from the rows as they are painted, so 100,000 rows cost no more than ten. Code
/// reads the records, never the cells.
class Grid : public QTableView {
public:
    explicit Grid(std::vector<GridColumn> columns = {});

    Grid* setColumns(std::vector<GridColumn> columns);
    /// With a key, the selected row stays selected when the rows are replaced.
    Grid* keyedBy(const QString& column);
    Grid* checkable(bool withBoxes = true);
    Grid* styledBy(std::function<RowStyle(const Record&)> style);
    /// How many lines it asks the window for.
    Grid* lines(int count);

    /// A double click or Enter on a row.
    Grid* onActivated(Handler handler);
    /// The selected row has changed, by the user or by code.
    Grid* onSelected(Handler handler);
    /// The user has ticked or unticked this row.
    Grid* onChecked(std::function<void(const Record&)> handler);

    /// Replaces the rows, all unticked and in their own order.
    void setRows(const Rows& rows);
    const Rows& rows() const;
    int count() const { return rows().size(); }
    /// Shows the first rows of a query that ends in its order at once, and all of them once they have come, while
    /// the user goes on: a long list opens in the time of a short one. Until then it is `loading`, and the count,
    /// `rows` and a sort take in the first rows only; when the rest comes, what is selected, ticked and sorted is
    /// kept. The next `load` or `setRows` drops what is still to come.
    void load(Database& db, const Sql& query, int firstRows = 200);
    bool loading() const { return bool(rest); }

    /// The selected row; the empty record when there is none.
    Record current() const;
    int currentKey() const { return current().integer(keyColumn); }
    /// The selected row, or a Refusal with this message.
    Record requireCurrent(const QString& message, Refusal::Icon icon = Refusal::error) const;
    void select(const Record& record);
    bool selectKey(int key);
    void selectFirst();

    /// In the order of the rows, however the user has sorted them.
    std::vector<Record> checked() const;
    QList<int> checkedKeys() const;
    bool isChecked(const Record& record) const;
    void setChecked(const Record& record, bool checked);
    void checkAll(bool checked);

    /// Where a record is shown.
    QModelIndex indexOf(const Record& record) const;
    QSize sizeHint() const override;

private:
    class Model;

    void takeRest(const Rows& all);
    void fitColumns();
    int wantedWidth(const GridColumn& column) const;
    int titleWidth(const GridColumn& column) const;
    /// What the widest value among the first lines of a column takes, or 0 when they are empty.
    int contentWidth(int column) const;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

    Model* table;
    QString keyColumn;
    int wantedLines = 8;
    static constexpr int measuredLines = 50;
    Handler activation, selection;
    std::unique_ptr<PendingQuery> rest;
};

inline Grid* grid(std::vector<GridColumn> columns = {})
{
    return new Grid(std::move(columns));
}
