#pragma once

#include "station/desfecho.h"
#include "station/lote/loteemcurso.h"
#include "station/pallet/listaspallet.h"
#include "station/pallet/passospallet.h"
#include "station/pallet/regraspallet.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class ConfirmacaoPesagem;
class ListaPesagens;
class ModosPesagem;
class SelecaoMateriaPrima;
struct NucleoEstacao;
namespace confirmacao {
struct FatosBanco;
struct PecaPesagem;
}  // namespace confirmacao
namespace etiquetas {
class LeituraEtiquetas;
}

namespace pallet {

// The pallets at the weighing station: a pallet label ("P" + pallet id) is either loaded for one weighing of the
// whole pallet (a tendal pallet, reader and scale: a list of `ListasPallet`) or has its lots confirmed one by one in
// one transaction (an ordinary pallet, reader mode, here), and a lot-grouped label ("OP"/"RP") loads a list of the
// lots of a production table or a reception for a weighing of part of them. The next confirmation hands the loaded
// list's weight back to the lists. Every batch is one transaction: one refused lot undoes the whole of it, and the
// pallet is dismantled only when every lot was recorded.
class PalletEstacao {
    Q_DECLARE_TR_FUNCTIONS(PalletEstacao)

public:
    PalletEstacao(NucleoEstacao& n, ModosPesagem& modos, SelecaoMateriaPrima& materia, ListaPesagens& listas,
                  ConfirmacaoPesagem& confirmacao, etiquetas::LeituraEtiquetas& etiquetas);

    // A pallet or lot-grouped code read (the station's CodBarra): the pallet recorded or the list loaded, or refused.
    Desfecho lePallet();
    Desfecho leAgrupado() { return listasPallet_.leAgrupado(); }
    // The weighing of a loaded list, from the confirmation: `fatos` are the confirmation's facts of the product.
    // Refused, nothing of the list is recorded.
    Desfecho gravaTendal(qint64 pesoGramas, const confirmacao::FatosBanco& fatos) {
        return listasPallet_.gravaTendal(pesoGramas, fatos);
    }
    Desfecho gravaAgrupado(qint64 pesoGramas, const confirmacao::FatosBanco& fatos) {
        return listasPallet_.gravaAgrupado(pesoGramas, fatos);
    }
    // The lot-grouped label search (F3 and the "OP" button), then the code chosen read.
    Desfecho buscaAgrupadas() { return listasPallet_.buscaAgrupadas(); }

    const std::vector<LotePallet>& listaTendal() const { return listasPallet_.tendal(); }
    const std::vector<LotePallet>& listaAgrupada() const { return listasPallet_.agrupada(); }

private:
    std::vector<LotePallet> lePalletBanco(double idPallet, int* lotesTendal);
    Desfecho confirmaLotes(double idPallet, const std::vector<LotePallet>& lotes);

    NucleoEstacao& n_;
    SelecaoMateriaPrima& materia_;
    ListaPesagens& listas_;
    ConfirmacaoPesagem& confirmacao_;
    etiquetas::LeituraEtiquetas& etiquetas_;
    // The steps its batches share, and the lists loaded for one weighing.
    PassosPallet passos_;
    ListasPallet listasPallet_;
};

}  // namespace pallet
