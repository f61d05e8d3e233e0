/*
 * Creates a throwaway database on the benchmark cluster, or joins one already made, and hands out
 * libpq connections to it. Construction connects a superuser to the `postgres` database to issue
 * the CREATE, then opens the copy's main connection and lends it to a `db::Database`. Fixture SQL
 * goes over a separate superuser connection, opened at first use and kept until destruction.
 * Connection and SQL failures become `std::runtime_error`, so callers receive a usable connection
 * or result, which they must free.
 */
#include "bancobench.h"

#include "db/database.h"

#include "testdb.h"

#include <libpq-fe.h>
#include <QCoreApplication>
#include <stdexcept>

namespace bench {
namespace {

QString ambiente(const char* nome) {
    const QString valor = qEnvironmentVariable(nome);
    if (valor.isEmpty())
        throw std::runtime_error(std::string(nome) + " is not set: run the benchmark through './run bench'");
    return valor;
}

// The final argument 1 makes libpq expand `dbname` as a whole connection string. The password
// travels as its own parameter, so it needs no quoting, and a null one is ignored. Naming a
// password file that does not exist keeps the user's own from supplying one.
pg_conn* conectaOuFalha(const QString& conninfo, const QByteArray& senha = {}) {
    const QByteArray info = conninfo.toUtf8();
    const char* chaves[] = {"dbname", "password", "passfile", nullptr};
    const char* valores[] = {info.constData(), senha.isEmpty() ? nullptr : senha.constData(), "/nonexistent/pgpass",
                             nullptr};
    pg_conn* conn = PQconnectdbParams(chaves, valores, 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        // Copied first: libpq's text belongs to the connection and goes with PQfinish.
        const std::string mensagem = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("benchmark connection failed: " + mensagem);
    }
    return conn;
}

PGresult* executaOuFalha(pg_conn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto estado = PQresultStatus(r);
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
        const std::string mensagem = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("benchmark SQL failed: " + mensagem + "\n" + sql.left(400).toStdString());
    }
    return r;
}

QString administracao(const QString& banco) {
    return QStringLiteral("host=%1 port=%2 user=postgres dbname=%3")
        .arg(ambiente("VEMRA_TEST_PGSOCKET"), ambiente("VEMRA_TEST_PGPORT"), banco);
}

}  // namespace

BancoBench::BancoBench(const QString& modelo) {
    static int contador = 0;
    // Process id plus a per-process counter: process 4321 makes t_4321_b0, then t_4321_b1, so
    // concurrent benchmarks do not collide.
    nome_ = QStringLiteral("t_%1_b%2").arg(QCoreApplication::applicationPid()).arg(contador++);
    pg_conn* servidor = conectaOuFalha(administracao(QStringLiteral("postgres")));
    try {
        // Names from the program and the cluster's own templates only.
        PQclear(executaOuFalha(servidor,
                               QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(nome_, modelo)));
    } catch (...) {
        PQfinish(servidor);
        throw;
    }
    PQfinish(servidor);
    principal_ = conecta();
    ativa();
}

BancoBench::BancoBench(const Existente& copia) : nome_(copia.nome), propria_(false) {
    principal_ = conecta();
    ativa();
}

// The `db::Database` lets go of its connection before the loop closes it. The drop runs from
// `postgres`, since a session cannot drop its own database, and FORCE ends sessions other
// processes still hold.
BancoBench::~BancoBench() {
    desativa();
    for (pg_conn* c : conexoes_) PQfinish(c);
    if (admin_) PQfinish(admin_);
    if (!propria_) return;
    try {
        pg_conn* servidor = conectaOuFalha(administracao(QStringLiteral("postgres")));
        PQclear(executaOuFalha(servidor, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome_)));
        PQfinish(servidor);
    } catch (const std::exception&) {
        // The cluster's next run drops what is left.
    }
}

void BancoBench::ativa() {
    if (main_) return;
    main_ = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    main_->attach(principal_);
}

void BancoBench::desativa() {
    if (!main_) return;
    // The connection it holds now (the plan check gives it another) stays the copy's main one.
    principal_ = main_->handle();
    main_->detach();
    main_.reset();
}

db::Database& BancoBench::main() {
    if (!main_) throw std::runtime_error("the benchmark database " + nome_.toStdString() + " is not the active one");
    return *main_;
}

pg_conn* BancoBench::conecta(const QString& usuario) {
    const QString info = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                             .arg(ambiente("VEMRA_TEST_PGHOST"), ambiente("VEMRA_TEST_PGPORT"), nome_, usuario);
    pg_conn* conn = conectaOuFalha(info, testsupport::passwordOf(usuario).toUtf8());
    // Session state, so each new connection needs it before use.
    PQclear(executaOuFalha(conn, QStringLiteral("SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa(1)")));
    conexoes_.push_back(conn);
    return conn;
}

void BancoBench::admin(const QString& sql) {
    if (!admin_) admin_ = conectaOuFalha(administracao(nome_));
    PQclear(executaOuFalha(admin_, sql));
}

void BancoBench::sistema(const QStringList& comandos) {
    pg_conn* servidor = conectaOuFalha(administracao(QStringLiteral("postgres")));
    try {
        // One PQexec per command gives each its own transaction, as ALTER SYSTEM requires. A
        // failure stops the rest, but earlier commands stay in effect.
        for (const QString& comando : comandos) PQclear(executaOuFalha(servidor, comando));
    } catch (...) {
        PQfinish(servidor);
        throw;
    }
    PQfinish(servidor);
}

// No rows gives an invalid QVariant; a NULL in the first row gives a valid one holding a null
// string.
QVariant BancoBench::adminValor(const QString& sql) {
    const QStringList coluna = adminColuna(sql);
    return coluna.isEmpty() ? QVariant() : QVariant(coluna.first());
}

QStringList BancoBench::adminColuna(const QString& sql) {
    if (!admin_) admin_ = conectaOuFalha(administracao(nome_));
    PGresult* r = executaOuFalha(admin_, sql);
    QStringList valores;
    for (int i = 0; i < PQntuples(r); ++i)
        valores << (PQgetisnull(r, i, 0) ? QString() : QString::fromUtf8(PQgetvalue(r, i, 0)));
    PQclear(r);
    return valores;
}

}  // namespace bench
