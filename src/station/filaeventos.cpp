#include "station/filaeventos.h"

#include "common/guard.h"

#include <algorithm>

void FilaEventos::executa(Tipo tipo, std::function<void()> evento) {
    if (nivel_ == 0 && !esvaziando_) {
        evento();
        return;
    }
    if (tipo == Tipo::LeituraBalanca)
        std::erase_if(retidos_, [](const Retido& r) { return r.tipo == Tipo::LeituraBalanca; });
    retidos_.push_back({tipo, std::move(evento)});
}

void FilaEventos::sai() {
    if (nivel_ > 0) --nivel_;
    if (nivel_ == 0 && !esvaziando_) esvazia();
}

void FilaEventos::esvazia() {
    esvaziando_ = true;
    // A held event that is busy again holds what arrives meanwhile; this loop runs it afterwards.
    while (nivel_ == 0 && !retidos_.empty()) {
        std::function<void()> evento = std::move(retidos_.front().evento);
        retidos_.pop_front();
        vemra::guarded(evento);
    }
    esvaziando_ = false;
}
