#include "db/transaction.h"

#include "db/database.h"
#include "db/error.h"

#include <QLoggingCategory>
#include <atomic>

Q_DECLARE_LOGGING_CATEGORY(lcDb)

namespace db {

Transaction::Transaction(Database& database) : database_(database) {
    if (!database_.inTransaction()) {
        database_.startTransaction();
        owns_ = true;
    }
}

Transaction::~Transaction() {
    if (!owns_) return;
    try {
        database_.rollback();
    } catch (const vemra::Error& e) {
        qCWarning(lcDb) << "rollback failed:" << e.message();
    }
}

void Transaction::commit() {
    if (!owns_) return;
    database_.commit();
    owns_ = false;
}

void Transaction::rollback() {
    if (!owns_) return;
    owns_ = false;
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
