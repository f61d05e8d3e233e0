#include "db/transaction.h"

#include "db/database.h"
#include "db/error.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <atomic>

Q_DECLARE_LOGGING_CATEGORY(lcDb)

namespace db {

Transaction::Transaction(Database& database) : database_(database) {
    if (!database_.inTransaction()) {
        database_.startTransaction();
        own();
    }
}

Transaction::Transaction(Database& database, Pipeline& pipeline) : database_(database) {
    // A lost connection is found (and its session renewed) before deciding whether a transaction is open.
    database_.requireConnection(QStringLiteral("BEGIN"));
    if (!database_.inTransaction()) {
        pipeline.add(QStringLiteral("BEGIN"));
        // The transaction's settings (lock limit, synchronous commit) ride with its BEGIN.
        for (const QString& setting : database_.transactionSettings()) pipeline.addCompanion(setting);
        own();
    }
}

void Transaction::own() {
    owns_ = true;
    // An earlier owner whose transaction someone else ended gets its verdict back when this one finishes.
    previous_ = database_.owner_;
    previousEnd_ = database_.ownerEnd_;
    database_.owner_ = this;
    database_.ownerEnd_ = Database::EndedBehind::No;
}

// Gives the connection's transaction back, and says how it ended when someone else ended it.
Transaction::Ended Transaction::release() {
    owns_ = false;
    if (database_.owner_ != this) {
        // Someone else ended this transaction and a newer owner holds the connection: leave its transaction
        // alone and take this owner out of the chain of earlier ones.
        for (Transaction* t = database_.owner_; t; t = t->previous_)
            if (t->previous_ == this) {
                t->previous_ = previous_;
                t->previousEnd_ = previousEnd_;
                break;
            }
        return Ended::Elsewhere;
    }
    const auto how = database_.ownerEnd_;
    database_.owner_ = previous_;
    database_.ownerEnd_ = previousEnd_;
    switch (how) {
        case Database::EndedBehind::Committed:
            return Ended::Committed;
        case Database::EndedBehind::RolledBack:
            return Ended::RolledBack;
        case Database::EndedBehind::No:
            break;
    }
    return Ended::No;
}

Transaction::~Transaction() {
    if (!owns_) return;
    // A transaction a record screen committed for the owner, or one a newer owner holds, is not this owner's
    // to roll back; a stand-in is.
    const Ended ended = release();
    if (ended == Ended::Committed || ended == Ended::Elsewhere) return;
    try {
        database_.rollback();
    } catch (const vemra::Error& e) {
        qCWarning(lcDb) << "rollback failed:" << e.message();
    }
}

void Transaction::commit() {
    if (!owns_) return;
    switch (release()) {
        case Ended::No:
            database_.commit();
            return;
        case Ended::Committed:
            return;  // a record screen's save committed it, with this owner's work
        case Ended::RolledBack:
            database_.rollback();  // the stand-in
            [[fallthrough]];
        case Ended::Elsewhere:
            throw DatabaseError(QCoreApplication::translate("db",
                                                            "A transação foi desfeita por um erro anterior ou pela "
                                                            "perda da conexão: nada foi gravado."),
                                QStringLiteral("40000"));
    }
}

std::vector<Result> Transaction::commit(Pipeline& after) {
    if (!owns_) return after.run();
    const bool open = database_.ownerEnd_ == Database::EndedBehind::No && database_.inTransaction() &&
                      !database_.transactionFailed() && database_.owner_ == this;
    if (!open) {
        commit();  // throws: the work is gone
        return after.run();
    }
    Pipeline all(database_);
    all.add(QStringLiteral("COMMIT"));
    for (auto& item : after.items_) all.items_.push_back(std::move(item));
    after.items_.clear();
    std::vector<Result> results;
    try {
        results = all.run();  // a lost connection marks this owner's transaction as gone
    } catch (...) {
        release();
        throw;
    }
    release();
    // In a failed transaction the server takes COMMIT as ROLLBACK, without an error.
    if (results.front().command() == "ROLLBACK")
        throw DatabaseError(
            QCoreApplication::translate("db", "A transação foi desfeita por um erro anterior: nada foi gravado."),
            QStringLiteral("40000"));
    results.erase(results.begin());
    return results;
}

void Transaction::rollback() {
    if (!owns_) return;
    const Ended ended = release();
    if (ended == Ended::Committed || ended == Ended::Elsewhere) return;
    database_.rollback();
}

namespace {
std::atomic<unsigned> savepointCounter{0};
}

Savepoint::Savepoint(Database& database) : database_(database) {
    if (!database_.inTransaction()) return;
    name_ = QStringLiteral("vemra_sp_%1").arg(++savepointCounter);
    database_.exec(QStringLiteral("SAVEPOINT ") + name_);
    active_ = true;
}

Savepoint::~Savepoint() {
    if (!active_) return;
    try {
        database_.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name_);
        database_.exec(QStringLiteral("RELEASE SAVEPOINT ") + name_);
    } catch (const vemra::Error& e) {
        qCWarning(lcDb) << "rollback to savepoint failed:" << e.message();
    }
}

void Savepoint::release() {
    if (!active_) return;
    active_ = false;
    database_.exec(QStringLiteral("RELEASE SAVEPOINT ") + name_);
}

}  // namespace db
