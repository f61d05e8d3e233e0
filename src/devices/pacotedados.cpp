#include "devices/pacotedados.h"

#include "common/guard.h"
#include "devices/portaserial.h"

#include <QIODevice>

PacoteDados::PacoteDados(QObject* parent) : QObject(parent) {}

void PacoteDados::setDispositivo(QIODevice* dispositivo) {
    if (dispositivo == dispositivo_) return;
    QObject::disconnect(conexao_);
    dispositivo_ = dispositivo;
    enquadrador_.limpar();
    ++geracao_;
    if (dispositivo) conexao_ = vemra::on(dispositivo, &QIODevice::readyRead, this, [this] { ler(); });
}

void PacoteDados::setStartString(const QString& inicio) {
    enquadrador_.configurar(inicio, enquadrador_.fim());
    ++geracao_;
}

void PacoteDados::setStopString(const QString& fim) {
    enquadrador_.configurar(enquadrador_.inicio(), fim);
    ++geracao_;
}

void PacoteDados::ler() {
    if (!dispositivo_) return;
    receber(dispositivo_->readAll());
}

void PacoteDados::receber(const QByteArray& dados) {
    QString texto = QString::fromLatin1(dados);
    if (const auto* porta = qobject_cast<const PortaSerial*>(dispositivo_.data()); porta && porta->descartaNulos())
        texto.remove(QChar(u'\0'));
    // A receiver may rebind, reframe or delete this object from inside its handler: the rest of what was
    // received belongs to the old binding then and is dropped.
    const QPointer<PacoteDados> vivo(this);
    const quint64 geracao = geracao_;
    const QStringList pacotes = enquadrador_.receber(texto);
    if (enquadrador_.tomaExcedidos() > 0) {
        emit excedido();
        if (!vivo || geracao_ != geracao) return;
    }
    for (const QString& p : pacotes) {
        emit pacote(p);
        if (!vivo || geracao_ != geracao) return;
    }
}
