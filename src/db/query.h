#pragma once

#include "db/values.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace db {

class Database;
class Pipeline;
class Query;
class Result;

// The logical name of the module's shared connection, which every screen's statement names.
inline const QString kMainDatabase = QStringLiteral("Data_Base");

enum class DatasetState { Inactive, Browse, Edit, Insert };

// The statements that write a cached-update dataset back to its table. Binds name the dataset's fields;
// ":OLD_<field>" gives the value the field had when it was read, for keys that may have been changed.
struct UpdateSql {
    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;
    bool empty() const { return modifySql.isEmpty() && insertSql.isEmpty() && deleteSql.isEmpty(); }
};

// One field of the current record (the edit buffer while editing or inserting).
class Field {
public:
    Field(const Query* query, int column) : query_(query), column_(column) {}
    int index() const { return column_; }
    QString fieldName() const;
    FieldType dataType() const;
    bool isBlob() const { return dataType() == FieldType::Blob; }

    QVariant value() const;
    QVariant oldValue() const;  // as read from the database (or as last applied)
    bool isNull() const;
    QString asString() const;  // "" for null; numbers with "." and no thousands separator
    double asFloat() const;    // 0 for null
    qint64 asInteger() const;  // numbers are rounded; 0 for null
    bool asBoolean() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    // True when a large object's content differs from what was read.
    bool blobModified() const;

    void setValue(const QVariant& value) const;
    void clear() const { setValue(QVariant()); }

private:
    const Query* query_;
    int column_;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// A statement and, once opened, its rows: a dataset in the ERP's sense. The statement is kept as lines of SQL
// with named binds; the rows are read at once and navigated with a current record. Records are changed in an
// edit buffer and posted into the rows; with cached updates the changes wait until `applyUpdates` writes them
// through the update statements, otherwise each post and delete writes at once.
class Query : public QObject {
    Q_OBJECT

public:
    explicit Query(QObject* parent = nullptr);  // on the shared connection "Data_Base"
    explicit Query(Database& database, QObject* parent = nullptr);
    Query(const QString& sql, Database& database, QObject* parent = nullptr);
    ~Query() override;

    Database& database() const;

    // Statement text. Changing it closes the dataset; bind values are kept by name.
    const QStringList& sql() const { return sql_; }
    QString sqlText() const { return sql_.join(QLatin1Char('\n')); }
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(text.split(QLatin1Char('\n'))); }
    void addSql(const QString& line);
    void clearSql() { setSql(QStringList()); }

    // Bind values by name (without the colon, any letter case). A null QVariant binds NULL.
    void bind(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    bool hasParam(const QString& name) const;
    void clearParams() { params_.clear(); }
    // The bind names the current text uses, upper case, in order of first appearance.
    QStringList paramNames() const;

    void open();
    // Opening in a pipeline of statements: the statement, with its binds as they are now, joins the pipeline;
    // `load` then fills the rows from its answer exactly as `open` would.
    void addTo(Pipeline& pipeline) const;
    void load(const Result& result);
    void close();
    void reopen();  // close and open, staying on the same record position where possible
    bool isOpen() const { return state_ != DatasetState::Inactive; }
    void execSql();
    int rowsAffected() const { return rowsAffected_; }

    // Navigation.
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int row() const { return current_; }  // current record, 0-based; -1 when there is none
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    bool locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = {});

    // Fields.
    int fieldCount() const { return int(columns_.size()); }
    QString fieldName(int column) const { return columns_.at(column).name; }
    FieldType fieldType(int column) const { return columns_.at(column).type; }
    QStringList fieldNames() const;
    int fieldIndex(const QString& name) const;  // -1 when there is no such field
    Field field(const QString& name) const;     // throws when there is no such field
    Field field(int column) const { return Field(this, column); }
    Field operator[](const QString& name) const { return field(name); }
    QVariant value(int row, int column) const;  // any row, as posted

    // Record editing.
    DatasetState state() const { return state_; }
    bool editing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }
    // True while the current record has not reached the database yet: being inserted, or inserted and
    // posted into the cache but not applied (a save that failed gives it back in edit state).
    bool currentIsNew() const;
    void edit();
    void insert();  // a new record before the current one
    void append();  // a new record at the end
    void post();
    void cancel();
    void remove();  // deletes the current record
    void setValue(const QString& fieldName, const QVariant& value) { field(fieldName).setValue(value); }

    // Cached updates.
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    UpdateSql& updateSql() { return updateSql_; }
    const UpdateSql& updateSql() const { return updateSql_; }
    bool updatesPending() const;
    void applyUpdates();   // writes every pending change through the update statements
    void commitUpdates();  // forgets the changes that were applied
    void cancelUpdates();  // throws every pending change away

    // Called for each new record (defaults), and before a record is posted (checks).
    std::function<void(Query&)> onNewRecord;
    std::function<void(Query&)> beforePost;

signals:
    void opened();
    void closed();
    void scrolled();           // the current record changed (also after open)
    void stateChanged();       // browse, edit, insert, inactive
    void rowsReset();          // rows came, went or moved
    void rowChanged(int row);  // the values of one row (or its edit buffer) changed

private:
    friend class Field;
    friend class Database;
    enum class RowStatus { Unmodified, Modified, Inserted };
    struct Column {
        QString name;
        FieldType type;
    };
    struct Row {
        QVector<QVariant> values;
        QVector<QVariant> original;
        RowStatus status = RowStatus::Unmodified;
    };

    void forgetDatabase() { database_ = nullptr; }
    void requireOpen() const;
    void checkBrowse();  // posts a pending edit before moving
    void setCurrent(int row);
    void setState(DatasetState state);
    void beginInsert(int at);
    std::vector<WireValue> wireValues(const QStringList& names) const;
    void applyRow(const QStringList& statement, const QVector<QVariant>& values, const QVector<QVariant>& original,
                  bool checkRows);
    const QVector<QVariant>& currentValues() const;

    Database* database_ = nullptr;
    QStringList sql_;
    QHash<QString, QVariant> params_;
    std::vector<Column> columns_;
    QHash<QString, int> columnIndex_;
    std::vector<Row> rows_;
    std::vector<std::pair<int, Row>> deleted_;
    QVector<QVariant> buffer_;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    DatasetState state_ = DatasetState::Inactive;
    bool cachedUpdates_ = false;
    UpdateSql updateSql_;
    int rowsAffected_ = 0;
};

}  // namespace db
