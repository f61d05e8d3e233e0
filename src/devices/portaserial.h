#pragma once

#include <QSerialPort>
#include <QString>
#include <optional>

// The device path of a serial port named as the plant names it ("COM1"). The folder named by VEMRA_PORTAS
// holds one link per port ("COM7" -> /dev/ttyUSB0) and then they are the station's only ports. Without it,
// a link in $VEMRA_ROOT/var/devices (the demo's simulated devices) is taken when there is one, and "COMn" is
// /dev/ttyS<n-1>. Only a character device that is a serial line (/dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*,
// /dev/pts/*, ...) is ever answered, so no name can open anything else. The answer is the device itself, links
// resolved: what was checked is what is opened.
std::optional<QString> caminhoPortaSerial(const QString& nome);

// True when the path (after its links) is a serial line.
bool ehDispositivoSerial(const QString& caminho);

// A serial port known by the plant's name for it. It opens only what that name maps to, and keeps its line
// settings in an ini file, in a section named after the object.
class PortaSerial : public QSerialPort {
    Q_OBJECT

public:
    // "COM1", 9600 baud, 8 data bits, no parity, one stop bit, no handshake.
    explicit PortaSerial(QObject* parent = nullptr);

    const QString& porta() const { return porta_; }
    void setPorta(const QString& nome);

    // Opens the device the name maps to; false (with the reason in errorString) when there is none.
    bool open(OpenMode mode = ReadWrite) override;

    // Line settings of the last use, from and to an ini file ("PORT.INI").
    bool carregarConfiguracao(const QString& arquivo);
    void gravarConfiguracao(const QString& arquivo) const;

    // Drops null characters from what the port delivers.
    bool descartaNulos() const { return descartaNulos_; }
    void setDescartaNulos(bool descartar) { descartaNulos_ = descartar; }

private:
    QString porta_;
    bool descartaNulos_ = false;
};
