/*
 * Turns a plant's port name into a serial device, opens it and keeps its line settings between
 * uses. The name is checked, looked up as a link in the configured folder or computed from its COM
 * number, and the result is resolved and tested as a serial character device. The port object
 * holds only the name and repeats this lookup at each opening, so a link changed since the last
 * one is followed. Settings are saved as words, and the same tables serve writing and reading.
 */
#include "devices/portaserial.h"

#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

bool ehDispositivoSerial(const QString& caminho) {
    const QString real = QFileInfo(caminho).canonicalFilePath();
    // The pattern wants letters and then a number after "tty": /dev/ttyS3 and /dev/ttyUSB0 match,
    // while /dev/tty and the console /dev/tty1 do not. An empty canonical path means that nothing
    // exists there.
    static const QRegularExpression serial(QStringLiteral("^/dev/(tty[A-Za-z]+[0-9]+|pts/[0-9]+|rfcomm[0-9]+)$"));
    if (real.isEmpty() || !serial.match(real).hasMatch()) return false;
    struct stat info {};
    return ::stat(QFile::encodeName(real).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

std::optional<QString> caminhoPortaSerial(const QString& nome) {
    static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    // The name is appended to a folder below; without slashes or dots it cannot lead out of that
    // folder.
    if (!nomeValido.match(nome).hasMatch()) return std::nullopt;
    // A folder set for the station holds all of its ports; the one ./run keeps is searched first.
    const QString escolhida = qEnvironmentVariable("VEMRA_PORTAS");
    const QString raiz = qEnvironmentVariable("VEMRA_ROOT");
    const QString pasta = !escolhida.isEmpty() ? escolhida
                          : !raiz.isEmpty()    ? raiz + QStringLiteral("/var/devices")
                                               : QString();
    QString caminho;
    if (!pasta.isEmpty()) {
        const QString ligacao = pasta + QLatin1Char('/') + nome;
        // exists() follows links and is false for a broken one, so isSymLink() is asked too. A
        // link whose device is unplugged is thus still chosen and ends in no answer, instead of
        // falling back to a /dev/ttyS line of the same number.
        if (QFileInfo(ligacao).isSymLink() || QFileInfo::exists(ligacao)) caminho = ligacao;
    }
    if (caminho.isEmpty() && escolhida.isEmpty()) {
        // COM numbers start at 1 and ttyS numbers at 0: "COM3" gives /dev/ttyS2, and "COM0" does
        // not match. This step is skipped when VEMRA_PORTAS is set.
        static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = com.match(nome);
        if (m.hasMatch()) caminho = QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    }
    if (caminho.isEmpty()) return std::nullopt;
    // The device the link leads to now is the one checked and the one opened: a link changed in between can
    // never make the port open something else.
    const QString real = QFileInfo(caminho).canonicalFilePath();
    if (!ehDispositivoSerial(real)) return std::nullopt;
    return real;
}

PortaSerial::PortaSerial(QObject* parent) : QSerialPort(parent), porta_(QStringLiteral("COM1")) {
    // These values also stand in for a rate or data size missing from the ini file, as
    // carregarConfiguracao falls back on the current settings.
    setBaudRate(Baud9600);
    setDataBits(Data8);
    setParity(NoParity);
    setStopBits(OneStop);
    setFlowControl(NoFlowControl);
}

void PortaSerial::setPorta(const QString& nome) {
    porta_ = nome;
}

bool PortaSerial::open(OpenMode mode) {
    const std::optional<QString> caminho = caminhoPortaSerial(porta_);
    if (!caminho) {
        // QSerialPort has not been asked to open anything at this point, so the reason must be set
        // by hand.
        setErrorString(tr("A porta %1 não é uma porta serial desta estação.").arg(porta_));
        return false;
    }
    setPortName(*caminho);
    return QSerialPort::open(mode);
}

namespace {

// Words are stored because the enumeration is not a count: OneAndHalfStop has the value 3.
QString nomeParada(QSerialPort::StopBits bits) {
    switch (bits) {
        case QSerialPort::OneAndHalfStop:
            return QStringLiteral("1.5");
        case QSerialPort::TwoStop:
            return QStringLiteral("2");
        default:
            return QStringLiteral("1");
    }
}

// The order must follow the enumeration, since the position found is cast back: "Even" is at 2 and
// becomes Parity(2). Parity has no value 1, so that slot is empty and loading skips it.
const char* const kParidades[] = {"None", "", "Even", "Odd", "Space", "Mark"};  // QSerialPort::Parity values
const char* const kFluxos[] = {"None", "Hardware", "Software"};

}  // namespace

bool PortaSerial::carregarConfiguracao(const QString& arquivo) {
    if (!QFile::exists(arquivo)) return false;
    QSettings ini(arquivo, QSettings::IniFormat);
    // Loading and saving must build the same section name. Ports without an object name share
    // "ComPort", so in one file they would overwrite each other's settings.
    ini.beginGroup(objectName().isEmpty() ? QStringLiteral("ComPort") : objectName());
    // An absent or empty section answers false before anything on the port has changed.
    if (ini.childKeys().isEmpty()) return false;
    setPorta(ini.value(QStringLiteral("Port"), porta_).toString());
    const int velocidade = ini.value(QStringLiteral("BaudRate"), baudRate()).toInt();
    if (velocidade > 0) setBaudRate(velocidade);
    const int dados = ini.value(QStringLiteral("DataBits"), int(dataBits())).toInt();
    if (dados >= 5 && dados <= 8) setDataBits(DataBits(dados));
    const QString parada = ini.value(QStringLiteral("StopBits")).toString();
    // A missing or unknown value means one stop bit. The other settings differ: a missing name,
    // rate or data size keeps the current one, and an unknown parity or flow word changes nothing.
    setStopBits(parada == u"1.5" ? OneAndHalfStop : parada == u"2" ? TwoStop : OneStop);
    const QString paridade = ini.value(QStringLiteral("Parity")).toString();
    for (int p = 0; p < 6; ++p)
        if (*kParidades[p] && paridade == QLatin1String(kParidades[p])) setParity(Parity(p));
    const QString fluxo = ini.value(QStringLiteral("FlowControl")).toString();
    for (int f = 0; f < 3; ++f)
        if (fluxo == QLatin1String(kFluxos[f])) setFlowControl(FlowControl(f));
    return true;
}

void PortaSerial::gravarConfiguracao(const QString& arquivo) const {
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.beginGroup(objectName().isEmpty() ? QStringLiteral("ComPort") : objectName());
    ini.setValue(QStringLiteral("Port"), porta_);
    ini.setValue(QStringLiteral("BaudRate"), baudRate());
    ini.setValue(QStringLiteral("DataBits"), int(dataBits()));
    ini.setValue(QStringLiteral("StopBits"), nomeParada(stopBits()));
    const int p = int(parity());
    // The range is tested before indexing, because a value outside the table would read beyond it;
    // such a value is stored as "None".
    ini.setValue(QStringLiteral("Parity"), QLatin1String(p >= 0 && p < 6 ? kParidades[p] : "None"));
    const int f = int(flowControl());
    ini.setValue(QStringLiteral("FlowControl"), QLatin1String(f >= 0 && f < 3 ? kFluxos[f] : "None"));
    ini.endGroup();
    ini.sync();
}
