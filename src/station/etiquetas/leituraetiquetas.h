#pragma once

#include "station/etiquetas/codigobarras.h"
#include "station/etiquetas/loteestoque.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class ConfirmacaoPesagem;
class ListaPesagens;
class ModosPesagem;
class SelecaoMateriaPrima;
class SessaoBalanca;
struct NucleoEstacao;

namespace etiquetas {

// The label reading of the weighing station: a code from the serial reader, the keyboard reader's field, the
// manual entry or the code box (Shift+Ctrl+E) is made safe, classified, its stock lot or carcass found and checked
// in the plant's order, and on acceptance the station's fields hold the piece and the weighing is started or
// confirmed. A hook rack's labels are checked and confirmed in one transaction. The controller hands it the
// reader's events and nothing else.
class LeituraEtiquetas {
    Q_DECLARE_TR_FUNCTIONS(LeituraEtiquetas)

public:
    LeituraEtiquetas(NucleoEstacao& n, ModosPesagem& modos, SessaoBalanca& balanca, SelecaoMateriaPrima& materia,
                     ListaPesagens& listas, ConfirmacaoPesagem& confirmacao);

    // A code read or typed: the whole reading, the scale closed meanwhile and re-armed afterwards, whatever
    // happens on the way.
    void pacote(const QString& pacote);
    // "F12 - Manual " changed.
    void manualAlterada();
    // The typed label's field is left.
    void digitadaSaiu();
    // "&Leitor": the serial reader's port set-up.
    void configuraLeitor();
    // The re-validation of a stock label (the station's code and lot) before it is recorded; the result is
    // `v_erro`, and on success the station holds the lot's data again.
    void validarEtiqueta();
    // The rack's summary is cancelled: its labels are forgotten.
    void descartaGancheira();

private:
    struct Contexto;
    void processa();
    void leEtiqueta(Tipo tipo);
    void leGancheira();
    void validaEstoque(std::optional<FatosLote> lido = std::nullopt, bool iniciaPesagem = true);
    void validaCarcaca(const FatosLote& lote);
    void quarteio(const EtiquetaCarcaca& etiqueta);
    bool aceitaLote(const FatosLote& f, bool revalidacao);
    void dadosCarcaca(const FatosLote& f);
    void inicia();
    void iniciaPesagemCarcaca();
    void poeProduto(const QString& codigo, const QString& descricao);
    // Before the dispatch, on the lot read: the slaughter date of an "R" label, the procedência, the order that
    // takes the lot's product. False when the label was refused; `f` is read again when another order was chosen.
    bool verificaOrigem(Tipo tipo, FatosLote& f);
    bool localizaOrdemMateriaPrima(const FatosLote& f);
    // The active tendal order of the company; false, with the operator told, when there is none.
    bool localizaOrdemTendal();

    // The refusal steps: of a single label, of a lot that cannot be used at all, of the dispatcher.
    void recusaEtiqueta(const QString& mensagem, int fonte, bool marcaGancheira = true);
    void recusaLote(const QString& mensagem, int fonte);
    void recusaDespacho(const QString& mensagem, int fonte);
    void recusa(const Recusa& r);
    void limpaLote();

    const ParametrosCodigo& parametros();
    PedidoLote pedido(const QString& caixa) const;
    ContextoVerificacao contexto(bool revalidacao) const;
    bool leitorSerial() const;

    NucleoEstacao& n_;
    ModosPesagem& modos_;
    SessaoBalanca& balanca_;
    SelecaoMateriaPrima& materia_;
    ListaPesagens& listas_;
    ConfirmacaoPesagem& confirmacao_;
    std::optional<ParametrosCodigo> parametros_;

public:
    // The pallet reading of a pallet or lot-grouped code (set by the controller).
    std::function<void(Tipo tipo)> pallet;
    // The lots of a pallet's boxes, read together in one round trip.
    std::vector<FatosLote> lotesPallet(const std::vector<QString>& caixas);
    // One lot of an ordinary pallet, read with the others, checked as its box read in reader mode; with `confirma`
    // it is also confirmed, without it the station is left holding the lot.
    void confirmaLotePallet(const QString& caixa, double idLote, const FatosLote& lote, bool confirma);
};

}  // namespace etiquetas
