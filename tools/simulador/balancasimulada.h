#pragma once

#include <QtGlobal>
#include <optional>
#include <random>
#include <utility>

// The load on a simulated scale and what the scale reads from moment to moment.
class BalancaSimulada {
public:
    explicit BalancaSimulada(unsigned semente = std::random_device{}());

    // Nothing on the platform: zero, stable.
    void vazia();
    // A load at rest: exactly this weight, stable.
    void estavel(double peso);
    // A load being moved: weights wandering around `centro` (around the last weight when none), in motion.
    void movimento(std::optional<double> centro);
    // A load put down: weights in motion coming closer to `peso` for `duracaoMs`, then at rest.
    void assentar(double peso, qint64 agoraMs, qint64 duracaoMs);

    // The reading at this moment: weight in kilograms and whether it is stable.
    std::pair<double, bool> ler(qint64 agoraMs);

private:
    enum class Estado { Estavel, Movimento, Assentando };
    double ruido(double amplitude);

    Estado estado_ = Estado::Estavel;
    double peso_ = 0;
    double partida_ = 0;
    qint64 inicio_ = 0;
    qint64 duracao_ = 0;
    std::mt19937 aleatorio_;
};
