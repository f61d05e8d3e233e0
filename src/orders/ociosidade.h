#pragma once

#include "common/clock.h"

#include <QObject>
#include <functional>

class QEvent;

// Tells when nobody has touched the workstation for a while. Once installed it watches every event of the
// application: key presses, mouse-button presses (menus are chosen with one or the other) count as activity,
// anything else (timers, painting, mouse moves) does not. `ocioso` is emitted when a whole interval has passed
// since the last activity, and again after each further idle interval.
//
// The time comes from the project's monotonic clock (a test's ManualClock while one lives) unless a test hands
// the detector another.
class DetectorOciosidade : public QObject {
    Q_OBJECT

public:
    using Relogio = std::function<qint64()>;  // milliseconds, never going back

    explicit DetectorOciosidade(QObject* parent = nullptr, Relogio relogio = {});
    ~DetectorOciosidade() override;

    // Starts watching the whole application; the idle time counts from now. Installing twice does nothing.
    void instala();
    // Stops watching (also done when the detector is destroyed).
    void remove();
    bool instalado() const { return instalado_; }

    void setIntervalo(int milissegundos);
    int intervalo() const { return intervalo_; }

    // Counts as activity: the idle time starts again.
    void atividade();
    // Emits `ocioso` when the interval has passed since the last activity; the timer calls it, tests may too.
    void verifica();

    static bool ehAtividade(const QEvent* evento);

signals:
    void ocioso();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void agenda();

    Relogio relogio_;
    vemra::ClockTimer timer_;
    qint64 ultimaAtividade_ = 0;
    int intervalo_ = 30000;
    bool instalado_ = false;
};
