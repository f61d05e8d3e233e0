#pragma once

#include "station/etiquetas/codigobarras.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {
class Database;
}

// The stock lot behind a label and everything its checks need, read in one statement, and the checks themselves
// as a plain function over what was read.
namespace etiquetas {

struct PedidoLote {
    QStringList caixas;  // the box number in every form it may be stored in (formasCaixa)
    double empresa = 0;
    double idOrdemProducao = 0;  // the selected order (0: none)
    double idLinha = 0;
    QDate dataProducao;  // the entry screen's day
    // The product the label is weighed as when it is not the lot's own (a product typed that a reclassifying
    // order keeps); empty: the lot's.
    QString produtoMantido;
};

struct FatosLote {
    bool encontrado = false;
    bool usavel = false;  // not cancelled, not shipped, not reserved: a box number's newest usable lot comes first
    double idLoteEntrada = 0;
    QString numeroCaixa;
    double sequencialProduto = 0;
    QString codigoProduto, descricaoProduto;
    QString formaMovimentacao, movimentacaoProducao;
    int apuracaoQuantidadeExpedida = 0;
    double peso = 0;
    double quantidade = 1;
    QString especieMovimento;
    int liberado = 1, cancelado = 0, expedido = 0, bloqueado = 0;
    QDate dataValidade;
    bool deOrdemERecepcao = false;  // both an order's table item and a reception item
    QVariant codigoSif;
    bool quarteado = false;
    double idRecepcaoProduto = 0;
    double idRastreioOrigem = 0;
    double idEndereco = 0;
    bool almoxarifadoDevolucao = false;
    QString nomeAlmoxarifado;
    // The checks' facts.
    QVariant gancheira;  // a hook rack some lot of this box number hangs on
    bool jaPesado = false;
    QString setorBloqueio, descricaoSetor, motivoBloqueio, descricaoMotivo;  // empty: no blocking history
    QVariant sifOrdem;
    QDate hoje;
    bool bloqueiaVencida = false;
    // The carcass (quartering, lot parameters, reception, slaughter record).
    double idCarcacaPesagem = 0;
    QString bandaQuarteio;
    int sobraProducao = 0;
    QString tipoRecepcao;
    bool registroEncontrado = false;
    double idRegistroAbate = 0;
    double idEspecie = 0, idTipificacao = 0, idQualidade = 0;
    QDate dataAbateRegistro;
    int idadeMinima = 0, idadeMaxima = 0;
    // The second stock-control version.
    bool existeOrdemAtiva = false;
    bool materiaPrimaSobra = false;
    // The selected order's product and whether the station quarters it at weighing (a carcass side read without a
    // stock lot of its own).
    bool quarteioAutomatico = false;
    QString produtoOrdem;
    double sequencialOrdem = 0;
    // The line checks the procedência of the carcasses it takes.
    bool validaProcedencia = false;
    // The started orders of the line and day that take the lot's product: how many, and the first of them.
    int ordensMateriaPrima = 0;
    double ordemMateriaPrima = 0;
    // The pallet the lot is on, when it is dismantled as soon as one of its lots is read (0: none).
    double palletDesmontar = 0;
};

// The stock lot of a quartered piece: the quartering of that slaughter record, band and piece type whose lot is
// neither cancelled nor shipped, else a quartering of the label's own box number without a piece type. One
// statement; not found: no value.
struct LoteQuarteio {
    double idLoteEntrada = 0;
    QString numeroCaixa;
};
std::optional<LoteQuarteio> leQuarteio(db::Database& banco, double idRegistroAbate, int banda, int tipoPeca,
                                       const QStringList& caixas);

// One statement; database errors propagate.
FatosLote leLote(db::Database& banco, const PedidoLote& pedido);
// The lots of many labels (a pallet's), in one round trip; in the order of the requests.
std::vector<FatosLote> leLotes(db::Database& banco, const std::vector<PedidoLote>& pedidos);

// The plant's barcode layouts by code length, and whether the company prints its factory code after the box
// number. 1 statement.
ParametrosCodigo leParametrosCodigo(db::Database& banco, double empresa);

// What the station knows about the label and the order when the checks run.
struct ContextoVerificacao {
    int modo = 0;
    int versao = 1;
    bool lendoGancheira = false;
    bool revalidacao = false;  // the re-validation before recording: fewer checks
    bool ordemAberta = false;  // an order is selected in the list
    double rastreioOrdem = 0;  // the order's traced reception item (0: none)
    double recepcaoOrdem = 0;  // the order's physical reception (0: none)
    bool quebraFrio = false;   // UTILIZA_QUEBRA_FRIO_DESOSSA
    double idOrdemEntrada = 0;
    QString tabelaOrdem;  // the selected order's production table
};

// A refusal of the checks: its message and font, and which steps follow it.
struct Recusa {
    enum class Passos {
        Etiqueta,  // the steps of a refused label (sound, manual entry)
        Lote,      // the lot cannot be used at all: the weighing fields are cleared too
        Sif,       // the error sound, the manual entry re-armed
    };
    QString mensagem;
    int fonte = 24;
    Passos passos = Passos::Etiqueta;
};

// The checks of a stock label in their order; the first that fails refuses.
std::optional<Recusa> verificaLote(const FatosLote& f, const ContextoVerificacao& c);

// The refusals that the reading before the dispatch and the dispatch itself make on a lot: a product that does
// not move by label, an open return, the trace origin.
std::optional<Recusa> verificaMovimentacao(const FatosLote& f);
std::optional<Recusa> verificaRastreio(const FatosLote& f, const ContextoVerificacao& c);
// The lot's SIF against the order's, when both have one.
std::optional<Recusa> verificaSif(const FatosLote& f, const ContextoVerificacao& c);

// The messages of an expired and of a blocked lot.
QString mensagemVencida(const FatosLote& f);
QString mensagemBloqueio(const FatosLote& f);

}  // namespace etiquetas
