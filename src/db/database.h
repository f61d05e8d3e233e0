#pragma once

#include "db/values.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db {

class Query;
class Pipeline;
class Transaction;
class DatabaseError;

// Where a connection goes, as libpq takes it: the servers in the order they are tried (comma-separated hosts and
// ports, one port for all or one per host) and which of them takes the session ("read-write": the primary only).
struct Address {
    QString hosts, ports, targetSessionAttrs;
};
// From a parameter list: HOST, else SERVER NAME ("host[:port]", several separated by commas); PORT, which wins over
// the ports of SERVER NAME; TARGET SESSION ATTRS.
Address addressFromParams(const QStringList& params);
// The parameter lines (HOST, PORT, TARGET SESSION ATTRS) of every server an open connection was given, not only the
// one it reached, so that another connection made from them follows the primary as this one does.
QStringList addressParams(pg_conn* connection);

// An owned libpq result.
class Result {
public:
    Result() = default;
    explicit Result(pg_result* result) : result_(result) {}
    pg_result* get() const { return result_.get(); }
    int rows() const;
    int columns() const;
    QString columnName(int column) const;
    FieldType columnType(int column) const;
    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;
    // Rows changed by an INSERT, UPDATE or DELETE.
    int rowsAffected() const;
    // The command tag ("UPDATE 1", "SELECT 3").
    QByteArray command() const;

private:
    struct Clear {
        void operator()(pg_result* r) const;
    };
    std::unique_ptr<pg_result, Clear> result_;
};

// A database connection object known by a logical name ("Data_Base"). It either adopts a connection that its
// owner (the host) opened, sharing that session and never closing it, or opens one of its own from its
// name=value parameter list.
class Database {
public:
    explicit Database(QString databaseName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The connection registered under a logical name, compared without regard to letter case.
    static Database* find(const QString& databaseName);
    static Database& named(const QString& databaseName);  // throws when there is none

    const QString& databaseName() const { return name_; }

    // Adopts an open connection: no login, no after-connect step; the owner keeps it. While adopted, the
    // connection's notices go to this layer's log; detaching gives the owner its own notice processor back.
    void attach(pg_conn* handle);
    // Lets go of an adopted connection (its datasets stay as they are).
    void detach();
    pg_conn* handle() const { return conn_; }
    bool connected() const;
    bool ownsConnection() const { return owned_; }

    // Opens a connection of its own from the parameter list (SERVER NAME or HOST, PORT, DATABASE NAME,
    // USER NAME or USERNAME, PASSWORD) and runs `afterConnect`. Passwords are never taken from a password
    // file. Throws DatabaseError when the server refuses.
    //
    // A connection that was lost (the server restarted, the network dropped) fails its statement with
    // `connectionLost()`; the next statement first reconnects it, adopted or not (one round trip), runs
    // `afterConnect` again, since the new session lost the old one's settings, and goes on; while the server
    // does not answer, every statement fails with the same clear message.
    void open();
    // Closes every dataset on this connection, then finishes an owned connection or detaches an adopted one.
    void close();
    // True when the server asked for the password and it was accepted.
    bool usedPassword() const;
    std::function<void(Database&)> afterConnect;

    // name=value lines. The list cannot be changed while a connection is attached.
    const QStringList& params() const { return params_; }
    void setParams(const QStringList& lines);
    QString param(const QString& name) const;
    void setParam(const QString& name, const QString& value);

    // Transactions. `startTransaction` begins one only when none is active. `commit` of a transaction that
    // failed (the server answers COMMIT with ROLLBACK) throws: nothing was recorded.
    bool inTransaction() const;
    bool transactionFailed() const;
    void startTransaction();
    void commit();
    void rollback();
    // True while a db::Transaction owns the open transaction.
    bool transactionOwned() const { return owner_ != nullptr; }
    // Ends a failed transaction for the error window, so that it can still ask the database for the user
    // text. A db::Transaction that still owns it learns that its work is gone and refuses to commit; until
    // it finishes, a stand-in transaction (begun by `standInForOwner`) keeps its remaining statements from
    // committing one by one.
    void endFailedTransaction();
    void standInForOwner();

    // The longest a statement of a transaction this connection begins waits for a row or table another session
    // holds (another station recording on the same order, a long report): past it the statement fails with
    // SQLSTATE 55P03 (`DatabaseError::lockTimeout()`) and the transaction is to be rolled back. It is set with
    // the BEGIN, in the same round trip, for that transaction only, so the host's own work on a shared
    // connection keeps its settings. Zero leaves the session's own limit. Default: the setting
    // VEMRA_ESPERA_BLOQUEIO_MS, else 5000 ms.
    std::chrono::milliseconds lockTimeout() const { return lockTimeout_; }
    void setLockTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds defaultLockTimeout();
    // The statement that begins one of this connection's transactions with its settings (lock limit, synchronous
    // commit), one round trip.
    QString beginStatement() const;
    // The settings each transaction this connection begins takes ("SET LOCAL ..."), in the order they are sent.
    QStringList transactionSettings() const;

    // Synchronous commit. Each transaction this connection begins asks for `synchronous_commit = on`: where the
    // server names a synchronous standby, its COMMIT is answered once the standby holds it too, so that a weighing
    // reported as recorded is still there after the standby is promoted. A standby that does not answer must not
    // stop the line: a COMMIT still waiting after `standbyWait()` is cancelled, which ends the wait with the
    // transaction committed on the primary alone (the server says so in its log). The connection then records on
    // with `synchronous_commit = local` for `standbyRetry()` before it waits for the standby again, logs a warning
    // for the plant's IT and keeps one for the operator (`takeStandbyWarning`). Zero waits without a limit.
    // Defaults: the settings VEMRA_ESPERA_REPLICA_MS (3000) and VEMRA_REPLICA_NOVA_TENTATIVA_S (60).
    std::chrono::milliseconds standbyWait() const { return standbyWait_; }
    void setStandbyWait(std::chrono::milliseconds wait);
    std::chrono::seconds standbyRetry() const { return standbyRetry_; }
    void setStandbyRetry(std::chrono::seconds retry);
    static std::chrono::milliseconds defaultStandbyWait();
    static std::chrono::seconds defaultStandbyRetry();
    // True while the connection records without waiting for the standby.
    bool standbyLapsed() const;
    // The operator's warning of the last lapse, once; empty when there is none to give.
    QString takeStandbyWarning();

    // Runs a statement written with $n placeholders; values are sent as text (byte arrays as bytea).
    Result exec(const QString& sql, const std::vector<WireValue>& values = {});
    // Runs a statement written with named binds; returns the rows it changed.
    int execute(const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds = {});

    // What this connection has sent since it was created or last reset: statements, and round trips to the
    // server (each statement is one today; a pipeline of statements would count once). Benchmarks and tests read
    // it to hold the station to few round trips.
    struct Traffic {
        std::uint64_t statements = 0;
        std::uint64_t roundTrips = 0;
    };
    const Traffic& traffic() const { return traffic_; }
    void resetTraffic() { traffic_ = {}; }

    // Called with each statement's text just before it is sent, alone or in a pipeline. Tests use it to end the
    // server's process at a chosen step and see the connection drop there; the module leaves it empty.
    std::function<void(const QString&)> beforeStatement;

    void registerDataset(Query* dataset);
    void unregisterDataset(Query* dataset);
    void closeDatasets();

private:
    friend class Transaction;
    friend class Pipeline;
    // How the owner's transaction ended when someone else ended it.
    enum class EndedBehind { No, Committed, RolledBack };

    void requireConnection(const QString& sql);
    void reconnect(const QString& sql);
    // True when the server the connection reached is a standby in recovery (it reports it at every change).
    bool serverIsStandby() const;
    // Waits for the answer of a COMMIT that was sent, cancelling it at the standby's limit; true when cancelled.
    bool awaitCommit();
    // A COMMIT that the standby did not confirm in time went through on the primary alone.
    void standbyLapse();
    // BEGIN with the transaction's lock limit, one round trip.
    void begin();
    void restoreNoticeReceiver();
    void endedBehindOwner(EndedBehind how);
    [[noreturn]] void raise(pg_result* result, const QString& sql);

    QString name_;
    QStringList params_;
    pg_conn* conn_ = nullptr;
    bool owned_ = false;
    // The adopted connection's own notice receiver, given back on detach.
    void (*hostNotice_)(void*, const pg_result*) = nullptr;
    Transaction* owner_ = nullptr;
    EndedBehind ownerEnd_ = EndedBehind::No;
    std::vector<Query*> datasets_;
    Traffic traffic_;
    std::chrono::milliseconds lockTimeout_ = defaultLockTimeout();
    std::chrono::milliseconds standbyWait_ = defaultStandbyWait();
    std::chrono::seconds standbyRetry_ = defaultStandbyRetry();
    std::chrono::steady_clock::time_point localUntil_{};
    bool standbyWarning_ = false;
    // The server answered as a standby (read-only): the next statement looks for the primary again.
    bool notPrimary_ = false;
};

// The failure of a statement because the connection to the server was lost, in the operator's words; the
// server's or libpq's own text stays in the detail.
DatabaseError connectionLostError(const QString& technical);
// The operator's text of a statement that waited for another session's lock longer than the transaction's limit.
QString lockTimeoutMessage();
// The operator's text of a commit that the standby did not confirm in time.
QString standbyLapseMessage();

// Runs `work` inside a savepoint when a transaction is open, so that its failure leaves the transaction usable;
// returns false (and rolls back to the savepoint) when it threw.
bool absorbFailure(Database& database, const std::function<void()>& work);

}  // namespace db
