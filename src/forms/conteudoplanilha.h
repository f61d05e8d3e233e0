#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// A sheet of the workbook after the records': its name, its first row, then its rows (numbers stay numbers, a
// Null cell stays empty, anything else is its text).
struct FolhaPlanilha {
    QString nome;
    QStringList titulos;
    std::vector<QVariantList> linhas;
};

// What a report screen adds to its records' workbook: the first row in the operator's language (empty: the
// columns' names) and further sheets.
struct ConteudoPlanilha {
    QStringList titulos;
    std::vector<FolhaPlanilha> folhas;
};
