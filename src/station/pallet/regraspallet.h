#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The rules of pallets that need no database: the weight of a tendal pallet shared over its lots, the lots a
// lot-grouped label gives up for a weighing, the lot-grouped label's code, and whether a pallet is weighed whole.
// Weights are integer grams throughout, so that sums and comparisons are exact.
namespace pallet {

// The share of each lot of a tendal pallet weighed at `pesado` grams: each lot its weight's part of the pallet's
// total, to the nearest gram (an exact half to the even gram), the last lot the rest, so the shares add up to the
// weight exactly; when rounding left the rest below zero, the grams over come back from the latest earlier shares.
// Empty when there is nothing to share (no lots, a total or a weight of zero or less, a lot of a negative weight).
std::vector<qint64> rateia(const std::vector<qint64>& pesosLotes, qint64 pesado);

// The shares of a tendal pallet the product's weight limits refuse, in kg (`minimo` and `maximo` included as
// valid), in the order of the lots; a share of zero or less is refused too (it is below any weight).
struct ParteRecusada {
    std::size_t lote = 0;
    qint64 gramas = 0;
    bool abaixo = true;  // below the minimum (else above the maximum)
};
std::vector<ParteRecusada> partesRecusadas(const std::vector<qint64>& partes, double minimo, double maximo);

// One lot of a lot-grouped list, in list order.
struct LoteAgrupado {
    qint64 pesoGramas = 0;
    double idPallet = 0;               // the lot's pallet (the reception for "RP"); 0 for none
    qint64 pesoTotalPalletGramas = 0;  // the weight of all listed lots of that pallet
};

// What a weighing of `pesado` grams takes from a lot-grouped list.
struct Escolha {
    std::optional<std::size_t> exato;      // a lot of exactly that weight, used alone
    std::vector<std::size_t> tomados;      // otherwise the lots taken, in list order, until the weight is reached
    bool alcancou = false;                 // the list holds the weight (exact lot or lots taken)
    qint64 tomadoGramas = 0;               // the weight of the lots taken
    std::vector<double> palletsEsgotados;  // pallets whose listed lots were all taken, in the order used up
};
Escolha escolheLotes(const std::vector<LoteAgrupado>& lotes, qint64 pesado);

// The lot-grouped label: "OP" + production table (9 digits) + product code (8 digits), or "RP" + reception +
// product code.
struct CodigoAgrupado {
    QString tipo;  // "OP" or "RP"
    qint64 chave = 0;
    qint64 produto = 0;
};
// The code of a lot group; empty when a number does not fit its places.
QString formataCodigoAgrupado(const CodigoAgrupado& c);
// The code read: its type and numbers (leading zeros do not matter); none when it is not one.
std::optional<CodigoAgrupado> leCodigoAgrupado(const QString& codigo);

// How a pallet code is read at the station.
enum class LeituraPallet {
    Tendal,         // loaded for one weighing of the whole pallet
    NaoEncontrado,  // reader and scale mode, no lot left on it
    Comum,          // its lots are confirmed one by one (when the mode allows)
};
// `modoLeitorBalanca`: the station reads and weighs; `lotes`: the pallet's lots not weighed yet; `lotesTendal`:
// how many of its lots are of products of a tendal line.
LeituraPallet decideLeitura(bool modoLeitorBalanca, int lotes, int lotesTendal);

}  // namespace pallet
