#pragma once

#include <QString>
#include <QStringList>

// Statements that screens and search dialogs rewrite carry two marker lines: the search condition goes after
// the WHERE marker and the ordering after the ORDER BY marker. Column names put into a statement here always
// come from the dataset's own fields and are written as quoted identifiers; a typed value is never part of
// the text, only a bind.

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// A column name as a quoted identifier ("Código"; an embedded double quote doubled).
QString IdentificadorSql(const QString& nome);

// The record screens' reordering by a column: the last ORDER BY marker (a match on the first line does not
// count) and every line after it are replaced; without a marker a WHERE marker is appended first.
QStringList ReordenaSql(QStringList sql, const QString& campo);

// The search dialogs' reordering: the last ORDER BY marker and the lines after it are replaced.
QStringList OrdenaPesquisa(QStringList sql, const QString& campo);

// How the typed word meets the column.
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// The comparisons the search offers, in the order of its list.
const QStringList& ComparacoesPesquisa();

// The condition after the column for a comparison of the list, against `valor` (an SQL expression holding the
// bound word). Throws for a comparison that is not in the list.
QString Predicado(const QString& comparacao, const QString& valor);

// Puts the word search on a statement: any earlier condition between the WHERE marker and the ORDER BY marker
// goes, and "WHERE <column> <condition>" follows the WHERE marker. The word travels in the bind `bind`.
QStringList AplicaPesquisa(QStringList sql, const QString& campo, CaixaPesquisa caixa, const QString& comparacao,
                           const QString& bind);
