/*
 * Presents a query's records as a read-only table for a view. Its central step is rebuild, which
 * turns the chosen columns, or the unhidden fields when none were chosen, into two parallel lists:
 * dataset index and name per grid column. The query's reset signal and both setters lead there,
 * while a single changed row only announces new data. Cell values are not kept: data maps the grid
 * column to its dataset index and asks the query again.
 */
#include "db/querymodel.h"

#include "db/query.h"

#include <QDate>
#include <QDateTime>

namespace db {

QueryModel::QueryModel(Query* query, QObject* parent) : QAbstractTableModel(parent), query_(query) {
    connect(query, &Query::rowsReset, this, &QueryModel::rebuild);
    connect(query, &Query::rowChanged, this, [this](int row) {
        // A closed or destroyed query counts as zero rows, so a late signal for one of its rows is
        // dropped here.
        if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    rebuild();
}

void QueryModel::setColumns(std::vector<Column> columns) {
    columns_ = std::move(columns);
    rebuild();
}

void QueryModel::setHiddenFields(const QStringList& names) {
    hidden_.clear();
    // Stored in upper case because rebuild upper-cases the field name before its case-sensitive
    // lookup.
    for (const QString& n : names) hidden_ << n.toUpper();
    rebuild();
}

void QueryModel::rebuild() {
    beginResetModel();
    fieldIndexes_.clear();
    shownNames_.clear();
    if (query_ && query_->isOpen()) {
        // Hidden names apply only in this branch. With fields ID, ROWID, NAME and ROWID hidden,
        // fieldIndexes_ becomes {0, 2}, so grid column 1 reads dataset column 2.
        if (columns_.empty()) {
            for (int c = 0; c < query_->fieldCount(); ++c) {
                if (hidden_.contains(query_->fieldName(c).toUpper())) continue;
                fieldIndexes_.push_back(c);
                shownNames_ << query_->fieldName(c);
            }
        } else {
            for (const Column& column : columns_) {
                // One entry is pushed per chosen column even if the index is negative. Skipping
                // one would shift later grid columns against columns_; data returns nothing for a
                // negative index.
                fieldIndexes_.push_back(query_->fieldIndex(column.fieldName));
                shownNames_ << column.fieldName;
            }
        }
    } else {
        // Chosen columns keep their headers while the query is closed; -1 marks them as having no
        // field to read.
        for (const Column& column : columns_) {
            fieldIndexes_.push_back(-1);
            shownNames_ << column.fieldName;
        }
    }
    endResetModel();
}

int QueryModel::columnOf(const QString& fieldName) const {
    for (int i = 0; i < shownNames_.size(); ++i)
        if (shownNames_[i].compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString QueryModel::fieldNameAt(int column) const {
    return shownNames_.value(column);
}

int QueryModel::fieldColumn(int gridColumn) const {
    return gridColumn >= 0 && gridColumn < int(fieldIndexes_.size()) ? fieldIndexes_[gridColumn] : -1;
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !query_ || !query_->isOpen()) return 0;
    return query_->recordCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fieldIndexes_.size());
}

QString QueryModel::defaultText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::Double:
            return numberText(value.toDouble());
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            // Exactly midnight is shown as a plain date: 08:30 gives "15/12/2026 08:30:00", 00:00
            // gives "15/12/2026".
            return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                            : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        default:
            return value.toString();
    }
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !query_) return {};
    const int field = fieldColumn(index.column());
    if (field < 0) return {};
    const QVariant value = query_->value(index.row(), field);
    // Grid position and columns_ position agree here, since rebuild adds one index per chosen
    // column and fieldColumn has refused positions outside that list.
    const Column* column = columns_.empty() ? nullptr : &columns_[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            return column && column->display ? column->display(value) : defaultText(value);
        case Qt::EditRole:
            return value;
        case Qt::TextAlignmentRole:
            if (column) return int(column->alignment);
            return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                           value.typeId() == QMetaType::LongLong
                       ? int(Qt::AlignRight | Qt::AlignVCenter)
                       : int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!columns_.empty() && section < int(columns_.size())) return columns_[section].title;
    return shownNames_.value(section);
}

}  // namespace db
