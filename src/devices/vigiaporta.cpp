/*
 * Recovers a serial port whose device went away while it was open. A read or resource error makes
 * falhou close the port, mark it lost and start the timer; each tick tries to open it, and voltou
 * ends the cycle, reached from a tick or from aposAbertura.
 */
#include "devices/vigiaporta.h"

#include "common/clock.h"
#include "common/guard.h"
#include "devices/portaserial.h"

VigiaPortaSerial::VigiaPortaSerial(PortaSerial& porta, QObject* parent)
    : QObject(parent), porta_(porta), tentativa_(new vemra::ClockTimer(this)) {
    tentativa_->setInterval(kIntervaloMs);
    vemra::on(&porta_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { falhou(e); });
    vemra::on(tentativa_, &vemra::ClockTimer::timeout, this, [this] { tenta(); });
}

void VigiaPortaSerial::falhou(QSerialPort::SerialPortError erro) {
    // Only a port that was open and failed to read is lost: a failed opening is the opener's to tell.
    if (erro != QSerialPort::ReadError && erro != QSerialPort::ResourceError) return;
    if (fechando_ || !porta_.isOpen()) return;
    // Taken before close and clearError, which reset the error text.
    const QString motivo = porta_.errorString();
    // If closing raises another error, this flag makes the nested falhou return at once.
    fechando_ = true;
    porta_.close();
    porta_.clearError();
    fechando_ = false;
    qWarning("reader: the port %s failed (%s); it is closed and tried again every %d s", qPrintable(porta_.porta()),
             qPrintable(motivo), kIntervaloMs / 1000);
    // The state and the timer are set before the signal, so a slot that calls pausa does stop the
    // retries.
    emFalta_ = true;
    tentativa_->start();
    emit perdida(porta_.porta(), motivo);
}

void VigiaPortaSerial::tenta() {
    if (!emFalta_) {
        tentativa_->stop();
        return;
    }
    if (!porta_.isOpen()) {
        if (!porta_.open(QIODevice::ReadWrite)) {
            porta_.clearError();
            return;
        }
        porta_.clear(QSerialPort::AllDirections);
    }
    voltou();
}

void VigiaPortaSerial::pausa() {
    // emFalta_ stays set, so aposAbertura can still report the recovery or resume the retries.
    tentativa_->stop();
}

void VigiaPortaSerial::aposAbertura() {
    if (!emFalta_) return;
    if (porta_.isOpen())
        voltou();
    else
        tentativa_->start();
}

void VigiaPortaSerial::voltou() {
    tentativa_->stop();
    emFalta_ = false;
    qInfo("reader: the port %s is open again", qPrintable(porta_.porta()));
    emit recuperada(porta_.porta());
}
