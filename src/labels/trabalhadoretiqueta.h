#pragma once

#include "labels/etiquetajob.h"
#include "labels/portaimpressao.h"
#include "labels/sessaoetiquetas.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace db {
class Database;
}

namespace labels {

struct OpcoesTrabalhador {
    // The pause after a label that was printed (or that the job did not ask to print) before the next one
    // starts, so that the printer has finished it; on the module's monotonic clock (common/clock).
    std::chrono::milliseconds pausaEntreEtiquetas{800};
    OpcoesEnvio envio;
    QString estacao;  // the station's name; NomeEstacao() when empty
};

// The label worker: one thread of its own that prints label jobs strictly one after the other, in the order they
// were queued, on a database connection of its own (opened like the module's session, see SessaoEtiquetas). Each
// statement it runs commits on its own: a caller commits what the label shows before it queues the job.
//
// The operator's messages (a missing layout, a printer that failed) reach the interface thread through the
// queued signal `mensagem`; the worker does not wait for them and goes on with the next label.
//
// `encerra` (and the destructor) takes no more jobs, lets the job being printed finish, drops the jobs that
// had not started (they are logged) and joins the thread.
class TrabalhadorEtiqueta : public QObject {
    Q_OBJECT

public:
    explicit TrabalhadorEtiqueta(SessaoEtiquetas sessao, OpcoesTrabalhador opcoes = {}, QObject* parent = nullptr);
    ~TrabalhadorEtiqueta() override;

    // Queues a copy of the job. False once the worker is shutting down (the job is not taken).
    bool enfileira(TEtiqueta etiqueta);
    void encerra();

    // Jobs queued or being printed; jobs queued that have not started.
    int pendentes() const;
    int naFila() const;
    // Waits until no job is queued or being printed; false when `limite` passed first.
    bool aguardaOcioso(std::chrono::milliseconds limite) const;

signals:
    // A message for the operator: the text, its font size in points and whether the error sound plays.
    void mensagem(const QString& texto, int tamanhoFonte, bool somErro);
    // A job has ended: its final copy (box number, labels started) and whether its last label was printed.
    void trabalhoConcluido(const labels::TEtiqueta& etiqueta, bool impressa);

private:
    void executa();
    void executaTrabalho(db::Database& banco, TEtiqueta& etiqueta);

    SessaoEtiquetas sessao_;
    OpcoesTrabalhador opcoes_;
    mutable std::mutex mutex_;
    mutable std::condition_variable sinal_;
    std::deque<TEtiqueta> fila_;
    bool encerrando_ = false;
    bool ocupado_ = false;
    std::chrono::steady_clock::time_point proximaLiberada_{};
    std::set<QString> avisados_;  // the worker thread's only
    std::thread linha_;
};

}  // namespace labels

Q_DECLARE_METATYPE(labels::TEtiqueta)
