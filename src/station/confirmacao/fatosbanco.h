#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Database;
class Query;
}  // namespace db

namespace confirmacao {

// What a confirmation needs from the database, asked in one statement before anything is written: the
// production table's state, the product and its limits, the lot the user may use, the order's label
// destination, the shipped-label and yield checks of the piece, the quartering rule and packaging of the
// product, and the weighing id reserved for it.
struct PedidoFatos {
    double empresa = 0;
    double idOrdemProducao = 0;
    double idTabelaPcpEntrada = 0;  // the entry screen's order table (0: none)
    QString codigoProduto;          // as typed; not a number finds no product
    bool rendimento = false;
    double idEspecie = 0;
    double idParametroLote = 0;
    double idFamilia = 0;
    QString usuario;
    // The piece behind a label (reader modes).
    int tipoPeca = 0;
    double idRegistroAbate = 0;
    QString banda;
    double idLoteEntrada = 0;  // the label's stock lot (0: none)
    double idLinhaProducao = 0;
    bool familiaExigida = false;  // the entry screen's family check applies to the lot
    bool operator==(const PedidoFatos&) const = default;
};

struct FatosBanco {
    QString situacaoTabela;  // "C": concluded
    double sequencialProduto = 0;
    double pesoMedioProduto = 0;
    double limitePesoMinimo = 0;  // percent of the product's reference weight
    double limitePesoMaximo = 0;
    double diasValidade = 0;
    bool loteValido = false;
    double idPesagemReservado = 0;
    // The order's label by slaughter destination.
    bool imprimeEtiquetaDestino = false;
    QVariant layoutDestino;
    QVariant ativoDestino;
    // The piece.
    bool etiquetaExpedida = false;        // a quartering of this carcass side has a shipped lot
    bool familiaRendimento = true;        // the product belongs to a family of the piece type
    bool produtoDaFamiliaEntrada = true;  // the product's material is in the entry screen's family
    // Automatic quartering.
    bool quarteioAutomatico = false;
    QVariant idLoteQuarteado;  // the lot of an earlier quartering of the piece (Null: none)
    double embalagemIndividual = 0;
    double embalagemColetiva = 0;
    double taraTotalProduto = 0;
    double pesoEmbalagem = 0;
};

FatosBanco leFatos(db::Database& banco, const PedidoFatos& pedido);
// The same in two halves, for sending the statement with others in one round trip.
void preparaFatos(db::Query& q, const PedidoFatos& pedido);
FatosBanco leFatos(const db::Query& q);

}  // namespace confirmacao
