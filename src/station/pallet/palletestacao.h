#pragma once

#include "station/desfecho.h"
#include "station/lote/loteemcurso.h"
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

// The pallets at the weighing station: a pallet label ("P" + pallet id) is either loaded for one weighing of the
// whole pallet (a tendal pallet, reader and scale) or has its lots confirmed one by one in one transaction (an
// ordinary pallet, reader mode), and a lot-grouped label ("OP"/"RP") loads the lots of a production table or a
// reception for a weighing of part of them. The next confirmation hands the loaded list back here to record it.
// Every batch is one transaction: one refused lot undoes the whole of it, and the pallet is dismantled only when
// every lot was recorded.
class PalletEstacao {
    Q_DECLARE_TR_FUNCTIONS(PalletEstacao)

public:
    PalletEstacao(NucleoEstacao& n, ModosPesagem& modos, SelecaoMateriaPrima& materia, ListaPesagens& listas,
                  ConfirmacaoPesagem& confirmacao, etiquetas::LeituraEtiquetas& etiquetas);

    // A pallet or lot-grouped code read (the station's CodBarra): the pallet recorded or the list loaded, or refused.
    Desfecho lePallet();
    Desfecho leAgrupado();
    // The weighing of a loaded list, from the confirmation: `fatos` are the confirmation's facts of the product.
    // Refused, nothing of the list is recorded.
    Desfecho gravaTendal(qint64 pesoGramas, const confirmacao::FatosBanco& fatos);
    Desfecho gravaAgrupado(qint64 pesoGramas, const confirmacao::FatosBanco& fatos);
    // The lot-grouped label search (F3 and the "OP" button), then the code chosen read.
    Desfecho buscaAgrupadas();

    const std::vector<LotePallet>& listaTendal() const { return tendal_; }
    const std::vector<LotePallet>& listaAgrupada() const { return agrupada_; }

private:
    struct Desfaz;
    std::vector<LotePallet> lePalletBanco(double idPallet, int* lotesTendal);
    bool carregaTendal(const std::vector<LotePallet>& lotes);
    Desfecho confirmaLotes(double idPallet, const std::vector<LotePallet>& lotes);
    bool destinoRecusado(const QString& caixa);
    Desfecho recusa(const QString& mensagem, int fonte);
    Desfecho recusaPeso(const QString& mensagem, int fonte);
    void fimLista();
    // Records the pieces of a list in the open transaction; refused when another station consumed one of its lots.
    Desfecho gravaPecas(std::vector<confirmacao::PecaPesagem> pecas);
    // A negative hook-rack or trolley tare refuses the list's weighing, with its message; the hook rack's also
    // stops the weighing when `paraPesagem`.
    bool taraNegativa(bool paraPesagem);
    void desmonta(double idPallet);
    // A batch's transaction, the batch of `tipo` in course while it lasts: committed when its work was not refused,
    // rolled back when it was or when it throws.
    Desfecho emTransacao(LoteEmCurso::Tipo tipo, const std::function<Desfecho()>& trabalho,
                         const std::function<QString()>& aviso = {});

    void abrePesagem();
    void selecionaOrdem(const LotePallet& primeiro, const QVariant& tabela);

    NucleoEstacao& n_;
    ModosPesagem& modos_;
    SelecaoMateriaPrima& materia_;
    ListaPesagens& listas_;
    ConfirmacaoPesagem& confirmacao_;
    etiquetas::LeituraEtiquetas& etiquetas_;
    std::vector<LotePallet> tendal_;
    std::vector<LotePallet> agrupada_;
    QString tipoAgrupado_;  // "OP" or "RP" of the loaded lot-grouped list
};

}  // namespace pallet
