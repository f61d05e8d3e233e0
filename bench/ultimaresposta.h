// A station's step timed to its last database answer: what the step leaves queued (a field's exit runs once the
// focus has moved, a held event once the outermost one returns, the redraw that shows the result) belongs to it.
#pragma once

#include "db/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

namespace bench {

struct Medida {
    double ms = 0;             // from the step's start to the end of the pass that received its last answer
    std::uint64_t idas = 0;    // round trips of the step and of what it left queued
    std::uint64_t ordens = 0;  // statements, likewise
};

// Runs `passo`, then handles events until no statement has been sent for `sossego`. The statements are
// synchronous on this thread, so the pass of the event loop in which the count last moved ended after that
// statement's answer; its end (or the step's own return, when nothing ran after it) is the step's time, the redraw
// that the same pass ran included. Resets the connection's traffic counters first.
inline Medida ateUltimaResposta(db::Database& banco, const std::function<void()>& passo,
                                std::chrono::milliseconds sossego = std::chrono::milliseconds(100)) {
    const auto decorrido = [](const QElapsedTimer& r) { return double(r.nsecsElapsed()) / 1e6; };
    banco.resetTraffic();
    QElapsedTimer relogio;
    relogio.start();
    passo();
    Medida m;
    m.ms = decorrido(relogio);
    std::uint64_t vistas = banco.traffic().statements + banco.traffic().roundTrips;
    // Wakes the wait below every millisecond: what is posted runs at once, and the loop spins no core while quiet.
    QTimer despertador;
    despertador.setTimerType(Qt::PreciseTimer);
    despertador.start(1);
    QElapsedTimer quieto;
    quieto.start();
    while (quieto.elapsed() < sossego.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const std::uint64_t agora = banco.traffic().statements + banco.traffic().roundTrips;
        if (agora != vistas) {
            vistas = agora;
            m.ms = decorrido(relogio);
            quieto.restart();
        }
    }
    m.idas = banco.traffic().roundTrips;
    m.ordens = banco.traffic().statements;
    return m;
}

}  // namespace bench
