/*
 * Runs label jobs in the background on a single thread with its own connection. A job queued by
 * enfileira wakes executa, which takes the oldest and hands it to executaTrabalho, where boxes are
 * numbered and labels printed; results go back as signals. The queue and the two state flags are
 * guarded by mutex_, while sinal_ wakes both the worker and the callers of aguardaOcioso. Only the
 * worker thread touches proximaLiberada_ and avisados_, so they need no lock.
 */
#include "labels/trabalhadoretiqueta.h"

#include "common/clock.h"
#include "common/routines.h"
#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "labels/impressaotrabalho.h"
#include "labels/numerocaixa.h"

#include <QLoggingCategory>
#include <atomic>

Q_LOGGING_CATEGORY(lcTrabalhador, "vemra.labels.trabalhador", QtWarningMsg)

namespace labels {

namespace {

// Label jobs print one at a time in the whole process, whichever worker holds them.
std::mutex& travaImpressao() {
    static std::mutex trava;
    return trava;
}

// Numbers the names 1, 2, 3 and so on across the process, so that two workers do not share a
// connection name.
QString nomeConexao() {
    static std::atomic<int> contador{0};
    return QStringLiteral("Data_Base_Etiquetas_%1").arg(++contador);
}

}  // namespace

TrabalhadorEtiqueta::TrabalhadorEtiqueta(SessaoEtiquetas sessao, OpcoesTrabalhador opcoes, QObject* parent)
    : QObject(parent), sessao_(std::move(sessao)), opcoes_(std::move(opcoes)) {
    qRegisterMetaType<labels::TEtiqueta>();
    if (opcoes_.estacao.isEmpty()) opcoes_.estacao = NomeEstacao();
    linha_ = std::thread([this] { executa(); });
}

TrabalhadorEtiqueta::~TrabalhadorEtiqueta() {
    encerra();
}

bool TrabalhadorEtiqueta::enfileira(TEtiqueta etiqueta) {
    {
        std::lock_guard trava(mutex_);
        if (encerrando_) return false;
        fila_.push_back(std::move(etiqueta));
    }
    sinal_.notify_all();
    return true;
}

// May be called more than once: when the destructor calls it again, the thread is no longer
// joinable. It must run on a thread other than the worker's, which cannot join itself.
void TrabalhadorEtiqueta::encerra() {
    {
        std::lock_guard trava(mutex_);
        encerrando_ = true;
        for (const TEtiqueta& e : fila_)
            qCWarning(lcTrabalhador).noquote() << "label job not printed (the module is closing): box" << e.numeroCaixa
                                               << "layout" << db::numberText(e.idLayoutImpressao);
        fila_.clear();
    }
    sinal_.notify_all();
    if (linha_.joinable()) linha_.join();
}

int TrabalhadorEtiqueta::pendentes() const {
    std::lock_guard trava(mutex_);
    return int(fila_.size()) + (ocupado_ ? 1 : 0);
}

int TrabalhadorEtiqueta::naFila() const {
    std::lock_guard trava(mutex_);
    return int(fila_.size());
}

bool TrabalhadorEtiqueta::aguardaOcioso(std::chrono::milliseconds limite) const {
    std::unique_lock trava(mutex_);
    return sinal_.wait_for(trava, limite, [this] { return fila_.empty() && !ocupado_; });
}

void TrabalhadorEtiqueta::executa() {
    // The connection belongs to this thread: opened here, closed here.
    db::Database banco(nomeConexao());
    banco.setParams(sessao_.parametros);
    banco.afterConnect = [this](db::Database& b) { sessao_.aplica(b); };
    for (;;) {
        TEtiqueta etiqueta;
        {
            std::unique_lock trava(mutex_);
            sinal_.wait(trava, [this] { return encerrando_ || !fila_.empty(); });
            // An empty queue after the wait means shutdown, as encerra has cleared whatever was
            // left.
            if (fila_.empty()) break;
            etiqueta = std::move(fila_.front());
            fila_.pop_front();
            // Set under the same lock that removes the job, so aguardaOcioso cannot see an empty
            // queue and an idle worker while this job is about to start.
            ocupado_ = true;
        }
        try {
            // Opened inside the try, so a failed connection ends this job alone and the next one
            // tries again.
            banco.open();
            executaTrabalho(banco, etiqueta);
        } catch (const vemra::Error& e) {
            qCWarning(lcTrabalhador).noquote() << "label job failed:" << e.technicalText();
            emit mensagem(e.message(), 20, true);
            emit trabalhoConcluido(etiqueta, false);
        }
        {
            std::lock_guard trava(mutex_);
            ocupado_ = false;
        }
        sinal_.notify_all();
    }
    banco.close();
}

void TrabalhadorEtiqueta::executaTrabalho(db::Database& banco, TEtiqueta& etiqueta) {
    // Held for the whole job, pauses included, so the labels of two workers' jobs do not
    // interleave.
    std::lock_guard impressao(travaImpressao());
    const AvisoOperador aviso = [this](const QString& texto, int fonte, bool som) {
        emit mensagem(texto.trimmed(), fonte, som);
    };
    // A notice about the labels themselves (a product without a GTIN) is said once while the worker lives.
    const AvisoOperador avisoUnico = [this, &aviso](const QString& texto, int fonte, bool som) {
        if (avisados_.insert(texto).second) aviso(texto, fonte, som);
    };
    etiqueta.iteracaoEtiquetas = 0;
    if (etiqueta.qtdEtiquetas <= 0) etiqueta.qtdEtiquetas = 1;
    const bool isento = upperAscii(etiqueta.numeroCaixa) == QLatin1String("ISENTO");
    bool impressa = false;
    for (int i = 0; i < etiqueta.qtdEtiquetas; ++i) {
        ++etiqueta.iteracaoEtiquetas;
        // The first label keeps the box number it came with and later ones get a new one: with 3
        // labels and box A, A goes first and two numbers are generated. "ISENTO", in whatever
        // letter case, generates none. An exception here leaves the loop and ends the job in
        // executa.
        if (!isento && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
            etiqueta.numeroCaixa = GeraNumeroCaixa(banco, etiqueta);
        // The printer has the previous label's pause before it takes the next one.
        vemra::sleepUntil(proximaLiberada_);
        // Cleared for each label, so the job reports on its last one; a job with imprimeTesteira
        // off ends as not printed.
        impressa = false;
        if (etiqueta.imprimeTesteira) {
            bool marcada = false;
            try {
                if (etiqueta.seta2ViaImpressa) {
                    MarcaSegundaVia(banco, etiqueta);
                    marcada = true;
                }
                impressa = GeraImpressaoEtiqueta(banco, etiqueta, opcoes_.estacao, opcoes_.envio, aviso, avisoUnico);
            } catch (const vemra::Error& e) {
                qCWarning(lcTrabalhador).noquote() << e.technicalText();
                aviso(e.message(), 20, true);
            }
            // Covers both an exception and a false answer, so that a label that did not come out
            // is not left marked as a second copy.
            if (marcada && !impressa) {
                try {
                    DesmarcaSegundaVia(banco, etiqueta);
                } catch (const vemra::Error& e) {
                    qCWarning(lcTrabalhador).noquote() << "second copy mark not taken back:" << e.technicalText();
                    aviso(e.message(), 20, true);
                }
            }
        }
        if (impressa || !etiqueta.imprimeTesteira) proximaLiberada_ = vemra::workerNow() + opcoes_.pausaEntreEtiquetas;
    }
    emit trabalhoConcluido(etiqueta, impressa);
}

}  // namespace labels
