/*
 * Builds the exception objects that carry a failure's text, and joins the server's separate error
 * fields into one block of technical text.
 */
#include "db/error.h"

namespace vemra {

// `message_` is declared before `utf8_`, so it is filled first and the conversion reads the
// member, not the moved-from parameter. `what()` points into `utf8_`, valid while the exception
// lives.
Error::Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

}  // namespace vemra

namespace db {

DatabaseError::DatabaseError(QString message, QString sqlState, QString detail, QString hint, QString context,
                             QString statement)
    : vemra::Error(std::move(message)),
      sqlState_(std::move(sqlState)),
      detail_(std::move(detail)),
      hint_(std::move(hint)),
      context_(std::move(context)),
      statement_(std::move(statement)) {}

QString DatabaseError::technicalText() const {
    QString text = message();
    if (!sqlState_.isEmpty()) text += QStringLiteral("\nSQLSTATE: ") + sqlState_;
    if (!detail_.isEmpty()) text += QStringLiteral("\nDETALHE: ") + detail_;
    if (!hint_.isEmpty()) text += QStringLiteral("\nDICA: ") + hint_;
    if (!context_.isEmpty()) text += QStringLiteral("\nCONTEXTO: ") + context_;
    if (!statement_.isEmpty()) text += QStringLiteral("\nSQL: ") + statement_;
    return text;
}

}  // namespace db
