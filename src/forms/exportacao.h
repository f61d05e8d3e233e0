#pragma once

#include "forms/conteudoplanilha.h"
#include "forms/print5.h"

#include <QString>

namespace db {
class Query;
}

// The exports of the report screens, without any window: both throw vemra::Error when the file cannot be
// written.

// The report drawn into a PDF file at `caminho`, A4, without a printer dialog.
void escrevePdf(const TRelatorio& relatorio, const QString& caminho);

// An .xlsx workbook whose first sheet "Relatório" has a first row with the column names (or `conteudo.titulos`),
// then one row per record; floating-point fields as numbers, integer fields as integers, dates and date-times as
// dates (a cell with a date format), anything else as its text. Then the further sheets of `conteudo`.
void escrevePlanilha(const db::Query& dados, const QString& caminho, const ConteudoPlanilha& conteudo = {});
