#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>
#include <vector>

namespace db {

class Query;

// A grid's view of a dataset (the data source between a query and its grid). Columns show chosen fields with
// a title and an optional display routine; without chosen columns every field is shown under its own name.
// The model follows the dataset: opening, closing, edits and scrolling.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        QString fieldName;
        QString title;
        // Text shown for a value; by default numbers with "." and dates as "dd/mm/yyyy".
        std::function<QString(const QVariant&)> display;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit QueryModel(Query* query, QObject* parent = nullptr);

    Query* query() const { return query_; }
    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return columns_; }
    // Column of the grid that shows a field, -1 when none does.
    int columnOf(const QString& fieldName) const;
    QString fieldNameAt(int column) const;
    // Columns whose field name (any case) is in the list are left out of the grid ("ROWID").
    void setHiddenFields(const QStringList& names);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString defaultText(const QVariant& value);

private:
    void rebuild();
    int fieldColumn(int gridColumn) const;

    QPointer<Query> query_;
    std::vector<Column> columns_;
    std::vector<int> fieldIndexes_;  // dataset column behind each grid column
    QStringList shownNames_;
    QStringList hidden_;
};

}  // namespace db
