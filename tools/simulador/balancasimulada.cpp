/*
 * Holds a target weight and a state, and works out each reading only when ler is asked for one.
 * The setters change the state; ler adds noise from the seeded generator according to that state,
 * and itself moves a settling load to rest once its time is over. The caller supplies the clock,
 * which must be the same one for assentar and ler.
 */
#include "balancasimulada.h"

#include <QtGlobal>
#include <cmath>

BalancaSimulada::BalancaSimulada(unsigned semente) : aleatorio_(semente) {}

void BalancaSimulada::vazia() {
    estavel(0);
}

void BalancaSimulada::estavel(double peso) {
    estado_ = Estado::Estavel;
    peso_ = peso;
}

void BalancaSimulada::movimento(std::optional<double> centro) {
    estado_ = Estado::Movimento;
    if (centro) peso_ = *centro;
    if (peso_ <= 0) peso_ = 15;
}

void BalancaSimulada::assentar(double peso, qint64 agoraMs, qint64 duracaoMs) {
    // A load put down while another is still settling starts from the weight shown at that moment,
    // so the readings don't jump.
    partida_ = estado_ == Estado::Assentando ? ler(agoraMs).first : peso_;
    estado_ = Estado::Assentando;
    peso_ = peso;
    inicio_ = agoraMs;
    // At least 1 ms, because ler divides by it.
    duracao_ = std::max<qint64>(duracaoMs, 1);
}

double BalancaSimulada::ruido(double amplitude) {
    std::uniform_real_distribution<double> d(-amplitude, amplitude);
    return d(aleatorio_);
}

std::pair<double, bool> BalancaSimulada::ler(qint64 agoraMs) {
    const auto gramas = [](double kg) { return std::round(kg * 1000.0) / 1000.0; };
    switch (estado_) {
        case Estado::Estavel:
            return {peso_, true};
        case Estado::Movimento:
            return {gramas(std::max(0.0, peso_ + ruido(std::max(0.5, peso_ * 0.2)))), false};
        case Estado::Assentando: {
            const double resta = 1.0 - double(agoraMs - inicio_) / double(duracao_);
            if (resta <= 0) {
                estado_ = Estado::Estavel;
                return {peso_, true};
            }
            // The gap and the noise shrink together. From 0 to 10 kg over 2000 ms, at 500 ms resta
            // is 0.75: 10 - 7.5 = 2.5 kg, give or take 0.375.
            const double peso = peso_ + (partida_ - peso_) * resta + ruido(std::max(0.2, peso_ * 0.05) * resta);
            const double lido = gramas(std::max(0.0, peso));
            // In motion even when the noise happens to hit the target.
            return {lido == peso_ ? lido + 0.001 : lido, false};
        }
    }
    return {peso_, true};
}
