#pragma once

#include "station/desfecho.h"
#include "station/lote/loteemcurso.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class ListaPesagens;
class ModosPesagem;
struct NucleoEstacao;
namespace db {
class Query;
}

namespace pallet {

// A lot of a pallet or of a lot-grouped label, as loaded for the station.
struct LotePallet {
    QString numeroCaixa;
    double idLoteEntrada = 0;
    double idPallet = 0;  // the reception for "RP"
    QString codigoProduto;
    double sequencialProduto = 0;
    qint64 pesoGramas = 0;
    qint64 pesoTotalPalletGramas = 0;
    bool produtoDaFamilia = true;
};

// The pallet id in a code's digits (at most 18 of them); none for anything else.
std::optional<qint64> numeroCodigo(const QString& texto);
// A lot as a pallet's or a lot-grouped label's statement gives it.
LotePallet loteDa(const db::Query& q);

// The steps the pallet's batches share: what reading a pallet changed on the station and how it is put back, the
// order its first box goes to, a code refused, a box's market destination, the batch's transaction, the pallet
// dismantled and the weighing opened for a loaded list.
class PassosPallet {
    // Their texts are the pallet reading's, and so are their translations.
    Q_DECLARE_TR_FUNCTIONS(PalletEstacao)

public:
    PassosPallet(NucleoEstacao& n, ModosPesagem& modos, ListaPesagens& listas)
        : n_(n), modos_(modos), listas_(listas) {}

    struct Desfaz;
    // What the station holds now, to be put back when the pallet is refused.
    Desfaz guarda();
    void selecionaOrdem(const LotePallet& primeiro, const QVariant& tabela);
    // The code is refused: the operator told, the label field re-armed.
    Desfecho recusa(const QString& mensagem, int fonte);
    // A carcass side's box goes to the markets the order serves; true when its destination refuses it (told).
    bool destinoRecusado(const QString& caixa);
    // A batch's transaction, the batch of `tipo` in course while it lasts: committed when its work was not refused,
    // rolled back when it was or when it throws.
    Desfecho emTransacao(LoteEmCurso::Tipo tipo, const std::function<Desfecho()>& trabalho,
                         const std::function<QString()>& aviso = {});
    void desmonta(double idPallet);
    // A loaded list is weighed next: the weighing opens for it.
    void abrePesagem();

private:
    NucleoEstacao& n_;
    ModosPesagem& modos_;
    ListaPesagens& listas_;
};

// What looking at a pallet changed on the station (the product field, the order the product chose, the entry mode
// its order's raw-material flags asked for), put back when the pallet is refused.
struct PassosPallet::Desfaz {
    Desfaz(NucleoEstacao& nucleo, ModosPesagem& m, ListaPesagens& l);
    void operator()();

    NucleoEstacao& n;
    ModosPesagem& modos;
    ListaPesagens& listas;
    QString produto, descricao;
    QVariant ordem;
    int modo = 0;
};

}  // namespace pallet
