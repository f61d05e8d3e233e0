#include "devices/deteccaoporta.h"

#include "common/guard.h"
#include "devices/portas.h"
#include "devices/portaserial.h"

#include <QCoreApplication>

namespace {

// As long as a scale that sends on its own takes to be heard: 31 reads 4 ms apart.
constexpr int kEscutaMs = 125;

}  // namespace

DeteccaoPortaSerial::DeteccaoPortaSerial(const TParametrizacaoPeriferico& p, PortaSerial& porta, db::Database* banco)
    : QObject(&porta),
      porta_(porta),
      banco_(banco),
      itemBalanca_(p.id_parametro_balanca_item),
      portaDoItem_(p.PortaComunicacao),
      primeira_(porta.porta()) {
    pendentes_ << primeira_;
    for (int n = 1; n <= 20; ++n) pendentes_ << QStringLiteral("COM%1").arg(n);
    limite_.setSingleShot(true);
    vemra::on(&limite_, &QTimer::timeout, this, [this] { proxima(); });
}

void DeteccaoPortaSerial::iniciar() {
    QTimer::singleShot(0, this, [this] { vemra::guarded([this] { proxima(); }); });
}

void DeteccaoPortaSerial::proxima() {
    QObject::disconnect(leitura_);
    // Ports that cannot be opened are passed over at once; one that opens is listened to.
    while (!pendentes_.isEmpty()) {
        const QString nome = pendentes_.takeFirst();
        porta_.close();
        porta_.setPorta(nome);
        if (!porta_.open(QIODevice::ReadWrite)) continue;
        leitura_ = vemra::on(&porta_, &QIODevice::readyRead, this, [this] { ouvir(); });
        limite_.start(kEscutaMs);
        return;
    }
    porta_.close();
    porta_.setPorta(primeira_);
    porta_.open(QIODevice::ReadWrite);
    terminar(false, QCoreApplication::translate("devices",
                                                "Atenção! Balança não localizada! Verifique se a Balança está ligada "
                                                "e conectada na Estação de Trabalho!!"));
}

void DeteccaoPortaSerial::ouvir() {
    if (porta_.read(1024).isEmpty()) return;
    limite_.stop();
    QObject::disconnect(leitura_);
    // The first port is the one the scale was bound to: when it answers, nothing is stored.
    const bool outra = pendentes_.size() < 20;
    if (outra && porta_.porta() != portaDoItem_) {
        TParametrizacaoPeriferico p;
        p.id_parametro_balanca_item = itemBalanca_;
        // A failed write is reported as any error; the scale was found all the same.
        vemra::guarded([&] { GravaPortaSerialBalanca(p, porta_.porta(), banco_); });
    }
    terminar(true, QString());
}

void DeteccaoPortaSerial::terminar(bool encontrada, const QString& aviso) {
    if (terminada_) return;
    terminada_ = true;
    deleteLater();
    emit concluida(encontrada, porta_.porta(), aviso);
}

DeteccaoPortaSerial* DetectaPortaSerialBalanca(const TParametrizacaoPeriferico& p, PortaSerial* porta,
                                               db::Database* banco) {
    if (p.detectar_porta_serial != 1 || !porta) return nullptr;
    auto* deteccao = new DeteccaoPortaSerial(p, *porta, banco);
    deteccao->iniciar();
    return deteccao;
}
