// The labels of the weighings: the line's entry label and the slaughter destination's, rendered and written to
// the station's printer before the recording commits.
#include "station/confirmacao/etiquetaspesagem.h"

#include "common/numbers.h"
#include "db/pipeline.h"
#include "db/query.h"
#include "labels/portaimpressao.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/confirmacao/leiturasconfirmacao.h"
#include "station/dadosestacao.h"
#include "station/vistaestacao.h"

using estacao::numero;

namespace confirmacao {

// Holds the line label of the current weighing in linha_ and turns it, with the destination label,
// into bytes for the printer port. A single weighing goes through comeca, usaLinha, adicionaDados,
// imprime and avisa; a batch goes through comecaLote, renderizaLote for each lot and one
// escreveLote. formatada_ comes from the layout inside linha_, so comeca, entrega and
// renderizaLote clear it whenever they drop that label.
void EtiquetasPesagem::prepara(LeiturasConfirmacao& l) const {
    if (numero(entrada_.linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA"))) != 1) return;
    DadosEtiquetaLinha d;
    d.idLayout = entrada_.linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"));
    d.etiquetaAtiva = entrada_.linha(QStringLiteral("ETIQUETA_ATIVA"));
    d.descricaoEtiqueta = estacao::texto(entrada_.linha(QStringLiteral("DESCRICAO_ETIQUETA")));
    d.idOrdemProducao = numero(dados_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")));
    l.etiquetaLinha.layout = PreparaEtiquetaLinhaProducao(banco_, d, l.etiquetaLinha.sem);
    // Set even when no layout came back: renderiza then falls back to sem.
    l.etiquetaLinha.imprime = true;
}

void EtiquetasPesagem::comeca() {
    linha_ = EtiquetaLinha{};
    formatada_ = nullptr;
    escrita_ = false;
    avisos_.clear();
}

void EtiquetasPesagem::adicionaDados(db::Pipeline& envio) {
    // The layout's error (no statement, an undeclared value) stops the weighing like any other.
    formatada_ = dados(linha_);
    if (formatada_) formatada_->addTo(envio);
}

db::Query* EtiquetasPesagem::dados(EtiquetaLinha& linha) {
    return linha.layout ? &linha.layout->formatada() : nullptr;
}

void EtiquetasPesagem::imprime(const FatosBanco& fatos, const std::vector<db::Result>& dadosLinha) {
    // All labels are rendered before the first is written, so a rendering error leaves the printer
    // untouched.
    escreve(renderiza(fatos, dadosLinha));
}

void EtiquetasPesagem::avisa() {
    for (const QString& aviso : avisos_) operador_.mensagemErro(aviso, 15);
}

void EtiquetasPesagem::esqueceColunas() {
    if (linha_.layout) linha_.layout->esqueceColunas();
}

EtiquetaLinha EtiquetasPesagem::entrega() {
    EtiquetaLinha linha = std::move(linha_);
    // A moved-from optional still counts as holding a value, so linha_ is reassigned to leave its
    // layout truly empty.
    linha_ = EtiquetaLinha{};
    formatada_ = nullptr;
    return linha;
}

void EtiquetasPesagem::comecaLote() {
    lote_.clear();
    escrita_ = false;
}

void EtiquetasPesagem::renderizaLote(EtiquetaLinha linha, const FatosBanco& fatos,
                                     const std::vector<db::Result>& dadosLinha) {
    linha_ = std::move(linha);
    // Taken after the move, since the query must belong to the layout now in linha_.
    formatada_ = dados(linha_);
    for (EtiquetaLayout& etiqueta : renderiza(fatos, dadosLinha)) lote_.push_back(std::move(etiqueta));
    linha_ = EtiquetaLinha{};
    formatada_ = nullptr;
}

void EtiquetasPesagem::escreveLote() {
    avisos_.clear();
    escrita_ = false;
    // lote_ is emptied before writing, so a printer error cannot leave labels behind to be written
    // again.
    const std::vector<EtiquetaLayout> etiquetas = std::move(lote_);
    lote_.clear();
    escreve(etiquetas);
    avisa();
}

std::vector<EtiquetaLayout> EtiquetasPesagem::renderiza(const FatosBanco& fatos,
                                                        const std::vector<db::Result>& dadosLinha) {
    std::vector<EtiquetaLayout> etiquetas;
    if (fatos.imprimeEtiquetaDestino) {
        DadosEtiquetaDestino d;
        d.layout = fatos.layoutDestino;
        d.ativo = fatos.ativoDestino;
        d.dataProducao = entrada_.dataProducao();
        d.dataAbate = entrada_.ordem(QStringLiteral("DATA_ABATE"));
        etiquetas.push_back(ImprimeEtiquetaDestinoAbate(banco_, d));
    }
    if (linha_.imprime && !linha_.layout) etiquetas.push_back(linha_.sem);
    // Without an answer to the data statement the line label is left out.
    if (linha_.layout && formatada_ && !dadosLinha.empty()) {
        formatada_->load(dadosLinha.front());
        EtiquetaLayout linha;
        linha.etiqueta = linha_.layout->etiqueta();
        etiquetas.push_back(std::move(linha));
    }
    return etiquetas;
}

void EtiquetasPesagem::escreve(const std::vector<EtiquetaLayout>& etiquetas) {
    // Calling an unset std::function would throw, so an unset port becomes an empty string.
    const QString porta = portaImpressora ? portaImpressora() : QString();
    for (const EtiquetaLayout& etiqueta : etiquetas) {
        if (!etiqueta.pronta()) {
            avisos_ << etiqueta.mensagem;
            continue;
        }
        labels::EnviaParaPorta(porta, etiqueta.etiqueta.bytes());
        // Reached only once the send has returned: if the first of two labels throws, escrita_
        // stays false; if the second throws, it is already true and grava tells the operator to
        // discard the printed label.
        escrita_ = true;
    }
}

}  // namespace confirmacao
