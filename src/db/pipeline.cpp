/*
 * Queues statements and sends them through libpq's pipeline mode in one batch closed by a
 * synchronisation point, then reads the answers back in the same order. The connection, its
 * traffic counters and the standby handling belong to the Database, which also raises the errors.
 * Nothing reaches the server before run, which empties the queue and leaves pipeline mode on every
 * way out.
 */
#include "db/pipeline.h"

#include "db/error.h"
#include "db/sqltext.h"

#include <libpq-fe.h>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcDb)

namespace db {

void Pipeline::add(const QString& sql, std::vector<WireValue> values) {
    items_.push_back({sql, std::move(values)});
}

void Pipeline::add(const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds) {
    const ParsedSql parsed = rewriteBinds(sql);
    std::vector<WireValue> values;
    // Gives one value per entry of parsed.names, in that order. Binds the text doesn't use are
    // ignored, and a missing one throws before anything is queued.
    for (const QString& name : parsed.names) {
        auto it = std::find_if(binds.begin(), binds.end(),
                               [&](const auto& b) { return b.first.compare(name, Qt::CaseInsensitive) == 0; });
        if (it == binds.end()) throw vemra::Error(QStringLiteral("Parâmetro \"%1\" sem valor.").arg(name));
        values.push_back(toWire(it->second));
    }
    add(parsed.text, std::move(values));
}

namespace {

// Leaves pipeline mode whatever happened; on a connection that broke, the next statement's reconnection
// starts afresh.
struct SaiDoPipeline {
    pg_conn* conn;
    ~SaiDoPipeline() {
        if (PQpipelineStatus(conn) == PQ_PIPELINE_OFF) return;
        // libpq refuses to leave the mode while answers are unread, so run drains them first. This
        // also runs while an error thrown by run unwinds.
        if (!PQexitPipelineMode(conn) && PQstatus(conn) == CONNECTION_OK)
            qCWarning(lcDb) << "pipeline mode not left:" << PQerrorMessage(conn);
    }
};

}  // namespace

void Pipeline::addCompanion(const QString& sql) {
    items_.push_back({sql, {}, true});
}

void Pipeline::append(Pipeline& other) {
    for (Item& item : other.items_) items_.push_back(std::move(item));
    other.items_.clear();
}

std::vector<Result> Pipeline::run() {
    // The queue is emptied before anything can throw, so a failed run leaves nothing to be sent
    // again by the next.
    std::vector<Item> items = std::move(items_);
    items_.clear();
    if (items.empty()) return {};
    // This may reconnect, so the handle is read only afterwards.
    database_.requireConnection(items.front().sql);
    pg_conn* conn = database_.conn_;
    if (!PQenterPipelineMode(conn)) database_.raise(nullptr, items.front().sql);
    SaiDoPipeline sai{conn};

    bool sent = true;
    for (const Item& item : items) {
        if (database_.beforeStatement && !item.companion) database_.beforeStatement(item.sql);
        qCDebug(lcDb).noquote() << database_.name_ << "(pipeline)" << item.sql;
        const QByteArray text = item.sql.toUtf8();
        std::vector<const char*> data;
        std::vector<int> lengths, formats;
        for (const WireValue& v : item.values) {
            data.push_back(v.isNull ? nullptr : v.data.constData());
            lengths.push_back(int(v.data.size()));
            formats.push_back(v.binary ? 1 : 0);
        }
        if (!item.companion) ++database_.traffic_.statements;
        if (!PQsendQueryParams(conn, text.constData(), int(item.values.size()), nullptr, data.data(), lengths.data(),
                               formats.data(), 0)) {
            sent = false;
            break;
        }
    }
    // Counted once per batch: a BEGIN with two companions and one UPDATE adds two statements and
    // one round trip.
    ++database_.traffic_.roundTrips;
    if (sent) sent = PQpipelineSync(conn) != 0;
    if (!sent) database_.raise(nullptr, items.front().sql);
    // A commit at the head waits for the synchronous standby within its limit.
    const bool commitFirst = items.front().sql == QLatin1String("COMMIT") && items.front().values.empty();
    // The wait starts only once PQflush reports that nothing is left to send.
    const bool cut = commitFirst && PQflush(conn) == 0 && database_.awaitCommit();

    // One result per statement (each followed by a null), then the synchronisation point.
    std::vector<Result> results;
    std::size_t answered = 0;
    PGresult* failure = nullptr;
    QString failedSql;
    for (const Item& item : items) {
        PGresult* r = PQgetResult(conn);
        if (!r) {
            if (!failure) failedSql = item.sql;
            break;  // the connection broke
        }
        const auto status = PQresultStatus(r);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
            ++answered;
            if (item.companion)
                PQclear(r);
            else
                results.emplace_back(r);
        } else if (status == PGRES_PIPELINE_ABORTED || failure) {
            // Statements after the failed one still answer, as aborted. If the second of three
            // fails, answered stays 1, the second's result is kept for the error and the third's
            // is cleared.
            PQclear(r);
        } else {
            failure = r;
            failedSql = item.sql;
        }
        while (PGresult* extra = PQgetResult(conn)) PQclear(extra);
        if (PQstatus(conn) != CONNECTION_OK) break;
    }
    if (PQstatus(conn) == CONNECTION_OK) {
        PGresult* sync = PQgetResult(conn);
        if (sync) PQclear(sync);
    }
    if (failure || PQstatus(conn) != CONNECTION_OK || answered != items.size())
        database_.raise(failure, failedSql.isEmpty() ? items.front().sql : failedSql);
    // A failed transaction answers COMMIT with the tag ROLLBACK, and then no lapse is recorded.
    if (cut && results.front().command() == "COMMIT") database_.standbyLapse();
    return results;
}

}  // namespace db
