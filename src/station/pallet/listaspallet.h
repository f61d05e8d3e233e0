#pragma once

#include "station/desfecho.h"
#include "station/pallet/passospallet.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class ConfirmacaoPesagem;
class ListaPesagens;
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

// A pallet list loaded for one weighing: a tendal pallet, weighed whole and its weight shared over its lots, one row
// each; or a lot-grouped label's lots ("OP"/"RP"), weighed for part of them and regrouped into a lot of exactly the
// weight weighed. The next confirmation hands the weight back here. Each weighing is one transaction: every lot is
// checked again and recorded inside it, and any refusal undoes all of it.
class ListasPallet {
    // Their texts are the pallet reading's, and so are their translations.
    Q_DECLARE_TR_FUNCTIONS(PalletEstacao)

public:
    ListasPallet(NucleoEstacao& n, PassosPallet& passos, SelecaoMateriaPrima& materia, ListaPesagens& listas,
                 ConfirmacaoPesagem& confirmacao, etiquetas::LeituraEtiquetas& etiquetas)
        : n_(n),
          passos_(passos),
          materia_(materia),
          listas_(listas),
          confirmacao_(confirmacao),
          etiquetas_(etiquetas) {}

    // A tendal pallet's lots loaded for its weighing; false when a box's market destination refuses it (told).
    bool carregaTendal(const std::vector<LotePallet>& lotes);
    // Another pallet is read: the tendal pallet loaded before is not weighed.
    void esqueceTendal() { tendal_.clear(); }
    // A lot-grouped code read (the station's CodBarra): its lots loaded for a weighing, or refused.
    Desfecho leAgrupado();
    // The lot-grouped label search (F3 and the "OP" button), then the code chosen read.
    Desfecho buscaAgrupadas();
    // The weighing of the loaded list, from the confirmation: `fatos` are the confirmation's facts of the product.
    // Refused, nothing of the list is recorded.
    Desfecho gravaTendal(qint64 pesoGramas, const confirmacao::FatosBanco& fatos);
    Desfecho gravaAgrupado(qint64 pesoGramas, const confirmacao::FatosBanco& fatos);

    const std::vector<LotePallet>& tendal() const { return tendal_; }
    const std::vector<LotePallet>& agrupada() const { return agrupada_; }

private:
    Desfecho recusaPeso(const QString& mensagem, int fonte);
    void fimLista();
    // Records the pieces of a list in the open transaction; refused when another station consumed one of its lots.
    Desfecho gravaPecas(std::vector<confirmacao::PecaPesagem> pecas);
    // A negative hook-rack or trolley tare refuses the list's weighing, with its message; the hook rack's also
    // stops the weighing when `paraPesagem`.
    bool taraNegativa(bool paraPesagem);

    NucleoEstacao& n_;
    PassosPallet& passos_;
    SelecaoMateriaPrima& materia_;
    ListaPesagens& listas_;
    ConfirmacaoPesagem& confirmacao_;
    etiquetas::LeituraEtiquetas& etiquetas_;
    std::vector<LotePallet> tendal_;
    std::vector<LotePallet> agrupada_;
    QString tipoAgrupado_;  // "OP" or "RP" of the loaded lot-grouped list
};

}  // namespace pallet
