#pragma once

#include "common/sqlconst.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace db {
class Database;
class Query;
}  // namespace db

// Small recurring questions to the ERP database. Each runs one statement of its own on the given connection
// (the shared connection "Data_Base" when none is given) and opens no transaction: what it writes belongs
// to the caller's transaction, or commits on its own when there is none.

db::Database& mainDatabase();

// The server's clock, to the second.
QDateTime DataHoraServidor(db::Database* database = nullptr);
// The database user of the session.
QString UsuarioAtual(db::Database* database = nullptr);
// The session's current company (an int), or Null.
QVariant EmpresaAtual(db::Database* database = nullptr);
// The company's name in upper case (a-z only); "<Todas>" for a code of 0 or less; "" for an unknown code.
QString NomeEmpresa(double codigoEmpresa, db::Database* database = nullptr);
// The current company's logo, or a null image when there is none or it cannot be read.
QImage LogotipoEmpresa(db::Database* database = nullptr);
// The first value of `campo` in `tabela` where `campoChave` equals the key (bound as text), with an optional
// extra condition; Null when no row matches.
QVariant BuscaCampo(SqlConst tabela, SqlConst campo, SqlConst campoChave, SqlConst condicao, const QVariant& chave,
                    db::Database* database = nullptr);
// A column (or expression) of the one-row ERP configuration; Null when the table is empty.
QVariant BuscaConfiguracao(SqlConst campo, db::Database* database = nullptr);
// The next value of a database sequence named with its schema. The name is checked and bound, never pasted;
// any failure becomes "Sequence <name> não existe!".
double ProximoSequencial(const QString& sequencia, db::Database* database = nullptr);
// Rows of the session's key-list scratch table. The value's kind chooses the column: numbers (not 64-bit
// integers) NUMERO, date-times DATA, texts CARACTER; anything else is refused with "Tipo de dado inválido!".
void InsereClausulaIn(int chave, const QVariant& valor, db::Database* database = nullptr);
void LimpaClausulaIn(int chave, db::Database* database = nullptr);
// Records that a label layout was just used, on the named connection.
void RegistraUsoLayout(const QString& databaseName, double idLayoutExp);

// The name this workstation is configured under: the remote-desktop client's name when it is usable, else
// the computer's name; upper case (a-z only).
QString NomeEstacao();

// Replaces a marker in every line of a statement (used for IN lists of ids the program built itself).
void SubstituiMarcadorSQL(db::Query& query, const QString& marcador, const QString& substituto);

// True when the current record of the dataset holds a change that was not saved.
bool RegistroAlterado(const db::Query* dataset);
