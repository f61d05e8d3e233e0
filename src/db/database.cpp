/*
 * Holds one PostgreSQL session through libpq, either opened here from "NAME=value" lines or lent
 * by a host, and runs the program's statements on it. Statements go through exec(), or begin() for
 * the opening of a transaction; both first call requireConnection(), which may reset a dead
 * session, and hand failures to raise(), which turns them into exceptions. Transaction state is
 * read from libpq rather than kept here, while ownerEnd_ remembers a transaction that ended
 * without its owner. COMMIT has a limited wait for the synchronous standby, and running out of it
 * changes the settings that later transactions begin with.
 */
#include "db/database.h"

#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "db/transaction.h"

#include <libpq-fe.h>
#include <poll.h>
#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <algorithm>
#include <cerrno>
#include <cstring>

// Warnings and above are shown by default; the statement traces and the reconnect message need the
// category's debug or info level switched on.
Q_LOGGING_CATEGORY(lcDb, "vemra.db", QtWarningMsg)

namespace db {

// ---------------------------------------------------------------------------------------------- Result

void Result::Clear::operator()(pg_result* r) const {
    // The deleter behind result_: libpq allocated the result, so PQclear must free it.
    PQclear(r);
}

int Result::rows() const {
    return result_ ? PQntuples(result_.get()) : 0;
}
int Result::columns() const {
    return result_ ? PQnfields(result_.get()) : 0;
}
QString Result::columnName(int column) const {
    return QString::fromUtf8(PQfname(result_.get(), column));
}
FieldType Result::columnType(int column) const {
    return fieldTypeOf(PQftype(result_.get(), column));
}
bool Result::isNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

// NULL is tested first because libpq hands out an empty string for it too; without the test a NULL
// text could not be told from ''. NULL becomes an invalid QVariant.
QVariant Result::value(int row, int column) const {
    if (isNull(row, column)) return {};
    return fromWire(PQgetvalue(result_.get(), row, column), PQgetlength(result_.get(), row, column),
                    columnType(column));
}

// The server's whole command tag, such as "UPDATE 5" or "ROLLBACK"; commit() relies on it to learn
// how a transaction really ended.
QByteArray Result::command() const {
    return result_ ? QByteArray(PQcmdStatus(result_.get())) : QByteArray();
}

// libpq gives the count as text, and an empty text for commands that have none: "UPDATE 5" yields
// 5, "BEGIN" yields 0.
int Result::rowsAffected() const {
    const char* n = result_ ? PQcmdTuples(result_.get()) : "";
    return *n ? QByteArray(n).toInt() : 0;
}

// ---------------------------------------------------------------------------------------------- registry

namespace {

QMutex registryMutex;
// Built on first use. Callers hold registryMutex for as long as they use the reference.
QHash<QString, Database*>& registry() {
    static QHash<QString, Database*> databases;
    return databases;
}

// The notice processor for sessions opened by open(). It takes the place of libpq's default, which
// prints to stderr.
void ignoreNotice(void*, const char* message) {
    qCDebug(lcDb) << "notice:" << message;
}

void logNotice(void*, const PGresult* notice) {
    qCDebug(lcDb) << "notice:" << PQresultErrorMessage(notice);
}

}  // namespace

// The key is the upper-cased name, so lookups ignore case. A second object with the same name
// takes over the entry of the first.
Database::Database(QString databaseName) : name_(std::move(databaseName)) {
    QMutexLocker lock(&registryMutex);
    registry().insert(name_.toUpper(), this);
}

Database::~Database() {
    close();
    // The loop runs over a copy, so a query that unregisters itself meanwhile cannot upset the
    // iteration.
    for (Query* q : std::vector<Query*>(datasets_)) q->forgetDatabase();
    QMutexLocker lock(&registryMutex);
    auto it = registry().find(name_.toUpper());
    // The entry may by now belong to a newer object of the same name; only this object's own entry
    // is removed.
    if (it != registry().end() && it.value() == this) registry().erase(it);
}

// Returns null for an unknown name. The registry does not own the object, so the pointer is good
// only while that Database lives.
Database* Database::find(const QString& databaseName) {
    QMutexLocker lock(&registryMutex);
    return registry().value(databaseName.toUpper(), nullptr);
}

Database& Database::named(const QString& databaseName) {
    if (Database* db = find(databaseName)) return *db;
    throw vemra::Error(QStringLiteral("Banco de dados \"%1\" não encontrado.").arg(databaseName));
}

// ---------------------------------------------------------------------------------------------- addresses

namespace {

// The first matching line wins, and only its first '=' separates: "PASSWORD=a=b" gives "a=b". The
// name is compared trimmed and without case, but the value keeps its spaces; callers that do not
// want them trim it.
QString paramOf(const QStringList& params, const QString& name) {
    for (const QString& line : params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

}  // namespace

// HOST takes precedence over SERVER NAME, and PORT over ports written inside SERVER NAME. For
// "srv1:5433, srv2" the result is hosts "srv1,srv2" and ports "5433,".
Address addressFromParams(const QStringList& params) {
    Address a;
    a.hosts = paramOf(params, QStringLiteral("HOST")).trimmed();
    a.ports = paramOf(params, QStringLiteral("PORT")).trimmed();
    a.targetSessionAttrs = paramOf(params, QStringLiteral("TARGET SESSION ATTRS")).trimmed();
    const QString server = paramOf(params, QStringLiteral("SERVER NAME")).trimmed();
    if (a.hosts.isEmpty() && !server.isEmpty()) {
        // "host:port" each; a socket folder has no port of its own.
        QStringList hosts, ports;
        bool anyPort = false;
        for (const QString& entry : server.split(QLatin1Char(','))) {
            const QString e = entry.trimmed();
            const qsizetype colon = e.startsWith(QLatin1Char('/')) ? -1 : e.lastIndexOf(QLatin1Char(':'));
            hosts << (colon > 0 ? e.left(colon) : e);
            // An entry without a port still adds an empty one: libpq pairs the two lists by
            // position and takes an empty port as the default.
            ports << (colon > 0 ? e.mid(colon + 1) : QString());
            anyPort = anyPort || colon > 0;
        }
        a.hosts = hosts.join(QLatin1Char(','));
        if (a.ports.isEmpty() && anyPort) a.ports = ports.join(QLatin1Char(','));
    }
    return a;
}

// Reads the settings of a live connection back into lines that addressFromParams() understands.
// Unset or empty options are left out, and a null connection gives an empty list.
QStringList addressParams(pg_conn* connection) {
    QStringList lines;
    if (!connection) return lines;
    PQconninfoOption* options = PQconninfo(connection);
    if (!options) return lines;
    const std::pair<const char*, const char*> wanted[] = {
        {"host", "HOST"}, {"port", "PORT"}, {"target_session_attrs", "TARGET SESSION ATTRS"}};
    for (const auto& [keyword, name] : wanted)
        for (PQconninfoOption* o = options; o->keyword; ++o)
            if (std::strcmp(o->keyword, keyword) == 0 && o->val && *o->val)
                lines << QString::fromLatin1(name) + QLatin1Char('=') + QString::fromUtf8(o->val);
    PQconninfoFree(options);
    return lines;
}

// ---------------------------------------------------------------------------------------------- connection

void Database::attach(pg_conn* handle) {
    // Attaching the same lent handle twice must do nothing: a second PQsetNoticeReceiver would
    // return logNotice itself and the host's receiver would be lost.
    if (conn_ && conn_ == handle && !owned_) return;
    if (conn_) close();
    conn_ = handle;
    owned_ = false;
    // The module's statements leave their notices in its log; the owner's receiver is kept to be given back,
    // because after the module is unloaded a notice must never reach code that is gone. (The owner's notice
    // processor and its argument are never touched: libpq's own receiver, which takes no argument, calls it.)
    if (conn_) hostNotice_ = PQsetNoticeReceiver(conn_, logNotice, nullptr);
}

// Only a lent connection has a receiver to give back. Clearing hostNotice_ makes a second call
// harmless.
void Database::restoreNoticeReceiver() {
    if (!conn_ || owned_ || !hostNotice_) return;
    PQsetNoticeReceiver(conn_, hostNotice_, nullptr);
    hostNotice_ = nullptr;
}

void Database::detach() {
    if (owned_) return;
    // Must come before conn_ is cleared, since it needs the handle. The connection itself stays
    // open for the host.
    restoreNoticeReceiver();
    conn_ = nullptr;
}

// This is libpq's last known state, with no question to the server; a dropped link shows only
// after some traffic has failed on it.
bool Database::connected() const {
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

void Database::open() {
    if (connected()) return;
    // Frees what is left of a broken connection, and closes its datasets, before a new one is
    // made.
    close();
    std::vector<QByteArray> keys, values;
    auto add = [&](const char* key, const QString& value) {
        // Blank settings are left out altogether, so libpq applies its own default for them.
        if (value.trimmed().isEmpty()) return;
        keys.emplace_back(key);
        values.push_back(value.trimmed().toUtf8());
    };
    const Address address = addressFromParams(params_);
    QString user = param(QStringLiteral("USER NAME"));
    if (user.isEmpty()) user = param(QStringLiteral("USERNAME"));
    add("host", address.hosts);
    add("port", address.ports);
    // The module writes: of the servers listed, only the primary takes its sessions (a standby answers read-only).
    add("target_session_attrs",
        address.targetSessionAttrs.isEmpty() ? QStringLiteral("read-write") : address.targetSessionAttrs);
    add("dbname", param(QStringLiteral("DATABASE NAME")));
    add("user", user);
    // The password is the typed one or none: never a password file or the environment.
    const QString password = param(QStringLiteral("PASSWORD"));
    // Does not go through add(), which would trim it: spaces at either end may be part of the
    // password.
    if (!password.isEmpty()) {
        keys.emplace_back("password");
        values.push_back(password.toUtf8());
    }
    add("passfile", QStringLiteral("/nonexistent/pgpass"));
    add("connect_timeout", param(QStringLiteral("CONNECT TIMEOUT")).isEmpty()
                               ? QStringLiteral("10")
                               : param(QStringLiteral("CONNECT TIMEOUT")));
    add("application_name", QStringLiteral("pesagemdesossa"));
    // Makes the server write dates in ISO form and read ambiguous ones day first, so 03/04/2024 is
    // 3 April.
    add("options", QStringLiteral("-c datestyle=ISO,DMY"));
    std::vector<const char*> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        // The text is copied before PQfinish, which frees the memory it lies in.
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(message, QStringLiteral("08001"));
    }
    if (password.isEmpty() && PQconnectionUsedPassword(conn)) {
        // A password that nobody typed came from somewhere else; such a login is not accepted.
        PQfinish(conn);
        throw DatabaseError(QStringLiteral("Senha não informada."), QStringLiteral("28P01"));
    }
    PQsetNoticeProcessor(conn, ignoreNotice, nullptr);
    // Set before afterConnect runs, so that the callback can already send statements through this
    // object. If it throws, the session is closed again rather than left half prepared.
    conn_ = conn;
    owned_ = true;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

// owned_ is cleared last on purpose: while it is still true, restoreNoticeReceiver() leaves alone
// a handle that PQfinish has just freed. A lent handle is not finished, only given its receiver
// back.
void Database::close() {
    closeDatasets();
    if (owned_ && conn_) PQfinish(conn_);
    restoreNoticeReceiver();
    conn_ = nullptr;
    owned_ = false;
}

bool Database::usedPassword() const {
    return conn_ && PQconnectionUsedPassword(conn_) != 0;
}

// ---------------------------------------------------------------------------------------------- parameters

void Database::setParams(const QStringList& lines) {
    // Even a broken connection counts as open here until close() or detach() has let go of it.
    if (conn_) throw vemra::Error(QStringLiteral("Não é possível alterar os parâmetros com a conexão aberta."));
    params_ = lines;
}

QString Database::param(const QString& name) const {
    return paramOf(params_, name);
}

// Finds the line by the same rule as paramOf(), so param() reads back what was written here; an
// unknown name is appended. The server sees the value only at the next open().
void Database::setParam(const QString& name, const QString& value) {
    for (QString& line : params_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            line = name + QLatin1Char('=') + value;
            return;
        }
    }
    params_.append(name + QLatin1Char('=') + value);
}

// ---------------------------------------------------------------------------------------------- transactions

bool Database::inTransaction() const {
    if (!conn_) return false;
    const auto status = PQtransactionStatus(conn_);
    // A failed transaction counts too, since it still has to be ended. A lost connection has the
    // status unknown and counts as none.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool Database::transactionFailed() const {
    return conn_ && PQtransactionStatus(conn_) == PQTRANS_INERROR;
}

// Joins a transaction that is already open instead of starting another.
void Database::startTransaction() {
    if (!inTransaction()) begin();
}

std::chrono::milliseconds Database::defaultLockTimeout() {
    bool ok = false;
    const qint64 ms = qEnvironmentVariable("VEMRA_ESPERA_BLOQUEIO_MS").trimmed().toLongLong(&ok);
    // Text that is no number, or a negative one, gives 5000 ms. Zero is accepted, and then
    // transactionSettings() sends no lock_timeout, leaving the session's own value in force.
    return std::chrono::milliseconds(ok && ms >= 0 ? ms : 5000);
}

void Database::setLockTimeout(std::chrono::milliseconds timeout) {
    lockTimeout_ = timeout.count() < 0 ? std::chrono::milliseconds(0) : timeout;
}

// With a 5000 ms limit and no lapse this gives "BEGIN; SET LOCAL lock_timeout = 5000; SET LOCAL
// synchronous_commit = on". SET LOCAL works only inside a transaction, hence the order, and ends
// with it, so a host's session keeps its own settings.
QString Database::beginStatement() const {
    return (QStringList{QStringLiteral("BEGIN")} + transactionSettings()).join(QStringLiteral("; "));
}

QStringList Database::transactionSettings() const {
    QStringList settings;
    if (lockTimeout_.count() > 0) settings << QStringLiteral("SET LOCAL lock_timeout = %1").arg(lockTimeout_.count());
    // "local" waits for the primary's own disk only, "on" for the synchronous standby as well. The
    // choice is made at BEGIN and holds for the whole transaction, even if the lapse ends
    // meanwhile.
    settings << (standbyLapsed() ? QStringLiteral("SET LOCAL synchronous_commit = local")
                                 : QStringLiteral("SET LOCAL synchronous_commit = on"));
    return settings;
}

namespace {

// Falls back when the variable is missing, not a number or negative; zero is a valid setting. The
// unit is the caller's.
qint64 settingNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 n = qEnvironmentVariable(name).trimmed().toLongLong(&ok);
    return ok && n >= 0 ? n : fallback;
}

}  // namespace

std::chrono::milliseconds Database::defaultStandbyWait() {
    return std::chrono::milliseconds(settingNumber("VEMRA_ESPERA_REPLICA_MS", 3000));
}

std::chrono::seconds Database::defaultStandbyRetry() {
    return std::chrono::seconds(settingNumber("VEMRA_REPLICA_NOVA_TENTATIVA_S", 60));
}

void Database::setStandbyWait(std::chrono::milliseconds wait) {
    standbyWait_ = wait.count() < 0 ? std::chrono::milliseconds(0) : wait;
}

void Database::setStandbyRetry(std::chrono::seconds retry) {
    standbyRetry_ = retry.count() < 0 ? std::chrono::seconds(0) : retry;
    // A lapse already running is measured anew from now, so a retry of 0 ends it at once.
    if (standbyLapsed()) localUntil_ = std::chrono::steady_clock::now() + standbyRetry_;
}

bool Database::standbyLapsed() const {
    // The default time point means that no lapse has happened yet. The steady clock keeps changes
    // of the system time out of the comparison.
    return localUntil_ != std::chrono::steady_clock::time_point{} && std::chrono::steady_clock::now() < localUntil_;
}

QString standbyLapseMessage() {
    return QCoreApplication::translate("db",
                                       "O servidor reserva do banco de dados não confirmou a gravação: as pesagens "
                                       "estão sendo gravadas só no servidor principal. Avise a informática.");
}

// Reading the warning clears it, so the operator is told once however many lapses came before the
// reading.
QString Database::takeStandbyWarning() {
    if (!standbyWarning_) return {};
    standbyWarning_ = false;
    return standbyLapseMessage();
}

void Database::standbyLapse() {
    // With a retry of 60 s, transactions begun in the next 60 s commit locally; the first one
    // begun after that waits for the standby again.
    localUntil_ = std::chrono::steady_clock::now() + standbyRetry_;
    standbyWarning_ = true;
    qCWarning(lcDb).noquote() << name_ << "the synchronous standby did not confirm a commit within"
                              << standbyWait_.count() << "ms: the transaction is committed on the primary only;"
                              << "commits wait for the standby again in" << standbyRetry_.count() << "s";
}

// Waits until the answer to a COMMIT already sent can be read without blocking, and returns true
// when the limit ran out and a cancel was attempted. It does not read the result; exec() does. A
// limit of 0 returns at once, and exec() then waits as long as the server takes.
bool Database::awaitCommit() {
    if (standbyWait_.count() == 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + standbyWait_;
    bool cancelled = false;
    while (PQisBusy(conn_)) {
        const int socket = PQsocket(conn_);
        if (socket < 0) break;
        int timeout = -1;
        if (!cancelled) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // Recomputed on each pass, so early wake-ups do not lengthen the wait: after 1200 of
            // 3000 ms, 1800 remain. It is kept at 0 or more because poll() takes a negative
            // timeout as endless, which is wanted only after the cancel.
            timeout = int(std::max<qint64>(0, left.count()));
        }
        pollfd ready{socket, POLLIN, 0};
        const int n = ::poll(&ready, 1, timeout);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {
            // Still waiting for the standby: the cancel ends the wait, the transaction stays committed.
            if (PGcancel* cancel = PQgetCancel(conn_)) {
                char error[256];
                if (!PQcancel(cancel, error, sizeof error))
                    qCWarning(lcDb) << "the commit's cancel was not sent:" << error;
                PQfreeCancel(cancel);
            }
            cancelled = true;
            continue;
        }
        // On a broken socket the loop just ends; exec()'s PQgetResult then brings out the error.
        if (n < 0 || !PQconsumeInput(conn_)) break;
    }
    return cancelled;
}

void Database::begin() {
    // Two commands in one simple query: one round trip, one statement sent. The limit is a number of this
    // program, never outside text.
    const QString sql = beginStatement();
    requireConnection(sql);
    if (beforeStatement) beforeStatement(QStringLiteral("BEGIN"));
    qCDebug(lcDb).noquote() << name_ << sql;
    ++traffic_.statements;
    ++traffic_.roundTrips;
    // PQexec rather than exec(), because PQexecParams accepts only one command in its text.
    PGresult* result = PQexec(conn_, sql.toUtf8().constData());
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK) raise(result, sql);
    PQclear(result);
}

void Database::endedBehindOwner(EndedBehind how) {
    // A rollback, once noted, is not overwritten by a later commit: the owner must still learn
    // that part of its work was lost.
    if (owner_ && ownerEnd_ != EndedBehind::RolledBack) ownerEnd_ = how;
}

void Database::commit() {
    if (!inTransaction()) return;
    // Asked before COMMIT is sent, since afterwards the session is idle and the failure no longer
    // shows.
    const bool failed = transactionFailed();
    const Result result = exec(QStringLiteral("COMMIT"));
    // In a failed transaction the server takes COMMIT as ROLLBACK, without an error.
    const bool rolledBack = failed || result.command() == "ROLLBACK";
    endedBehindOwner(rolledBack ? EndedBehind::RolledBack : EndedBehind::Committed);
    if (rolledBack)
        throw DatabaseError(
            QCoreApplication::translate("db", "A transação foi desfeita por um erro anterior: nada foi gravado."),
            QStringLiteral("40000"));
}

void Database::rollback() {
    if (!inTransaction()) return;
    // Noted before the statement is sent, so the record stands even if ROLLBACK itself throws.
    endedBehindOwner(EndedBehind::RolledBack);
    exec(QStringLiteral("ROLLBACK"));
}

void Database::endFailedTransaction() {
    if (transactionFailed()) rollback();
}

void Database::standInForOwner() {
    // After a rollback behind the owner's back, the statements that follow would each commit on
    // their own; a new transaction keeps them together. ownerEnd_ stays RolledBack.
    if (owner_ && ownerEnd_ == EndedBehind::RolledBack && !inTransaction()) begin();
}

// ---------------------------------------------------------------------------------------------- statements

void Database::requireConnection(const QString& sql) {
    if (!conn_)
        throw DatabaseError(QStringLiteral("Conexão \"%1\" não está aberta.").arg(name_), QStringLiteral("08003"));
    // A lost session is renewed here, before the next statement, and the statement that failed is
    // not repeated: raise() has already reported it.
    if (PQstatus(conn_) == CONNECTION_BAD || notPrimary_) reconnect(sql);
}

bool Database::serverIsStandby() const {
    // libpq keeps this value as the server reports it, so no query is sent. A server that does not
    // report it counts as a primary.
    const char* hotStandby = PQparameterStatus(conn_, "in_hot_standby");
    return hotStandby && std::strcmp(hotStandby, "on") == 0;
}

QString lockTimeoutMessage() {
    return QCoreApplication::translate("db",
                                       "Os dados estão sendo gravados por outra estação. Aguarde um momento e tente "
                                       "de novo: nada foi gravado.");
}

DatabaseError connectionLostError(const QString& technical) {
    return DatabaseError(QCoreApplication::translate("db",
                                                     "A conexão com o banco de dados foi perdida. Aguarde o "
                                                     "servidor voltar a responder e repita a operação."),
                         QStringLiteral("08006"), technical);
}

void Database::reconnect(const QString& sql) {
    // A new session on the same connection object: the host's handle stays valid for the host too.
    ++traffic_.roundTrips;
    // Connects again with the parameters of the original connection and keeps the same PGconn.
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK)
        throw connectionLostError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed() + QStringLiteral("\nSQL: ") + sql);
    // Whatever transaction was open died with the old session.
    endedBehindOwner(EndedBehind::RolledBack);
    // A list of servers without "read-write" may lead to a standby again: no session for the module there.
    notPrimary_ = serverIsStandby();
    if (notPrimary_)
        throw connectionLostError(QStringLiteral("%1:%2 is a standby in recovery\nSQL: %3")
                                      .arg(QString::fromUtf8(PQhost(conn_)), QString::fromUtf8(PQport(conn_)), sql));
    qCInfo(lcDb).noquote() << name_ << "reconnected to" << PQhost(conn_) << PQport(conn_);
    // The new session has none of the old one's settings, so the callback runs again. notPrimary_
    // is false by now; otherwise its own statements would start another reset.
    if (afterConnect) afterConnect(*this);
    standInForOwner();
}

// Takes over the result, which may be null, and always throws. Everything needed is copied into
// strings before PQclear.
void Database::raise(pg_result* result, const QString& sql) {
    if (PQstatus(conn_) != CONNECTION_OK) {
        const QString technical = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(conn_));
        if (result) PQclear(result);
        endedBehindOwner(EndedBehind::RolledBack);
        throw connectionLostError(technical.trimmed() + QStringLiteral("\nSQL: ") + sql);
    }
    auto field = [result](int code) {
        return result ? QString::fromUtf8(PQresultErrorField(result, code)) : QString();
    };
    QString message = field(PG_DIAG_MESSAGE_PRIMARY);
    QString state = field(PG_DIAG_SQLSTATE);
    // 25006 is a write refused in a read-only transaction. On a primary it stays an ordinary
    // error; only on a standby does it set notPrimary_, which makes the next statement reconnect.
    if (state == QLatin1String("25006") && serverIsStandby()) {
        // The server became a standby under this session (or it was one): the primary is elsewhere now, and the
        // operator reads what a lost connection says.
        notPrimary_ = true;
        endedBehindOwner(EndedBehind::RolledBack);
        const QString technical = message + QStringLiteral("\nSQL: ") + sql;
        if (result) PQclear(result);
        throw connectionLostError(technical);
    }
    QString detail = field(PG_DIAG_MESSAGE_DETAIL);
    if (message.isEmpty()) message = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    if (state == QLatin1String("55P03")) {
        // The wait for another session's lock ran out: the operator reads what happened, the server's words stay
        // in the detail.
        detail = detail.isEmpty() ? message : message + QLatin1Char('\n') + detail;
        message = lockTimeoutMessage();
    }
    DatabaseError error(message, state, detail, field(PG_DIAG_MESSAGE_HINT), field(PG_DIAG_CONTEXT), sql);
    if (result) PQclear(result);
    throw error;
}

Result Database::exec(const QString& sql, const std::vector<WireValue>& values) {
    requireConnection(sql);
    if (beforeStatement) beforeStatement(sql);
    qCDebug(lcDb).noquote() << name_ << sql;
    const QByteArray text = sql.toUtf8();
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
    for (const WireValue& v : values) {
        // These pointers lead into the caller's values, which must outlive the call. A null
        // pointer is how libpq is told of NULL; an empty text keeps a valid pointer and length 0.
        data.push_back(v.isNull ? nullptr : v.data.constData());
        lengths.push_back(int(v.data.size()));
        formats.push_back(v.binary ? 1 : 0);
    }
    ++traffic_.statements;
    ++traffic_.roundTrips;
    PGresult* result = nullptr;
    bool cut = false;
    // Only this exact text without values gets the limited wait, so commit() must send it just so.
    if (values.empty() && sql == QLatin1String("COMMIT")) {
        // The commit waits for the synchronous standby within its limit.
        if (PQsendQuery(conn_, text.constData())) {
            cut = awaitCommit();
            // PQgetResult has to be called until it returns null, or the connection stays busy for
            // the next statement. The first result is kept; if sending failed there is none, and
            // raise() handles that.
            while (PGresult* r = PQgetResult(conn_)) {
                if (result)
                    PQclear(r);
                else
                    result = r;
            }
        }
    } else {
        result = PQexecParams(conn_, text.constData(), int(values.size()), nullptr, data.data(), lengths.data(),
                              formats.data(), 0);
    }
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) raise(result, sql);
    // The cancel alone proves nothing about the outcome; the tag does. COMMIT means the data is on
    // the primary, so the call succeeds and only the lapse begins.
    if (cut && QByteArray(PQcmdStatus(result)) == "COMMIT") standbyLapse();
    return Result(result);
}

// Binds by name through a temporary Query and returns the number of rows the statement touched.
int Database::execute(const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds) {
    Query q(*this);
    q.setSql(sql);
    for (const auto& [name, value] : binds) q.bind(name, value);
    q.execSql();
    return q.rowsAffected();
}

// ---------------------------------------------------------------------------------------------- datasets

void Database::registerDataset(Query* dataset) {
    datasets_.push_back(dataset);
}

// The list holds plain pointers and owns no dataset. Removing one that is not in it changes
// nothing.
void Database::unregisterDataset(Query* dataset) {
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), dataset), datasets_.end());
}

void Database::closeDatasets() {
    // Works on a copy, since closing a query may change the list.
    for (Query* q : std::vector<Query*>(datasets_)) q->close();
}

// Runs optional work behind a savepoint, because in PostgreSQL one failed statement otherwise
// blocks the rest of the transaction. Only vemra::Error, including one from creating the
// savepoint, becomes false; other exceptions pass through.
bool absorbFailure(Database& database, const std::function<void()>& work) {
    try {
        Savepoint savepoint(database);
        work();
        savepoint.release();
        return true;
    } catch (const vemra::Error& e) {
        qCDebug(lcDb) << "absorbed:" << e.message();
        return false;
    }
}

}  // namespace db
