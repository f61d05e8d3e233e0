#pragma once

#include <libpq-fe.h>

#include <QString>

namespace testsupport {

// What the server answered a statement sent straight from an SQL client: whether it was accepted, else its
// SQLSTATE and message; the first value of an answer with rows.
struct Resposta {
    bool ok = false;
    QString estado, mensagem, valor;
};

inline Resposta executa(pg_conn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    Resposta resposta;
    resposta.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!resposta.ok) {
        resposta.estado = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        resposta.mensagem = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    } else if (PQntuples(r) > 0 && PQnfields(r) > 0) {
        resposta.valor = QString::fromUtf8(PQgetvalue(r, 0, 0));
    }
    PQclear(r);
    return resposta;
}

}  // namespace testsupport
