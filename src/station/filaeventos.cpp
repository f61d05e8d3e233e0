#include "station/filaeventos.h"

#include "common/guard.h"

#include <QtGlobal>
#include <algorithm>

void FilaEventos::executa(Tipo tipo, std::function<void()> evento) {
    if (!retem()) {
        roda(evento);
        esvazia();
        return;
    }
    if (tipo == Tipo::LeituraBalanca)
        std::erase_if(retidos_, [](const Retido& r) { return r.tipo == Tipo::LeituraBalanca; });
    if (retidos_.size() >= kMaximoRetidos) {
        if (!transbordou_) qWarning("station: %zu events waiting; what arrives now is dropped", retidos_.size());
        transbordou_ = true;
        return;
    }
    retidos_.push_back({tipo, std::move(evento)});
}

std::size_t FilaEventos::retidos(Tipo tipo) const {
    return std::size_t(
        std::count_if(retidos_.begin(), retidos_.end(), [tipo](const Retido& r) { return r.tipo == tipo; }));
}

void FilaEventos::sai() {
    if (nivel_ > 0) --nivel_;
    // Inside an event the held ones wait for it to return.
    if (nivel_ == 0 && !rodando_) esvazia();
}

void FilaEventos::roda(const std::function<void()>& evento) {
    rodando_ = true;
    vemra::guarded(evento);
    rodando_ = false;
}

void FilaEventos::esvazia() {
    transbordou_ = false;
    // A held event that is busy again holds what arrives meanwhile; this loop runs it afterwards.
    while (nivel_ == 0 && !rodando_ && !retidos_.empty()) {
        std::function<void()> evento = std::move(retidos_.front().evento);
        retidos_.pop_front();
        roda(evento);
    }
}
