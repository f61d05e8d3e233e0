#include "devices/enquadrador.h"

void EnquadradorPacotes::configurar(const QString& inicio, const QString& fim) {
    inicio_ = inicio;
    fim_ = fim;
    buffer_.clear();
    descartando_ = false;
}

void EnquadradorPacotes::setTamanhoMaximo(qsizetype tamanho) {
    maximo_ = std::max<qsizetype>(tamanho, std::max(inicio_.size() + fim_.size(), qsizetype(1)));
}

QStringList EnquadradorPacotes::receber(QStringView dados) {
    QStringList pacotes;
    if (inicio_.isEmpty() && fim_.isEmpty()) {
        for (qsizetype i = 0; i < dados.size(); i += maximo_) pacotes.append(dados.mid(i, maximo_).toString());
        return pacotes;
    }
    buffer_.append(dados);
    qsizetype de = 0;  // the text before `de` is consumed
    for (;;) {
        if (inicio_.isEmpty()) {
            const qsizetype f = buffer_.indexOf(fim_, de);
            if (f < 0) break;
            const qsizetype ate = f + fim_.size();
            if (descartando_)
                descartando_ = false;  // the end of a packet already let go
            else if (ate - de <= maximo_)
                pacotes.append(buffer_.mid(de, ate - de));
            else
                ++excedidos_;
            de = ate;
            continue;
        }
        const qsizetype a = buffer_.indexOf(inicio_, de);
        if (a < 0) {
            // Keep only what may be the beginning of a start string.
            de = std::max(de, buffer_.size() - (inicio_.size() - 1));
            break;
        }
        de = a;
        const qsizetype proximoInicio = inicio_ == fim_ ? -1 : buffer_.indexOf(inicio_, de + inicio_.size());
        if (fim_.isEmpty()) {
            if (proximoInicio < 0) break;
            if (proximoInicio - de <= maximo_)
                pacotes.append(buffer_.mid(de, proximoInicio - de));
            else
                ++excedidos_;
            de = proximoInicio;
            continue;
        }
        const qsizetype f = buffer_.indexOf(fim_, de + inicio_.size());
        if (proximoInicio >= 0 && (f < 0 || proximoInicio < f)) {
            de = proximoInicio;  // a half packet: the next one has begun
            continue;
        }
        if (f < 0) break;
        const qsizetype ate = f + fim_.size();
        if (ate - de <= maximo_)
            pacotes.append(buffer_.mid(de, ate - de));
        else
            ++excedidos_;
        de = ate;
    }
    aparar(de);
    return pacotes;
}

// Drops the consumed text, and a waiting packet that already passed the limit.
void EnquadradorPacotes::aparar(qsizetype de) {
    buffer_.remove(0, de);
    while (buffer_.size() > maximo_) {
        const QString& marca = inicio_.isEmpty() ? fim_ : inicio_;
        // The waiting packet is too long: it can only start again at the next start string.
        const qsizetype proximo = inicio_.isEmpty() ? -1 : buffer_.indexOf(inicio_, 1);
        if (!descartando_) ++excedidos_;
        if (proximo > 0) {
            buffer_.remove(0, proximo);
        } else {
            buffer_ = buffer_.right(marca.size() - 1);
            // Without a start string, only the next stop ends the packet let go.
            if (inicio_.isEmpty()) descartando_ = true;
        }
    }
}
