#pragma once

#include "db/database.h"
#include "db/pipeline.h"

#include <QString>

namespace db {

// The owner of one transaction. It begins a transaction only when none is active on the connection; if it
// began one, it rolls it back when destroyed without `commit` (an exception on the way out, an early return).
// When the transaction belongs to an outer owner, `commit` and the destructor leave it alone. When someone else
// rolled the transaction back (the error window after a failure, a lost connection), `commit` throws: the
// work is gone, and the owner must not take the statements it ran afterwards for a recorded whole.
class Transaction {
public:
    explicit Transaction(Database& database);
    // The same, with its BEGIN sent as the first statement of `pipeline`, so that it costs no round trip of its
    // own. Until the pipeline runs the transaction is not open yet; if the pipeline never runs, there is nothing
    // to roll back.
    Transaction(Database& database, Pipeline& pipeline);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool owns() const { return owns_; }
    void commit();
    // Commits and runs the statements of `after` in the same round trip (COMMIT first). Inside an outer owner's
    // transaction only `after` runs. The commit is checked as `commit` checks it.
    std::vector<Result> commit(Pipeline& after);
    void rollback();

private:
    enum class Ended { No, Committed, RolledBack, Elsewhere };
    void own();
    Ended release();

    Database& database_;
    bool owns_ = false;
    Transaction* previous_ = nullptr;
    Database::EndedBehind previousEnd_ = Database::EndedBehind::No;
};

// A savepoint inside the open transaction, so that the failure of the statements after it can be undone
// without losing the transaction. Outside a transaction every statement commits on its own and there is
// nothing to protect: the savepoint does nothing then.
class Savepoint {
public:
    explicit Savepoint(Database& database);
    ~Savepoint();  // rolls back to the savepoint unless released
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();

private:
    Database& database_;
    QString name_;
    bool active_ = false;
};

}  // namespace db
