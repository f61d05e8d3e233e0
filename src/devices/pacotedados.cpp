#include "devices/pacotedados.h"

#include "common/guard.h"
#include "devices/portaserial.h"

#include <QIODevice>

PacoteDados::PacoteDados(QObject* parent) : QObject(parent) {}

void PacoteDados::setDispositivo(QIODevice* dispositivo) {
    if (dispositivo == dispositivo_) return;
    QObject::disconnect(conexao_);
    dispositivo_ = dispositivo;
    limpar();
    if (dispositivo) conexao_ = vemra::on(dispositivo, &QIODevice::readyRead, this, [this] { avisado(); });
}

void PacoteDados::setStartString(const QString& inicio) {
    enquadrador_.configurar(inicio, enquadrador_.fim());
    pendentes_.clear();
    ++geracao_;
}

void PacoteDados::setStopString(const QString& fim) {
    enquadrador_.configurar(enquadrador_.inicio(), fim);
    pendentes_.clear();
    ++geracao_;
}

void PacoteDados::limpar() {
    enquadrador_.limpar();
    pendentes_.clear();
    ++geracao_;
}

void PacoteDados::avisado() {
    if (!adiada_) {
        ler();
        return;
    }
    if (leituraAgendada_) return;
    leituraAgendada_ = true;
    QMetaObject::invokeMethod(
        this, [this] { vemra::guarded([this] { ler(); }); }, Qt::QueuedConnection);
}

void PacoteDados::ler() {
    leituraAgendada_ = false;
    if (!dispositivo_) return;
    receber(dispositivo_->readAll());
}

void PacoteDados::receber(const QByteArray& dados) {
    QString texto = QString::fromLatin1(dados);
    if (const auto* porta = qobject_cast<const PortaSerial*>(dispositivo_.data()); porta && porta->descartaNulos())
        texto.remove(QChar(u'\0'));
    int perdidos = 0;
    for (QString& p : enquadrador_.receber(texto)) {
        pendentes_.push_back(std::move(p));
        if (pendentes_.size() > kPacotesPendentes) {
            pendentes_.pop_front();
            ++perdidos;
        }
    }
    // A receiver may rebind, reframe or delete this object from inside its handler: what was received belongs to
    // the old binding then and is dropped.
    const QPointer<PacoteDados> vivo(this);
    const quint64 geracao = geracao_;
    if (enquadrador_.tomaExcedidos() > 0) {
        emit excedido();
        if (!vivo || geracao_ != geracao) return;
    }
    if (perdidos > 0) {
        emit descartados(perdidos);
        if (!vivo || geracao_ != geracao) return;
    }
    entrega();
}

// In the order framed. A receiver that runs an event loop (a window) hears, from inside it, the packets that were
// waiting and those that arrive meanwhile: whoever hands on takes the next one from the same queue.
void PacoteDados::entrega() {
    const QPointer<PacoteDados> vivo(this);
    const quint64 geracao = geracao_;
    while (!pendentes_.empty()) {
        const QString p = std::move(pendentes_.front());
        pendentes_.pop_front();
        emit pacote(p);
        if (!vivo || geracao_ != geracao) return;
    }
}
