#pragma once

#include "devices/parametrizacao.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

struct ContextoLeitura;
class ModosPesagem;
struct NucleoEstacao;

// The station's scale: choosing and connecting it, its readings on the display and the weight accepted, the
// scale switch and the confirmation label. What a reading asks to confirm is the caller's to carry out.
class SessaoBalanca {
    Q_DECLARE_TR_FUNCTIONS(SessaoBalanca)

public:
    SessaoBalanca(NucleoEstacao& n, ModosPesagem& modos) : n_(n), modos_(modos) {}

    // A scale bound in a weighing mode is opened, so that it is the one whose weights the display shows.
    bool abreNoModo() const;
    // The selected scale becomes the station's: its decoder, its waiting time, its connection (opened with
    // `abrir`) and the automatic weighing it allows.
    void escolhe(bool abrir);
    // Binds the selected scale and opens it with `abrir`; closed, nothing is being weighed.
    void conecta(bool abrir);

    // What a reading leaves to the caller: the weight accepted by automatic weighing, and the answer of a
    // request/answer scale, each to be confirmed.
    struct Confirmacoes {
        bool aceita = false;
        bool resposta = false;
    };
    // A packet of the scale (rede: from a network scale) on the display, and the weight accepted when it is.
    Confirmacoes le(const QString& pacote, bool rede);

    // The scale switch turned on or off.
    void liga();
    void desliga();
    // "F5 - &Confirma" is offered while weighing by hand or with a request/answer scale.
    bool confirmaPermitido() const;

    // The selected scale's parameters, read once per opening of the station and per scale chosen.
    TParametrizacaoPeriferico parametros();
    // The next `parametros()` reads them again.
    void esqueceParametros() { lida_.reset(); }

    // The end of opening the scale: the warning for the operator, when there is one.
    void conexaoConcluida(const QString& mensagem);

    // Whether the scale still answers. A packet arrived (`chegou`, at its arrival, before it waits its turn);
    // `vigia` runs on the station's timer: a continuous scale silent for longer than its limit is not answering.
    // Its last weight is then no longer current: it cannot be confirmed, F5 is off, and the connection is opened
    // again every few seconds until readings come back. A request/answer scale asked for a weight (`pediu`) is not
    // answering when its answer takes longer than that limit; F5 stays on to ask again, and its answer brings it
    // back.
    void chegou();
    void pediu();
    void vigia();
    // `vigia` has something to do now (most ticks have not: the screen is then left alone).
    bool vigiaPendente() const;
    // How long a continuous scale may stay silent: four of its reading intervals (at least one second), or two
    // seconds when its parameters give none, plus the wait before each generic reading is decoded.
    static qint64 limiteSilencio(const TParametrizacaoPeriferico& p);
    // "Peso Confirmado!" has been shown long enough.
    void apagaPesoConfirmado();

private:
    ContextoLeitura contextoLeitura() const;
    // Returns true when the accepted weight is confirmed at once (automatic weighing).
    bool aceita();

    NucleoEstacao& n_;
    ModosPesagem& modos_;
    // The scale sends by itself (not on request, not weighed by hand) in this mode.
    bool esperaLeituras() const;
    // The scale weighs on request in this mode (not weighed by hand).
    bool esperaRespostas() const;
    // What the watch has to do now: nothing, mark the scale silent, open its connection again, or forget a silence
    // that no longer applies (another mode, weighing by hand).
    enum class Vigilia { Nada, Calou, Reconecta, Voltou };
    Vigilia vigilia() const;
    void voltou();

    std::optional<int> lida_;  // the scale whose parameters were read
    TParametrizacaoPeriferico parametros_;
    std::optional<qint64> ultimaNoticia_;  // ms of the last packet, or of the opening that awaits the first
    qint64 ultimaTentativa_ = 0;           // ms of the last reconnection while silent
    std::optional<qint64> pedido_;         // ms of the request a request/answer scale has not answered yet
};
