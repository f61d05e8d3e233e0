#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vemra {

// A failure with a message for the operator. Every failure of the module is one of these: the screens catch
// them to undo their work and the module's error window shows what reaches it.
class Error : public std::exception {
public:
    explicit Error(QString message);
    const QString& message() const noexcept { return message_; }
    // The text kept for "Copiar informações técnicas"; the message itself unless a subclass knows more.
    virtual QString technicalText() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

}  // namespace vemra

namespace db {

// A failure reported by the database server (or by libpq on the way to it).
class DatabaseError : public vemra::Error {
public:
    DatabaseError(QString message, QString sqlState, QString detail = {}, QString hint = {}, QString context = {},
                  QString statement = {});
    const QString& sqlState() const noexcept { return sqlState_; }
    const QString& detail() const noexcept { return detail_; }
    const QString& hint() const noexcept { return hint_; }
    QString technicalText() const override;
    // Connection-level failures (class 08) and statements refused because the transaction already failed.
    bool connectionLost() const { return sqlState_.startsWith(QLatin1String("08")); }
    // The statement waited for a lock another session holds longer than its transaction allows (55P03); the
    // transaction failed with it, and a retry once the other session is done may succeed.
    bool lockTimeout() const { return sqlState_ == QLatin1String("55P03"); }
    // The server refused the statement for want of a right (42501): a missing privilege or the user's rights.
    bool insufficientPrivilege() const { return sqlState_ == QLatin1String("42501"); }

private:
    QString sqlState_, detail_, hint_, context_, statement_;
};

}  // namespace db
