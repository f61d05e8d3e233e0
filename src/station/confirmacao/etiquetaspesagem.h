#pragma once

#include "labels/etiquetatexto.h"
#include "station/confirmacao/fatosbanco.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class ContextoEntrada;
class DadosEstacao;
class OperadorEstacao;
namespace db {
class Database;
class Pipeline;
class Query;
class Result;
}  // namespace db

namespace confirmacao {

struct LeiturasConfirmacao;

// The line's entry label of one weighing: whether the line prints one, its layout (read with the checks' facts;
// its fields do not change with the weighing), and what stands for it when the layout cannot be used.
struct EtiquetaLinha {
    bool imprime = false;
    std::optional<labels::RenderizacaoLayout> layout;
    EtiquetaLayout sem;
};

// The labels of the weighings: the slaughter destination's and the line's, rendered whole, then written to the
// station's printer while the recording's transaction is still open, so that a label that cannot be rendered or
// written undoes the weighing. The lots of a batch have theirs rendered once all are recorded and written together
// just before the commit. A label without a usable layout is told once its weighing is recorded.
class EtiquetasPesagem {
public:
    // The entry screen (its line's label and dates), the database, the operator told of unusable labels and the
    // station's data (the order selected).
    EtiquetasPesagem(const ContextoEntrada& entrada, db::Database& banco, OperadorEstacao& operador,
                     const DadosEstacao& dados)
        : entrada_(entrada), banco_(banco), operador_(operador), dados_(dados) {}

    // The port the labels go to (the printer-port dialog's choice).
    std::function<QString()> portaImpressora;

    // The line label's layout joins what the confirmation reads ahead, when the line prints one.
    void prepara(LeiturasConfirmacao& leituras) const;
    // A confirmation begins: nothing written for it yet. Then its line label, as read with its facts.
    void comeca();
    void usaLinha(EtiquetaLinha linha) { linha_ = std::move(linha); }
    // The line label's data statement joins the recording's round trip (nothing without a layout).
    void adicionaDados(db::Pipeline& envio);
    // The labels of the weighing being recorded, `dadosLinha` what the data statement read; printer errors propagate.
    void imprime(const FatosBanco& fatos, const std::vector<db::Result>& dadosLinha);
    // The labels that had no usable layout, told now that the weighing is recorded.
    void avisa();
    // A statement of the line label failed: its layout may have changed since its columns were learnt.
    void esqueceColunas();
    // A label of this weighing (or of the batch) reached the printer: it does not count if the weighing is undone.
    bool escrita() const { return escrita_; }

    // The line label goes with a lot held back in a batch; its data statement, once built, for the lot's recording.
    EtiquetaLinha entrega();
    static db::Query* dados(EtiquetaLinha& linha);
    // A batch begins: nothing written for it yet.
    void comecaLote();
    // Each recorded lot's labels rendered, then all written (printer errors propagate) and the unusable ones told.
    void renderizaLote(EtiquetaLinha linha, const FatosBanco& fatos, const std::vector<db::Result>& dadosLinha);
    void escreveLote();
    void descartaLote() { lote_.clear(); }

private:
    std::vector<EtiquetaLayout> renderiza(const FatosBanco& fatos, const std::vector<db::Result>& dadosLinha);
    void escreve(const std::vector<EtiquetaLayout>& etiquetas);

    const ContextoEntrada& entrada_;
    db::Database& banco_;
    OperadorEstacao& operador_;
    const DadosEstacao& dados_;
    EtiquetaLinha linha_;
    db::Query* formatada_ = nullptr;  // the line label's data statement, once built
    bool escrita_ = false;
    QStringList avisos_;
    std::vector<EtiquetaLayout> lote_;  // rendered for a batch, written by escreveLote
};

}  // namespace confirmacao
