#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>

class PortaSerial;
namespace vemra {
class ClockTimer;
}

// Watches a serial port that must stay open while the station listens (the barcode reader). When its device goes
// away (a USB reader unplugged, a cable pulled) every read fails, and the port fails again at each turn of the
// event loop, at full speed, for as long as it stays open. Here the first failure closes the port, is told once
// (`perdida`), and the port is opened again every few seconds, quietly, until its device answers (`recuperada`).
class VigiaPortaSerial : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervaloMs = 2000;

    explicit VigiaPortaSerial(PortaSerial& porta, QObject* parent = nullptr);

    // The port was lost and is not open again yet.
    bool emFalta() const { return emFalta_; }
    // The station closed the port on purpose (another screen reads it, the screen closes): no retries meanwhile.
    void pausa();
    // The station opened the port itself: a lost port that opened is back; one that did not is tried again.
    void aposAbertura();

signals:
    void perdida(const QString& porta, const QString& motivo);
    void recuperada(const QString& porta);

private:
    void falhou(QSerialPort::SerialPortError erro);
    void tenta();
    void voltou();

    PortaSerial& porta_;
    vemra::ClockTimer* tentativa_;
    bool emFalta_ = false;
    bool fechando_ = false;
};
