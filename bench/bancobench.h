// A working copy of a template database of the benchmark cluster (the demo plant, or the plant with its
// history), with the module's shared connection as OPERADOR and a superuser connection for fixtures. The copy is
// made by copying the template's files (a plant's history is many gigabytes; the default copy logs every page)
// and dropped at the end.
#pragma once

#include "db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

struct pg_conn;

namespace bench {

class BancoBench {
public:
    explicit BancoBench(const QString& modelo);
    // The copy another process of this run made, by its name: neither made nor dropped here.
    struct Existente {
        QString nome;
    };
    explicit BancoBench(const Existente& copia);
    ~BancoBench();
    BancoBench(const BancoBench&) = delete;
    BancoBench& operator=(const BancoBench&) = delete;

    const QString& nome() const { return nome_; }
    // The module finds its shared connection by name: only one copy at a time may hold "Data_Base". A copy is made
    // active; ativa() gives it the name (on its own connection), desativa() takes it back.
    void ativa();
    void desativa();
    db::Database& main();
    // A new connection as an ERP user, authenticated with the user's password, set up as the host sets up its
    // own; closed with the copy.
    pg_conn* conecta(const QString& usuario = QStringLiteral("OPERADOR"));
    void admin(const QString& sql);
    QVariant adminValor(const QString& sql);
    QStringList adminColuna(const QString& sql);
    // Statements run one by one on a connection of their own to the cluster (its settings), closed after.
    void sistema(const QStringList& comandos);

private:
    QString nome_;
    bool propria_ = true;
    pg_conn* admin_ = nullptr;
    std::vector<pg_conn*> conexoes_;
    pg_conn* principal_ = nullptr;
    std::unique_ptr<db::Database> main_;
};

}  // namespace bench
