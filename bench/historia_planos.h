// The plans of the statements the station sends, as the server's plan logger (auto_explain) wrote them to the
// server's log: every statement, also those run inside the module's server functions, with the node types of its
// plan and the tables it reads by a sequential scan.
#pragma once

#include "bancobench.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace bench {

struct Plano {
    QString consulta;                 // the statement's text, on one line
    QStringList nos;                  // node types, outermost first ("Index Scan on lote_entrada", ...)
    QStringList leiturasSequenciais;  // the table of each sequential scan (the plan logger names no schema)
};

// Turns the server's plan logger on (true) for the connections opened from now on, or off. Cluster-wide: run only
// where no other work is timed meanwhile.
void registraPlanos(BancoBench& banco, bool ligado);

// The JSON object of `texto` that starts at `inicio` (a '{'), up to its closing brace; empty when the text ends first.
QByteArray objetoJson(const QByteArray& texto, qsizetype inicio);

// The plans logged in `log` between the two offsets, one per distinct statement and plan.
std::vector<Plano> lePlanos(const QString& log, qint64 inicio, qint64 fim);

}  // namespace bench
