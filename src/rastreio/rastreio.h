#pragma once

#include "rastreio/pedido.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {
class Database;
class Query;
}  // namespace db

namespace rastreio {

// The keys a request reached, as text arrays of numbers ("{1,2}"): the boxes (stock lots) traced, the boxes they
// came from and those they became, the weighings (kept and reversed) and the carcass sides (record and band, 0
// for both sides).
struct Chaves {
    QString lotes, destino, origem, pesagens, registros, bandas;
};

// One part of the answer: its name (a program constant) and its rows.
struct Secao {
    QString nome;
    std::unique_ptr<db::Query> linhas;
};

// What a trace found: one step back (carcasses and sides with their slaughter lot, slaughterhouse, day and
// reception; the boxes it came from; pallets and hook racks) and one step forward (every weighing, kept or
// reversed, the orders, the new boxes, returns, second copies, quartering).
struct Rastro {
    Pedido pedido;
    Chaves chaves;
    std::vector<Secao> secoes;

    const db::Query* secao(const QString& nome) const;
    // True when the request named anything the plant recorded.
    bool encontrou() const;
};

// The names of the sections, in the order a trace gives them.
inline const QString kCarcacas = QStringLiteral("carcacas");
inline const QString kCaixas = QStringLiteral("caixas");
inline const QString kPalletsGancheiras = QStringLiteral("pallets_gancheiras");
inline const QString kPesagens = QStringLiteral("pesagens");
inline const QString kOrdens = QStringLiteral("ordens");
inline const QString kRetornos = QStringLiteral("retornos");
inline const QString kSegundasVias = QStringLiteral("segundas_vias");
inline const QString kQuarteios = QStringLiteral("quarteios");

// Reads the record back. It writes nothing, and the read-only role may run it. A trace costs two round trips to the
// server whatever it finds: the keys, then every section at once.
class Rastreio {
public:
    explicit Rastreio(db::Database& banco) : banco_(banco) {}

    Rastro rastreia(const Pedido& pedido);
    // The recall list: every box and weighing the request touches through its carcasses (the whole chain), with the
    // totals by order and by product after them. Two round trips.
    std::unique_ptr<db::Query> recolhe(const Pedido& pedido);

    // Titles in the operator's language.
    static QString tituloSecao(const QString& nome);
    static QString tituloColuna(const QString& coluna);

private:
    Chaves chaves(const Pedido& pedido, bool cadeia);

    db::Database& banco_;
};

}  // namespace rastreio
