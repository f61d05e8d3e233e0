#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement written with named binds (":EMPRESA") turned into PostgreSQL's numbered form ("$1").
struct ParsedSql {
    QString text;       // the statement with $n in place of every bind
    QStringList names;  // names[n-1] is the bind behind $n, upper case
};

// Rewrites named binds into numbered ones. The same name (in any letter case) gets the same number. String
// literals (also E'' and dollar-quoted), quoted identifiers, comments, "::" casts and ":=" are left alone.
ParsedSql rewriteBinds(const QString& sql);

}  // namespace db
