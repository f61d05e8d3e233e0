#pragma once

#include <cstddef>
#include <deque>
#include <functional>

// The order in which the station handles its events. One event runs at a time: an event that arrives while
// another one runs (a reading delivered while a dialog of the running event is open, a field edit while a
// confirmation's transaction is under way) or while the station is busy in database work is held, never handled
// inside that work. Held events run in the order they arrived once the outermost event has returned (or, outside
// any event, once the last busy scope ends). Of the scale's readings only the newest is kept: an older weight
// means nothing once a newer one is known. Everything else (barcodes, keys, clicks, field edits) is kept, in
// order.
class FilaEventos {
public:
    enum class Tipo { Comum, LeituraBalanca, Codigo };
    // At most this many events wait: a flood from a device never grows the queue without end. What arrives
    // beyond is dropped (one notice in the log per flood).
    static constexpr std::size_t kMaximoRetidos = 512;

    // Runs the event now, or holds it. An exception that escapes an event goes to the module's error handler
    // (the operator sees it) before any held event runs; the held events run all the same.
    void executa(Tipo tipo, std::function<void()> evento);

    // A busy scope begins or ends.
    void entra() { ++nivel_; }
    void sai();

    bool ocupada() const { return nivel_ > 0; }
    // An event that arrives now is held (busy, or an event is running).
    bool retem() const { return nivel_ > 0 || rodando_; }
    std::size_t retidos() const { return retidos_.size(); }
    std::size_t retidos(Tipo tipo) const;

private:
    struct Retido {
        Tipo tipo;
        std::function<void()> evento;
    };
    void roda(const std::function<void()>& evento);
    void esvazia();

    int nivel_ = 0;
    bool rodando_ = false;
    bool transbordou_ = false;  // the flood in progress was noted in the log
    std::deque<Retido> retidos_;
};
