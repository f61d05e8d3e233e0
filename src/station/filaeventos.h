#pragma once

#include <cstddef>
#include <deque>
#include <functional>

// The order in which the station handles its events. While the station is busy in database work (a
// confirmation's transaction, a pallet loop that lets the interface run), an event that arrives is held, never
// handled inside that work; once the last busy scope ends, the held events run in the order they arrived. Of
// the scale's readings only the newest is kept: an older weight means nothing once a newer one is known.
// Everything else (barcodes, keys, clicks) is kept, in order.
class FilaEventos {
public:
    enum class Tipo { Comum, LeituraBalanca };

    // Runs the event now, or holds it while busy (or while held events are being run, to keep their order).
    void executa(Tipo tipo, std::function<void()> evento);

    // A busy scope begins or ends; the end of the outermost one runs what was held. An exception of a held
    // event goes to the module's error handler, and the next one runs.
    void entra() { ++nivel_; }
    void sai();

    bool ocupada() const { return nivel_ > 0; }
    // An event that arrives now is held (busy, or held events are being run).
    bool retem() const { return nivel_ > 0 || esvaziando_; }
    std::size_t retidos() const { return retidos_.size(); }

private:
    struct Retido {
        Tipo tipo;
        std::function<void()> evento;
    };
    void esvazia();

    int nivel_ = 0;
    bool esvaziando_ = false;
    std::deque<Retido> retidos_;
};
