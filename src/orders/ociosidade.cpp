/*
 * Measures how long the application has gone without a key press or a mouse-button press and
 * signals each whole idle interval. The event filter only stamps the time of the last activity; a
 * single-shot timer later compares that stamp with the clock and is armed again for whatever
 * remains, so input never has to restart it.
 */
#include "orders/ociosidade.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>

DetectorOciosidade::DetectorOciosidade(QObject* parent, Relogio relogio)
    : QObject(parent), relogio_(std::move(relogio)) {
    if (!relogio_) relogio_ = vemra::monotonicNow;
    timer_.setSingleShot(true);
    connect(&timer_, &vemra::ClockTimer::timeout, this, &DetectorOciosidade::verifica);
}

DetectorOciosidade::~DetectorOciosidade() {
    remove();
}

void DetectorOciosidade::instala() {
    if (instalado_) return;
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    instalado_ = true;
    ultimaAtividade_ = relogio_();
    agenda();
}

void DetectorOciosidade::remove() {
    if (!instalado_) return;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    instalado_ = false;
    timer_.stop();
}

// At least 1, because agenda() clamps between 1 and the interval and std::clamp needs its lower
// bound not above the upper one.
void DetectorOciosidade::setIntervalo(int milissegundos) {
    intervalo_ = std::max(1, milissegundos);
    if (instalado_) agenda();
}

void DetectorOciosidade::atividade() {
    ultimaAtividade_ = relogio_();
}

void DetectorOciosidade::verifica() {
    if (!instalado_) return;
    if (relogio_() - ultimaAtividade_ >= intervalo_) {
        // The next idle stop needs another whole interval without activity.
        ultimaAtividade_ = relogio_();
        const QPointer<DetectorOciosidade> vivo(this);  // the stop it starts may end the application
        emit ocioso();
        // A handler may have destroyed the detector or called remove(); agenda() would then touch
        // a dead object or restart a stopped watch.
        if (!vivo || !instalado_) return;
    }
    agenda();
}

// With an interval of 30000 and the last activity 12000 ms ago, the timer is set to 18000.
void DetectorOciosidade::agenda() {
    const qint64 resta = intervalo_ - (relogio_() - ultimaAtividade_);
    timer_.start(int(std::clamp<qint64>(resta, 1, intervalo_)));
}

bool DetectorOciosidade::ehAtividade(const QEvent* evento) {
    switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

bool DetectorOciosidade::eventFilter(QObject* alvo, QEvent* evento) {
    if (ehAtividade(evento)) atividade();
    return QObject::eventFilter(alvo, evento);
}
