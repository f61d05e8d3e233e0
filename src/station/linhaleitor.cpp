/*
 * Decides for each packet from the reader whether it goes on to the station or is dropped, and
 * keeps the notice the operator sees about it. Drops add up in one counter while the station waits
 * or the line is noisy, and the next code let through logs the total and clears it. The loss and
 * return of the port feed the same notice, which is worked out from the current state at each
 * call, so nothing has to be queued or withdrawn.
 */
#include "station/linhaleitor.h"

#include "common/clock.h"
#include "station/etiquetas/codigobarras.h"

bool LinhaLeitor::chegou(const QString& pacote, bool aguarda) {
    const qint64 agora = vemra::monotonicNow();
    const etiquetas::Codigo codigo = etiquetas::normaliza(pacote);
    if (codigo.valido && codigo.texto.isEmpty()) return !aguarda && !ruido_;  // nothing read: nothing to count
    if (!codigo.valido) {
        const bool perto = ultimoIlegivel_ >= 0 && agora - ultimoIlegivel_ <= kRuidoMs;
        ilegiveisSeguidos_ = perto ? ilegiveisSeguidos_ + 1 : 1;
        ultimoIlegivel_ = agora;
        if (!perto) ruido_ = chegouAguardando_ = false;  // the noise heard before has long stopped
        // An operator reads the next label once the last one's window is closed; a line that goes on sending while
        // the station waits is not the operator.
        chegouAguardando_ = chegouAguardando_ || aguarda;
        // Both conditions are needed: unreadable codes that all arrive while nobody is awaited
        // still pass. The flag lasts for the whole run, so one code during a wait and a second
        // within kRuidoMs after it make noise.
        if (ilegiveisSeguidos_ >= 2 && chegouAguardando_ && !ruido_) {
            ruido_ = true;
            qWarning("reader: noise on the line; unreadable codes are dropped until it stops");
        }
    } else if (ruido_ && agora - ultimoIlegivel_ >= kSilencioMs) {
        // A readable code after a pause: the operator's, the noise has stopped.
        ruido_ = chegouAguardando_ = false;
        ilegiveisSeguidos_ = 0;
    }
    // Readable codes are dropped here too until kSilencioMs has passed since the last unreadable
    // one.
    if (ruido_) {
        descarta(true);
        return false;
    }
    if (aguarda) {
        descarta(false);
        return false;
    }
    passou();
    return true;
}

void LinhaLeitor::descartados(int quantidade) {
    if (quantidade <= 0) return;
    if (descartados_ == 0) qWarning("reader: more codes arrived at once than may wait; the oldest are dropped");
    descartados_ += quantidade;
}

// Noise was already logged when it was detected, so only a first drop without it writes a line.
void LinhaLeitor::descarta(bool ruido) {
    if (descartados_ == 0 && !ruido) qWarning("reader: codes are dropped while the station waits for the operator");
    ruidoVisto_ = ruidoVisto_ || ruido;
    ++descartados_;
}

// A lost port stays noted; only its reconnection clears that.
void LinhaLeitor::passou() {
    if (descartados_ > 0)
        qWarning("reader: %d code(s) dropped%s", descartados_, ruidoVisto_ ? " (noise on the line)" : "");
    descartados_ = 0;
    ruidoVisto_ = false;
    recuperada_.clear();
}

void LinhaLeitor::perdida(const QString& porta) {
    perdida_ = porta;
    recuperada_.clear();
}

void LinhaLeitor::recuperada(const QString& porta) {
    perdida_.clear();
    recuperada_ = porta;
}

// The order is the priority: a loss hides the drop count without clearing it, so after 3 drops, a
// loss and a reconnection, the 3 drops show again.
LinhaLeitor::Aviso LinhaLeitor::tipoAviso() const {
    if (!perdida_.isEmpty()) return Aviso::Perdida;
    if (descartados_ > 0) return ruidoVisto_ ? Aviso::Ruido : Aviso::Janela;
    if (!recuperada_.isEmpty()) return Aviso::Recuperada;
    return Aviso::Nenhum;
}

QString LinhaLeitor::aviso() const {
    switch (tipoAviso()) {
        case Aviso::Perdida:
            return tr("Leitor desconectado (%1): tentando reconectar ...").arg(perdida_);
        case Aviso::Ruido:
            return tr("Leitor com ruído: %1 leitura(s) descartada(s). Verifique o cabo e a configuração da porta do "
                      "leitor.")
                .arg(descartados_);
        case Aviso::Janela:
            return tr("%1 leitura(s) do leitor descartada(s) enquanto a estação aguardava o operador.")
                .arg(descartados_);
        case Aviso::Recuperada:
            return tr("Leitor reconectado (%1).").arg(recuperada_);
        case Aviso::Nenhum:
            break;
    }
    return {};
}

// A new kind of notice redraws at once, a changed count at most every kDesenhoMs. A count held
// back stays different from the drawn one, so a later call picks it up.
bool LinhaLeitor::redesenhar() {
    const Aviso tipo = tipoAviso();
    const qint64 agora = vemra::monotonicNow();
    const bool mudou =
        tipo != desenhado_ || (descartados_ != descartadosDesenhados_ && agora - desenhadoEm_ >= kDesenhoMs);
    if (!mudou) return false;
    desenhado_ = tipo;
    descartadosDesenhados_ = descartados_;
    desenhadoEm_ = agora;
    return true;
}
