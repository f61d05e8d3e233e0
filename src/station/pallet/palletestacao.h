#pragma once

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

    // A pallet or lot-grouped code read (the station's CodBarra).
    void lePallet();
    void leAgrupado();
    // The weighing of a loaded list, from the confirmation: `fatos` are the confirmation's facts of the product.
    void gravaTendal(qint64 pesoGramas, const confirmacao::FatosBanco& fatos);
    void gravaAgrupado(qint64 pesoGramas, const confirmacao::FatosBanco& fatos);
    // The lot-grouped label search (F3 and the "OP" button).
    void buscaAgrupadas();

    const std::vector<LotePallet>& listaTendal() const { return tendal_; }
    const std::vector<LotePallet>& listaAgrupada() const { return agrupada_; }

private:
    struct Desfaz;
    std::vector<LotePallet> lePalletBanco(double idPallet, int* lotesTendal);
    bool carregaTendal(const std::vector<LotePallet>& lotes);
    bool confirmaLotes(double idPallet, const std::vector<LotePallet>& lotes);
    bool destinoRecusado(const QString& caixa);
    void recusa(const QString& mensagem, int fonte);
    void recusaPeso(const QString& mensagem, int fonte);
    void fimLista();
    // Records the pieces of a list in the open transaction; false when a refusal or error undid it.
    bool gravaPecas(std::vector<confirmacao::PecaPesagem> pecas);
    // A negative hook-rack or trolley tare refuses the list's weighing, with its message; the hook rack's also
    // stops the weighing when `paraPesagem`.
    bool taraNegativa(bool paraPesagem);
    void desmonta(double idPallet);
    bool emTransacao(const std::function<void()>& trabalho, const std::function<QString()>& aviso = {});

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
