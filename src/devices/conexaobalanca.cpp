#include "common/guard.h"
#include "devices/balancas.h"
#include "devices/deteccaoporta.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"

#include <QTcpSocket>
#include <algorithm>

ConexaoBalanca::ConexaoBalanca(ListaBalancas& lista, QObject* parent)
    : QObject(parent), lista_(lista), pacote_(new PacoteDados(this)) {
    pacote_->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    vemra::on(pacote_, &PacoteDados::pacote, this, [this](const QString& p) { receber(p); });
    relogio_.setSingleShot(true);
    vemra::on(&relogio_, &QTimer::timeout, this, [this] { entregar(); });
}

void ConexaoBalanca::ConectaBalanca(const TParametrizacaoPeriferico& p, int indice, bool abrir, db::Database* banco) {
    ++tentativa_;  // what an earlier opening still brings no longer counts
    if (deteccao_) {
        // A search cut short leaves its port on whatever it was probing: closed, it opens afresh.
        auto* sondada = qobject_cast<PortaSerial*>(deteccao_->parent());
        delete deteccao_.data();
        if (sondada) sondada->close();
    }
    QObject* escolhido = lista_.dispositivo(indice);
    const auto marca = [](int codigo) {
        return codigo > 0 && codigo <= 0xFFFF ? QString(QChar(char16_t(codigo))) : QString();
    };
    if (p.balancaComunicacao == QLatin1String("I")) {
        // A network scale already connected (or connecting) stays as it is.
        auto* socket = qobject_cast<QTcpSocket*>(escolhido);
        if (socket && socket->state() != QAbstractSocket::UnconnectedState) {
            // Its readings are framed again when the framing was let go meanwhile (the station chose the scale
            // anew): a connected scale whose packets nobody frames would look silent for ever.
            if (pacote_->dispositivo() != socket) {
                if (atual_ && atual_ != escolhido) FechaPorta(atual_);
                atual_ = escolhido;
                fila_.clear();
                pacote_->setDispositivo(socket);
                pacote_->setStartString(marca(p.CaracterInicio));
                pacote_->setStopString(marca(p.CaracterFim));
            }
            if (abrir) {
                const quint64 tentativa = tentativa_;
                AguardaConexaoBalanca(socket, [this, tentativa](bool conectada, const QString& aviso) {
                    if (tentativa == tentativa_) concluir(conectada, aviso);
                });
            }
            return;
        }
    } else if (p.balancaComunicacao != QLatin1String("S")) {
        return;
    }
    // The scale used until now, serial or network, is let go.
    if (atual_ && atual_ != escolhido) FechaPorta(atual_);
    atual_ = escolhido;
    fila_.clear();
    // What an open port took in while nobody framed its readings (the station let the framing go) is past: those
    // loads are no longer on the scale, and framed now they would be weighed as if they were.
    auto* io = qobject_cast<QIODevice*>(escolhido);
    if (io && io->isOpen() && pacote_->dispositivo() != io) io->readAll();
    pacote_->setDispositivo(io);
    pacote_->setStartString(marca(p.CaracterInicio));
    pacote_->setStopString(marca(p.CaracterFim));
    if (!abrir || !escolhido) return;
    if (auto* porta = qobject_cast<PortaSerial*>(escolhido)) {
        abrirSerial(porta, p, banco);
    } else if (auto* socket = qobject_cast<QTcpSocket*>(escolhido)) {
        QString aviso;
        abreBalanca(socket, p, &aviso);
        if (!aviso.isEmpty()) {
            concluir(false, aviso);
            return;
        }
        const quint64 tentativa = tentativa_;
        AguardaConexaoBalanca(socket, [this, tentativa](bool conectada, const QString& aviso) {
            if (tentativa == tentativa_) concluir(conectada, aviso);
        });
    }
}

void ConexaoBalanca::abrirSerial(PortaSerial* porta, const TParametrizacaoPeriferico& p, db::Database* banco) {
    if (porta->isOpen()) {
        concluir(true, QString());
        return;
    }
    QString aviso;
    const bool aberta = abreBalanca(porta, p, &aviso);
    DeteccaoPortaSerial* deteccao = DetectaPortaSerialBalanca(p, porta, banco);
    if (!deteccao) {
        concluir(aberta, aviso);
        return;
    }
    // The search listens to the ports itself; the framing takes the port back once it is over. Found, the
    // scale is connected whatever the configured port said.
    deteccao_ = deteccao;
    pacote_->setDispositivo(nullptr);
    const quint64 tentativa = tentativa_;
    vemra::on(deteccao, &DeteccaoPortaSerial::concluida, this,
              [this, porta, tentativa](bool encontrada, const QString&, const QString& aviso) {
                  deteccao_ = nullptr;  // over: nothing left to cut short
                  if (tentativa != tentativa_) return;
                  if (atual_ == porta) pacote_->setDispositivo(porta);
                  concluir(encontrada, aviso);
              });
}

void ConexaoBalanca::concluir(bool conectada, const QString& mensagem) {
    // Always later than the call that opened the scale, and only when no newer opening came in between.
    const quint64 tentativa = tentativa_;
    QMetaObject::invokeMethod(
        this,
        [this, tentativa, conectada, mensagem] {
            if (tentativa == tentativa_) emit conexaoConcluida(conectada, mensagem);
        },
        Qt::QueuedConnection);
}

void ConexaoBalanca::desligar() {
    pacote_->setDispositivo(nullptr);
    fila_.clear();
}

void ConexaoBalanca::fechar() {
    if (atual_) FechaPorta(atual_);
}

void ConexaoBalanca::setTempoEspera(int milissegundos) {
    tempoEspera_ = std::clamp(milissegundos, 0, 10000);
    if (tempoEspera_ == 0) {
        relogio_.stop();
        while (!fila_.isEmpty()) entregar();
    }
}

void ConexaoBalanca::receber(const QString& pacote) {
    if (tempoEspera_ == 0) {
        emit leitura(pacote, qobject_cast<QTcpSocket*>(atual_) != nullptr);
        return;
    }
    constexpr qsizetype kMaximoNaFila = 8;
    if (fila_.size() >= kMaximoNaFila) fila_.dequeue();
    fila_.enqueue(pacote);
    if (!relogio_.isActive()) relogio_.start(tempoEspera_);
}

void ConexaoBalanca::entregar() {
    if (fila_.isEmpty()) return;
    const QString pacote = fila_.dequeue();
    if (!fila_.isEmpty() && tempoEspera_ > 0) relogio_.start(tempoEspera_);
    emit leitura(pacote, qobject_cast<QTcpSocket*>(atual_) != nullptr);
}
