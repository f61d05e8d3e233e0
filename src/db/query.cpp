/*
 * Holds a statement's rows in memory and lets callers navigate, edit and write them back. `open`,
 * or `addTo` followed by `load`, copies the result into `rows_`, where every row keeps its current
 * values beside the original ones. Edits go to `buffer_`, and `post` moves them into the row,
 * writing through `applyRow` at once or leaving a status for `applyUpdates` to act on. After
 * `applyUpdates` the statuses remain until `commitUpdates` clears them or `cancelUpdates` restores
 * the originals. `Field` is a thin view that reads and writes through its query, so it follows the
 * current record.
 */
#include "db/query.h"

#include "db/database.h"
#include "db/error.h"
#include "db/pipeline.h"
#include "db/sqltext.h"
#include "db/transaction.h"

#include <QTimeZone>
#include <cmath>

namespace db {

// ---------------------------------------------------------------------------------------------- Field

QString Field::fieldName() const {
    return query_->columns_.at(column_).name;
}
FieldType Field::dataType() const {
    return query_->columns_.at(column_).type;
}

// Reads the edit buffer during editing and the posted row otherwise. An open dataset without a
// current record throws from `currentValues`.
QVariant Field::value() const {
    query_->requireOpen();
    const auto& values = query_->currentValues();
    return column_ < values.size() ? values.at(column_) : QVariant();
}

// A record being inserted has no earlier value, so the result is an invalid variant, which
// `isNull` style checks treat as null.
QVariant Field::oldValue() const {
    query_->requireOpen();
    if (query_->current_ < 0 || query_->state_ == DatasetState::Insert) return {};
    const auto& row = query_->rows_.at(query_->current_);
    return row.original.value(column_);
}

bool Field::isNull() const {
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

QString Field::asString() const {
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Double:
            return numberText(v.toDouble());
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate);
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return v.toString();
    }
}

double Field::asFloat() const {
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = parseNumber(v.toString(), &ok);
        if (!ok) throw vemra::Error(QStringLiteral("'%1' não é um valor numérico válido.").arg(v.toString()));
        return d;
    }
    return v.toDouble();
}

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0;
    // Doubles and text share the path through `asFloat`, so invalid text throws here too.
    // `llround` rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString) return qint64(std::llround(asFloat()));
    return v.toLongLong();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::Double) return v.toDouble() != 0;
    return v.toBool();
}

QDate Field::asDate() const {
    const QVariant v = value();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    // `startOfDay` gives the first valid local moment of the day, which a daylight-saving change
    // can move away from midnight.
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    return v.toDateTime();
}

QByteArray Field::asBytes() const {
    return value().toByteArray();
}

// Compares contents, not a flag, so setting the same bytes again does not count as a change.
bool Field::blobModified() const {
    return isBlob() && value() != oldValue();
}

void Field::setValue(const QVariant& value) const {
    // `Field` keeps a const pointer so that it can also be made from const queries; writing has to
    // cast that away.
    auto* q = const_cast<Query*>(query_);
    q->requireOpen();
    if (!q->editing()) throw vemra::Error(QStringLiteral("O registro não está em edição."));
    // Typed values keep the field's type where the text form would otherwise travel (a typed "12.5" for a
    // number field is stored as 12.5).
    QVariant stored = value;
    // Null skips the conversions and is stored as it came, which is how `clear` works for any
    // field type.
    if (value.isValid() && !value.isNull()) {
        switch (dataType()) {
            case FieldType::Float:
                if (value.typeId() == QMetaType::QString) {
                    bool ok = false;
                    const double d = parseNumber(value.toString(), &ok);
                    if (!ok && !value.toString().trimmed().isEmpty())
                        throw vemra::Error(
                            QStringLiteral("'%1' não é um valor numérico válido.").arg(value.toString()));
                    // Blank text that does not parse becomes null instead of an error, so emptying
                    // a number field clears it.
                    stored = ok ? QVariant(d) : QVariant();
                } else if (value.canConvert<double>()) {
                    stored = value.toDouble();
                }
                break;
            case FieldType::String:
                stored = value.toString();
                break;
            default:
                break;
        }
    }
    // Only the buffer changes; the row keeps its posted values until `post`, which is what lets
    // `cancel` simply drop the buffer.
    q->buffer_[column_] = stored;
    emit q->rowChanged(q->current_);
}

// ---------------------------------------------------------------------------------------------- Query

Query::Query(QObject* parent) : Query(Database::named(kMainDatabase), parent) {}

// Registration lets the database reach its datasets. `forgetDatabase` can then null the pointer,
// after which `database()` throws and the destructor skips unregistering.
Query::Query(Database& database, QObject* parent) : QObject(parent), database_(&database) {
    database_->registerDataset(this);
}

Query::Query(const QString& sql, Database& database, QObject* parent) : Query(database, parent) {
    setSql(sql);
}

Query::~Query() {
    if (database_) database_->unregisterDataset(this);
}

Database& Query::database() const {
    if (!database_) throw vemra::Error(QStringLiteral("A conexão do conjunto de dados foi encerrada."));
    return *database_;
}

void Query::setSql(const QStringList& lines) {
    close();
    sql_ = lines;
}

void Query::addSql(const QString& line) {
    close();
    sql_.append(line);
}

// Keys are stored in upper case without a leading colon: ":code" and "CODE" are the same entry.
// `param` and `hasParam` only change the case, so they need the name without the colon.
void Query::bind(const QString& name, const QVariant& value) {
    QString key = name.toUpper();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    params_.insert(key, value);
}

QVariant Query::param(const QString& name) const {
    return params_.value(name.toUpper());
}
bool Query::hasParam(const QString& name) const {
    return params_.contains(name.toUpper());
}
QStringList Query::paramNames() const {
    return rewriteBinds(sqlText()).names;
}

// Returns one value per name in the order given, which must be the order of the placeholders. The
// lookup is exact, so names have to be in upper case already; a missing one throws before anything
// is sent.
std::vector<WireValue> Query::wireValues(const QStringList& names) const {
    std::vector<WireValue> values;
    values.reserve(names.size());
    for (const QString& name : names) {
        auto it = params_.find(name);
        if (it == params_.end()) throw vemra::Error(QStringLiteral("Parâmetro \"%1\" sem valor.").arg(name));
        values.push_back(toWire(it.value()));
    }
    return values;
}

void Query::open() {
    // An open dataset is left as it is, so new bind values take effect only after `close` or
    // through `reopen`.
    if (isOpen()) return;
    const ParsedSql parsed = rewriteBinds(sqlText());
    load(database().exec(parsed.text, wireValues(parsed.names)));
}

void Query::addTo(Pipeline& pipeline) const {
    const ParsedSql parsed = rewriteBinds(sqlText());
    pipeline.add(parsed.text, wireValues(parsed.names));
}

// Replaces whatever rows and pending deletions were held, without asking whether the dataset was
// open. All members are set before the first signal, so handlers see a complete dataset.
void Query::load(const Result& result) {
    columns_.clear();
    columnIndex_.clear();
    rows_.clear();
    deleted_.clear();
    for (int c = 0; c < result.columns(); ++c) {
        columns_.push_back({result.columnName(c), result.columnType(c)});
        const QString key = columns_.back().name.toUpper();
        // When two columns share a name, the first one answers lookups by name; the second stays
        // reachable by its index.
        if (!columnIndex_.contains(key)) columnIndex_.insert(key, c);
    }
    const int n = result.rows();
    rows_.resize(n);
    for (int r = 0; r < n; ++r) {
        Row& row = rows_[r];
        row.values.resize(result.columns());
        for (int c = 0; c < result.columns(); ++c) row.values[c] = result.value(r, c);
        // The second copy is what `oldValue`, the ":OLD_" binds and `cancelUpdates` rely on.
        row.original = row.values;
    }
    rowsAffected_ = result.rowsAffected();
    current_ = n > 0 ? 0 : -1;
    bof_ = true;
    eof_ = n == 0;
    state_ = DatasetState::Browse;
    emit rowsReset();
    emit stateChanged();
    emit opened();
    emit scrolled();
}

// Pending cached changes and an unfinished edit are dropped with the rows. The SQL, the bind
// values and the cached-update setting stay.
void Query::close() {
    if (!isOpen()) return;
    rows_.clear();
    deleted_.clear();
    columns_.clear();
    columnIndex_.clear();
    buffer_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    state_ = DatasetState::Inactive;
    emit rowsReset();
    emit stateChanged();
    emit closed();
}

void Query::reopen() {
    const int keep = current_;
    close();
    open();
    // Position 0 is where `load` already leaves the record. From position 7, a reload that returns
    // five rows ends on position 4.
    if (keep > 0 && !rows_.empty()) moveTo(std::min(keep, recordCount() - 1));
}

void Query::execSql() {
    close();
    const ParsedSql parsed = rewriteBinds(sqlText());
    rowsAffected_ = database().exec(parsed.text, wireValues(parsed.names)).rowsAffected();
}

void Query::requireOpen() const {
    if (!isOpen()) throw vemra::Error(QStringLiteral("Operação não permitida em um conjunto de dados fechado."));
}

// ---------------------------------------------------------------------------------------------- navigation

void Query::checkBrowse() {
    requireOpen();
    // `post` can throw, from `beforePost` or from the database. The move is then abandoned and the
    // record stays in editing.
    if (editing()) post();
}

void Query::setCurrent(int row) {
    // Staying on the same row sends no `scrolled`, so `first` on row 0 only updates the boundary
    // flags.
    if (row == current_) return;
    current_ = row;
    emit scrolled();
}

void Query::first() {
    checkBrowse();
    setCurrent(rows_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.empty();
}

void Query::last() {
    checkBrowse();
    setCurrent(int(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

// `eof_` turns true only on an attempt to go past the last row, so a loop that runs until `eof()`
// also handles that row. With two rows, the first call moves from 0 to 1, and the second stays on
// 1 and sets `eof_`.
void Query::next() {
    checkBrowse();
    bof_ = false;
    if (current_ + 1 < recordCount()) {
        setCurrent(current_ + 1);
        eof_ = false;
    } else {
        eof_ = true;
    }
}

// Mirrors `next`: `bof_` is set when the call finds no earlier row, not on arriving at row 0.
void Query::prior() {
    checkBrowse();
    eof_ = false;
    if (current_ > 0) {
        setCurrent(current_ - 1);
        bof_ = false;
    } else {
        bof_ = true;
    }
}

void Query::moveTo(int row) {
    checkBrowse();
    // A position outside the rows is ignored, but by then a pending edit has already been posted.
    if (row < 0 || row >= recordCount()) return;
    setCurrent(row);
    bof_ = eof_ = false;
}

namespace {

// Null matches only null. Two numbers are compared as doubles within a small tolerance and dates
// as moments, both ignoring the options; everything else is compared as text. With `partialKey`
// the cell must begin with the wanted text, so "SILVA" is found by "SIL" but not the other way
// round.
bool matches(const QVariant& cell, const QVariant& wanted, LocateOptions options) {
    const bool cellNull = !cell.isValid() || cell.isNull();
    const bool wantedNull = !wanted.isValid() || wanted.isNull();
    if (cellNull || wantedNull) return cellNull && wantedNull;
    const auto numeric = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Float ||
               t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    if (numeric(cell) && numeric(wanted)) return std::abs(cell.toDouble() - wanted.toDouble()) < 1e-9;
    if (cell.typeId() == QMetaType::QDateTime || cell.typeId() == QMetaType::QDate)
        return cell.toDateTime() == wanted.toDateTime();
    QString a = cell.typeId() == QMetaType::Double ? numberText(cell.toDouble()) : cell.toString();
    QString b = wanted.typeId() == QMetaType::Double ? numberText(wanted.toDouble()) : wanted.toString();
    const auto cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.partialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
}

}  // namespace

// Searches from the first row, not from the current one, and stops at the first row where all the
// fields match. Without a match the current record stays where it was. `fieldNames` is split at
// semicolons, so "A;B" needs two values.
bool Query::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
    checkBrowse();
    const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size())
        throw vemra::Error(QStringLiteral("Locate: número de campos e valores diferente."));
    std::vector<int> columns;
    for (const QString& name : names) columns.push_back(field(name.trimmed()).index());
    for (int r = 0; r < recordCount(); ++r) {
        bool all = true;
        for (size_t i = 0; i < columns.size() && all; ++i)
            all = matches(rows_[r].values.at(columns[i]), values.at(int(i)), options);
        if (all) {
            setCurrent(r);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------- fields

QStringList Query::fieldNames() const {
    QStringList names;
    for (const Column& c : columns_) names << c.name;
    return names;
}

int Query::fieldIndex(const QString& name) const {
    return columnIndex_.value(name.toUpper(), -1);
}

Field Query::field(const QString& name) const {
    const int column = fieldIndex(name);
    if (column < 0) throw vemra::Error(QStringLiteral("Campo \"%1\" não encontrado.").arg(name));
    return Field(this, column);
}

// For the row under edit this shows the buffer, so a grid displays what is being typed before it
// is posted. A position outside the rows gives an invalid variant.
QVariant Query::value(int row, int column) const {
    if (editing() && row == current_) return buffer_.value(column);
    if (row < 0 || row >= recordCount()) return {};
    return rows_[row].values.value(column);
}

const QVector<QVariant>& Query::currentValues() const {
    if (editing()) return buffer_;
    if (current_ < 0) throw vemra::Error(QStringLiteral("O conjunto de dados não tem registro atual."));
    return rows_.at(current_).values;
}

// ---------------------------------------------------------------------------------------------- editing

void Query::setState(DatasetState state) {
    if (state_ == state) return;
    state_ = state;
    emit stateChanged();
}

void Query::edit() {
    requireOpen();
    if (editing()) return;
    // With no record to edit, editing starts a new one, so the state becomes Insert rather than
    // Edit.
    if (current_ < 0) {
        append();
        return;
    }
    buffer_ = rows_[current_].values;
    setState(DatasetState::Edit);
}

bool Query::currentIsNew() const {
    if (state_ == DatasetState::Insert) return true;
    return current_ >= 0 && current_ < recordCount() && rows_[current_].status == RowStatus::Inserted;
}

// The blank row enters `rows_` at once, so it counts in `recordCount` before it is posted;
// `cancel` has to take it out again. `at` may equal the number of rows, which appends.
void Query::beginInsert(int at) {
    Row row;
    row.values.resize(int(columns_.size()));
    row.original = row.values;
    row.status = RowStatus::Inserted;
    rows_.insert(rows_.begin() + at, row);
    current_ = at;
    bof_ = eof_ = false;
    buffer_ = row.values;
    state_ = DatasetState::Insert;
    emit rowsReset();
    emit scrolled();
    emit stateChanged();
    // Runs last because the hook sets defaults through fields, which need the Insert state and a
    // buffer of the right size.
    if (onNewRecord) onNewRecord(*this);
}

void Query::insert() {
    checkBrowse();
    beginInsert(current_ < 0 ? 0 : current_);
}

void Query::append() {
    checkBrowse();
    beginInsert(recordCount());
}

void Query::post() {
    requireOpen();
    if (!editing()) return;
    // A check that throws here leaves the state and the buffer untouched, so the user can correct
    // the record and post again.
    if (beforePost) beforePost(*this);
    Row& row = rows_.at(current_);
    if (!cachedUpdates_) {
        // Written at once; the record stays in edit or insert when the database refuses it.
        if (state_ == DatasetState::Insert)
            applyRow(updateSql_.insertSql, buffer_, row.original, false);
        else
            applyRow(updateSql_.modifySql, buffer_, row.original, true);
        // The originals are renewed with the values so that the next update's ":OLD_" binds match
        // what was just written.
        row.values = buffer_;
        row.original = buffer_;
        row.status = RowStatus::Unmodified;
    } else {
        row.values = buffer_;
        // An inserted row that is edited again stays Inserted, because the database has no row yet
        // for an update to find. `original` is left alone, so repeated edits still refer to the
        // values first read.
        if (state_ == DatasetState::Edit && row.status == RowStatus::Unmodified) row.status = RowStatus::Modified;
    }
    buffer_.clear();
    setState(DatasetState::Browse);
    emit rowChanged(current_);
}

void Query::cancel() {
    requireOpen();
    if (state_ == DatasetState::Edit) {
        buffer_.clear();
        setState(DatasetState::Browse);
        emit rowChanged(current_);
    } else if (state_ == DatasetState::Insert) {
        buffer_.clear();
        rows_.erase(rows_.begin() + current_);
        // The index stays put, so the row that followed becomes current. After removing the last
        // row it steps back by one, reaching -1 when none is left.
        if (current_ >= recordCount()) current_ = recordCount() - 1;
        eof_ = rows_.empty();
        state_ = DatasetState::Browse;
        emit rowsReset();
        emit stateChanged();
        emit scrolled();
    }
}

void Query::remove() {
    requireOpen();
    // A record still being inserted exists only here, so deleting it is the same as cancelling it.
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (editing()) cancel();
    if (current_ < 0) throw vemra::Error(QStringLiteral("O conjunto de dados não tem registro atual."));
    // Copied because `deleted_` needs the row after it is erased from `rows_`.
    Row row = rows_.at(current_);
    if (!cachedUpdates_) {
        // A refusal throws before the erase, so the row stays in the dataset.
        applyRow(updateSql_.deleteSql, row.values, row.original, true);
    } else if (row.status != RowStatus::Inserted) {
        // Keeps the position at the time of deletion for `cancelUpdates`. A row inserted in the
        // cache is not recorded, since there is nothing to delete in the database.
        deleted_.emplace_back(current_, row);
    }
    rows_.erase(rows_.begin() + current_);
    if (current_ >= recordCount()) current_ = recordCount() - 1;
    eof_ = rows_.empty();
    emit rowsReset();
    emit scrolled();
}

// ---------------------------------------------------------------------------------------------- cached updates

void Query::setCachedUpdates(bool on) {
    if (cachedUpdates_ == on) return;
    // Without the cache no later step would write these changes, so they have to be applied or
    // cancelled before switching it off.
    if (!on && updatesPending()) throw vemra::Error(QStringLiteral("Existem alterações pendentes."));
    cachedUpdates_ = on;
}

// Values typed into an existing record count only once posted, whereas a record being inserted
// counts from the start because its row is already marked Inserted.
bool Query::updatesPending() const {
    if (!deleted_.empty()) return true;
    for (const Row& row : rows_)
        if (row.status != RowStatus::Unmodified) return true;
    return false;
}

// Binds are resolved against the dataset's columns first and the query's own parameters second.
// "OLD_CODE" loses its four-character prefix and takes column CODE from `original`, while "CODE"
// takes it from `values`. A name found in neither place throws before the statement runs.
void Query::applyRow(const QStringList& statement, const QVector<QVariant>& values, const QVector<QVariant>& original,
                     bool checkRows) {
    if (statement.isEmpty())
        throw vemra::Error(QStringLiteral("O conjunto de dados não pode ser alterado: falta a instrução de gravação."));
    const ParsedSql parsed = rewriteBinds(statement.join(QLatin1Char('\n')));
    std::vector<WireValue> wire;
    for (const QString& name : parsed.names) {
        const bool old = name.startsWith(QLatin1String("OLD_"));
        const int column = fieldIndex(old ? name.mid(4) : name);
        if (column >= 0) {
            wire.push_back(toWire(old ? original.value(column) : values.value(column)));
        } else if (params_.contains(name)) {
            wire.push_back(toWire(params_.value(name)));
        } else {
            throw vemra::Error(QStringLiteral("Parâmetro \"%1\" sem valor.").arg(name));
        }
    }
    Result result = database().exec(parsed.text, wire);
    const QByteArray command = result.command();
    // No affected row means the record no longer matches its old key or values. The command is
    // checked as well, so a write statement of another kind, such as a SELECT that calls a
    // function, is not judged by its row count.
    if (checkRows && (command.startsWith("UPDATE") || command.startsWith("DELETE")) && result.rowsAffected() == 0)
        throw DatabaseError(QStringLiteral("O registro foi alterado ou excluído por outro usuário."),
                            QStringLiteral("40001"));
}

// One transaction covers all the rows, and an exception from any of them skips the commit.
// Statuses and deletions are kept even on success, so a failed save can be tried again or undone;
// calling this twice without `commitUpdates` would write the same changes twice.
void Query::applyUpdates() {
    requireOpen();
    if (editing()) post();
    Transaction transaction(database());
    // Deletions go first so that an inserted row can reuse a key that a deleted one held.
    for (const auto& [position, row] : deleted_) applyRow(updateSql_.deleteSql, row.values, row.original, true);
    for (const Row& row : rows_) {
        if (row.status == RowStatus::Modified) applyRow(updateSql_.modifySql, row.values, row.original, true);
        if (row.status == RowStatus::Inserted) applyRow(updateSql_.insertSql, row.values, row.original, false);
    }
    transaction.commit();
}

// Makes the current values the new originals, so `cancelUpdates` can no longer go back past this
// point.
void Query::commitUpdates() {
    deleted_.clear();
    for (Row& row : rows_) {
        row.original = row.values;
        row.status = RowStatus::Unmodified;
    }
}

void Query::cancelUpdates() {
    if (!isOpen()) return;
    if (editing()) cancel();
    // Walks backwards so that an erase does not shift rows still to be visited; the test before
    // the decrement also copes with an empty list.
    for (size_t i = rows_.size(); i-- > 0;) {
        if (rows_[i].status == RowStatus::Inserted) {
            rows_.erase(rows_.begin() + i);
        } else {
            rows_[i].values = rows_[i].original;
            rows_[i].status = RowStatus::Unmodified;
        }
    }
    // Undone from the latest deletion to the earliest, because each position was taken after the
    // deletions before it. From A, B, C, deleting A and then B records 0 twice; putting back B and
    // then A restores the order.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        Row row = it->second;
        row.values = row.original;
        row.status = RowStatus::Unmodified;
        // Dropping the inserted rows may have made the list shorter than the recorded position, so
        // the position is held to the end of the list.
        rows_.insert(rows_.begin() + std::min<size_t>(it->first, rows_.size()), row);
    }
    deleted_.clear();
    if (current_ >= recordCount()) current_ = recordCount() - 1;
    // Rows may have come back to a dataset that had been emptied, which then needs a current
    // record again.
    if (current_ < 0 && !rows_.empty()) current_ = 0;
    eof_ = rows_.empty();
    emit rowsReset();
    emit scrolled();
}

}  // namespace db
