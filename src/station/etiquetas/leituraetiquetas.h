#pragma once

#include "station/desfecho.h"
#include "station/etiquetas/codigobarras.h"
#include "station/etiquetas/leituragancheira.h"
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
    // happens on the way. Refused when the code, its lot or its confirmation was refused.
    Desfecho pacote(const QString& pacote);
    // "F12 - Manual " changed.
    void manualAlterada();
    // The typed label's field is left: the label typed is read.
    Desfecho digitadaSaiu();
    // "&Leitor": the serial reader's port set-up.
    void configuraLeitor();
    // The re-validation of a stock label (the station's code and lot) before it is recorded; accepted, the station
    // holds the lot's data again.
    Desfecho validarEtiqueta();
    // The rack's summary is cancelled: its labels are forgotten.
    void descartaGancheira();

private:
    struct Contexto;
    // Each step of the reading says what it came to; a refusal has told the operator already.
    Desfecho processa();
    Desfecho leEtiqueta(Tipo tipo);
    Desfecho validaEstoque(std::optional<FatosLote> lido = std::nullopt, bool iniciaPesagem = true);
    Desfecho validaCarcaca(const FatosLote& lote);
    Desfecho quarteio(const EtiquetaCarcaca& etiqueta);
    Desfecho aceitaLote(const FatosLote& f, bool revalidacao);
    Desfecho dadosCarcaca(const FatosLote& f);
    Desfecho inicia();
    Desfecho iniciaPesagemCarcaca();
    void poeProduto(const QString& codigo, const QString& descricao);
    // Before the dispatch, on the lot read: the slaughter date of an "R" label, the procedência, the order that
    // takes the lot's product; `f` is read again when another order was chosen.
    Desfecho verificaOrigem(Tipo tipo, FatosLote& f);
    Desfecho localizaOrdemMateriaPrima(const FatosLote& f);
    // The active tendal order of the company; false, with the operator told, when there is none.
    bool localizaOrdemTendal();

    // The refusal steps: of a single label, of a lot that cannot be used at all, of the dispatcher. Each tells the
    // operator and gives the refusal to return.
    Desfecho recusaEtiqueta(const QString& mensagem, int fonte);
    Desfecho recusaLote(const QString& mensagem, int fonte);
    Desfecho recusaDespacho(const QString& mensagem, int fonte);
    Desfecho recusa(const Recusa& r);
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
    // A hook rack's code: its boxes walked through this reading in the rack's transaction.
    LeituraGancheira gancheira_;
    std::optional<ParametrosCodigo> parametros_;

public:
    // The pallet reading of a pallet or lot-grouped code (set by the controller).
    std::function<Desfecho(Tipo tipo)> pallet;
    // The lots of a pallet's boxes, read together in one round trip.
    std::vector<FatosLote> lotesPallet(const std::vector<QString>& caixas);
    // One lot of an ordinary pallet, read with the others, checked as its box read in reader mode; with `confirma`
    // it is also confirmed, without it the station is left holding the lot.
    Desfecho confirmaLotePallet(const QString& caixa, double idLote, const FatosLote& lote, bool confirma);
};

}  // namespace etiquetas
