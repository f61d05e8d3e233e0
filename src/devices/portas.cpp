/*
 * Opens, configures and closes the serial ports and network sockets of scales and readers,
 * following a TParametrizacaoPeriferico record. Both opening functions first call FechaPorta,
 * which saves an open serial port's configuration to PORT.INI; that file is read back when the
 * station has no parameters. A serial port is open or refused by the time the call returns. A
 * network scale only starts connecting, so its opening returns false and AguardaConexaoBalanca
 * reports the outcome later. Between these two steps the address and the pending reconnection are
 * kept as dynamic properties on the socket itself.
 */
#include "devices/portas.h"

#include "common/guard.h"
#include "common/routines.h"
#include "db/database.h"
#include "db/query.h"
#include "devices/avisos.h"
#include "devices/pacotedados.h"
#include "devices/portaserial.h"
#include "devices/rotinas.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

using devices::avisar;
using devices::TipoAviso;

namespace {

const QString kPortIni = QStringLiteral("PORT.INI");
// Names a socket property that abreBalanca writes and AguardaConexaoBalanca reads for its warning.
const char* const kEnderecoBalanca = "enderecoBalanca";
// Set while a network scale's reconnection waits for its pause.
const char* const kConexaoAdiada = "conexaoAdiada";
// Pause between dropping a live connection and dialling again. AguardaConexaoBalanca adds it to
// its own limit while the pause is pending.
constexpr int kPausaReconexaoMs = 250;
constexpr int kEsperaConexaoMs = 600;
// Keeps the serial port the station found for a scale item.
const QString kGravaPortaSerial = QStringLiteral(
    "SELECT vemra_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca("
    ":P_ID_PARAMETRO_BALANCA_ITEM::numeric, :P_PORTA::text)");

QString portaIndisponivel(const QString& porta) {
    return QCoreApplication::translate("devices",
                                       "Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
        .arg(porta);
}

QString dispositivoDesconhecido() {
    return QCoreApplication::translate("devices", "Dispositivo desconhecido.\nEntre em contato com o suporte técnico!");
}

// The order matters: QSerialPort::clear works only on an open port. It discards whatever was
// buffered, so that reading starts with fresh data.
bool abrirLimpando(QSerialPort& porta) {
    if (!porta.open(QIODevice::ReadWrite)) return false;
    porta.clear(QSerialPort::AllDirections);
    return true;
}

}  // namespace

// Filled by position, so the values must keep the order of the members of LinhaSerial; linhaLeitor
// does the same with the reader's settings.
LinhaSerial linhaBalanca(const TParametrizacaoPeriferico& p) {
    return {p.BitsSegundos, p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo};
}

LinhaSerial linhaLeitor(const TParametrizacaoPeriferico& p) {
    return {p.BitsSegundosLeitor, p.BitsDadosLeitor, p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor};
}

// The speeds aplicarLinha accepts for a scale. The reader's list below is shorter: 115200 is
// applied to a scale but ignored for a reader.
const QList<int>& velocidadesBalanca() {
    static const QList<int> v{110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                              19200, 38400, 56000, 57600, 115200, 128000, 256000};
    return v;
}

const QList<int>& velocidadesLeitor() {
    static const QList<int> v{2400, 4800, 9600, 14400, 19200, 38400};
    return v;
}

// Exact comparison works because 1.0 and 1.5 have exact binary forms. Any other number, including
// the 0 of an empty setting, gives two stop bits.
QSerialPort::StopBits bitsParadaDe(double bits) {
    if (bits == 1.0) return QSerialPort::OneStop;
    if (bits == 1.5) return QSerialPort::OneAndHalfStop;
    return QSerialPort::TwoStop;
}

QSerialPort::Parity paridadeDe(TParidadePeriferico paridade) {
    switch (paridade) {
        case ppNenhum:
            return QSerialPort::NoParity;
        case ppPar:
            return QSerialPort::EvenParity;
        case ppImpar:
            return QSerialPort::OddParity;
        case ppMarca:
            return QSerialPort::MarkParity;
        case ppEspaco:
            break;
    }
    return QSerialPort::SpaceParity;
}

QSerialPort::FlowControl controleFluxoDe(TControleFluxo fluxo) {
    switch (fluxo) {
        case cfHardware:
            return QSerialPort::HardwareControl;
        case cfSoftware:
            return QSerialPort::SoftwareControl;
        case cfNenhum:
            break;
    }
    return QSerialPort::NoFlowControl;
}

// A speed outside the list, or data bits outside 5 to 8, leaves the port's present value in place;
// the other three settings are always written. The cast is valid because QSerialPort's DataBits
// values equal the number of bits.
void aplicarLinha(QSerialPort& porta, const LinhaSerial& linha, const QList<int>& velocidades) {
    if (velocidades.contains(linha.bitsSegundos)) porta.setBaudRate(linha.bitsSegundos);
    if (linha.bitsDados >= 5 && linha.bitsDados <= 8) porta.setDataBits(QSerialPort::DataBits(linha.bitsDados));
    porta.setStopBits(bitsParadaDe(linha.bitsParada));
    porta.setParity(paridadeDe(linha.paridade));
    porta.setFlowControl(controleFluxoDe(linha.controleFluxo));
}

// Needs a non-null aviso, which it clears first. False has more than one meaning: with text in
// aviso the opening was refused, while for a socket with an empty aviso the connection is on its
// way.
bool abreBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p, QString* aviso) {
    aviso->clear();
    const QString pasta = PastaTemporaria();
    auto* socket = qobject_cast<QTcpSocket*>(dispositivo);
    // Has to be read before FechaPorta, whose abort leaves the socket unconnected and would hide
    // that there was a connection to pause for.
    const bool redeAberta = socket && socket->state() != QAbstractSocket::UnconnectedState;
    FechaPorta(dispositivo);
    if (auto* porta = qobject_cast<PortaSerial*>(dispositivo)) {
        if (p.Parametrizado) {
            porta->setPorta(p.PortaComunicacao);
            aplicarLinha(*porta, linhaBalanca(p), velocidadesBalanca());
        } else if (!pasta.isEmpty()) {
            porta->carregarConfiguracao(pasta + kPortIni);
        }
        // An empty port name ends here with false and no warning, so AbrePortaBalanca shows
        // nothing.
        if (p.PortaComunicacao.isEmpty()) return false;
        if (!PortaSerialExiste(p.PortaComunicacao)) {
            *aviso = portaIndisponivel(p.PortaComunicacao);
            return false;
        }
        return abrirLimpando(*porta);
    }
    if (socket) {
        const QString host = p.balancaIP.trimmed();
        if (host.isEmpty() || p.balancaIpPorta <= 0) {
            *aviso = QCoreApplication::translate("devices", "Não foi possível abrir a porta de comunicação \"%1:%2\n%3")
                         .arg(p.balancaIP)
                         .arg(p.balancaIpPorta)
                         .arg(QCoreApplication::translate("devices", "Endereço da balança não informado."));
            return false;
        }
        // The address is kept for the warning: a socket forgets its peer once the connection fails.
        socket->setProperty(kEnderecoBalanca, QStringLiteral("%1:%2").arg(host).arg(p.balancaIpPorta));
        // The loader limits the port to 65535, so this narrowing keeps its value.
        const auto porta = quint16(p.balancaIpPorta);
        if (!redeAberta) {
            socket->connectToHost(host, porta);
            return false;
        }
        // The scale is given a moment to see the old connection go before the new one arrives; the interface
        // goes on meanwhile.
        socket->setProperty(kConexaoAdiada, true);
        // With the socket as context, the timer's call is dropped if the socket is destroyed
        // during the pause. The state is checked again because another call may have started a
        // connection meanwhile, and that one is left alone.
        QTimer::singleShot(kPausaReconexaoMs, socket, [socket, host, porta] {
            socket->setProperty(kConexaoAdiada, false);
            if (socket->state() == QAbstractSocket::UnconnectedState) socket->connectToHost(host, porta);
        });
        return false;
    }
    *aviso = dispositivoDesconhecido();
    return false;
}

bool AbrePortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p) {
    QString aviso;
    const bool aberta = abreBalanca(dispositivo, p, &aviso);
    if (!aviso.isEmpty()) avisar(TipoAviso::Advertencia, aviso);
    return aberta;
}

// Accepts only a serial port. Without station parameters both the line settings and the port name
// come from PORT.INI, so the file is loaded before the name is tested. The packet is optional; it
// receives its delimiters before the port opens, so they are in place when the first bytes arrive.
bool AbrePortaLeitor(QObject* dispositivo, PacoteDados* pacote, const TParametrizacaoPeriferico& p) {
    const QString pasta = PastaTemporaria();
    FechaPorta(dispositivo);
    auto* porta = qobject_cast<PortaSerial*>(dispositivo);
    if (!porta) {
        avisar(TipoAviso::Advertencia, dispositivoDesconhecido());
        return false;
    }
    QString nome = p.PortaComunicacaoLeitor;
    if (!p.Parametrizado && !pasta.isEmpty()) {
        porta->carregarConfiguracao(pasta + kPortIni);
        nome = porta->porta();
    }
    if (!PortaSerialExiste(nome)) {
        avisar(TipoAviso::Advertencia, portaIndisponivel(nome));
        return false;
    }
    if (p.Parametrizado) {
        porta->setPorta(nome);
        aplicarLinha(*porta, linhaLeitor(p), velocidadesLeitor());
    }
    if (pacote) {
        pacote->setDispositivo(porta);
        pacote->setStartString(p.StringInicioLeitor);
        pacote->setStopString(p.StringFimLeitor);
    }
    return abrirLimpando(*porta);
}

// Does nothing for a closed port, a null pointer or another kind of object. The configuration is
// saved and the buffers cleared while the port is still open; abort drops a socket at once,
// without waiting for unsent data.
void FechaPorta(QObject* dispositivo) {
    if (auto* porta = qobject_cast<PortaSerial*>(dispositivo)) {
        if (!porta->isOpen()) return;
        GravaConfiguracaoPorta(porta, QString(), kPortIni);
        porta->clear(QSerialPort::AllDirections);
        porta->close();
    } else if (auto* socket = qobject_cast<QTcpSocket*>(dispositivo)) {
        if (socket->state() != QAbstractSocket::UnconnectedState) socket->abort();
    }
}

// An empty folder means the temporary one, and a file name containing "/" is ignored. Folders
// "/tmp" and "/tmp/" both give "/tmp/PORT.INI".
void GravaConfiguracaoPorta(QObject* dispositivo, const QString& pasta, const QString& arquivo) {
    auto* porta = qobject_cast<PortaSerial*>(dispositivo);
    if (!porta || arquivo.isEmpty() || arquivo.contains(QLatin1Char('/'))) return;
    const QString destino = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta.trimmed();
    if (destino.isEmpty()) return;
    porta->gravarConfiguracao(destino.endsWith(QLatin1Char('/')) ? destino + arquivo
                                                                 : destino + QLatin1Char('/') + arquivo);
}

// Finds out by really opening the port for a moment, so a port that exists but is held elsewhere
// also gives false. For the same reason the opening functions close their own port before asking.
bool PortaSerialExiste(const QString& nome) {
    const std::optional<QString> caminho = caminhoPortaSerial(nome);
    if (!caminho) return false;
    QSerialPort prova;
    prova.setPortName(*caminho);
    if (!prova.open(QIODevice::ReadWrite)) return false;
    prova.close();
    return true;
}

// Returns at once and calls concluida later from the event loop. A null socket, or one destroyed
// while waiting, means that concluida is not called. It should follow abreBalanca, which sets the
// properties read here.
void AguardaConexaoBalanca(QTcpSocket* socket, ConclusaoConexao concluida) {
    if (!socket) return;
    // One waiter per call, owned by the socket: it ends with the first of connected, failed or out of time.
    auto* espera = new QObject(socket);
    auto* limite = new QTimer(espera);
    limite->setSingleShot(true);
    const auto terminar = [socket, espera, concluida = std::move(concluida)] {
        // deleteLater keeps the waiter alive until control returns to the event loop, so a second
        // queued signal or the timer could still arrive; the flag lets only the first one report.
        if (espera->property("terminada").toBool()) return;
        espera->setProperty("terminada", true);
        espera->deleteLater();
        // The answer depends on the socket's state now, not on which signal came, so a connection
        // completed just as time runs out still counts as success.
        if (socket->state() == QAbstractSocket::ConnectedState) {
            concluida(true, QString());
            return;
        }
        const QVariant endereco = socket->property(kEnderecoBalanca);
        concluida(false,
                  portaIndisponivel(endereco.isValid()
                                        ? endereco.toString()
                                        : QStringLiteral("%1:%2").arg(socket->peerName()).arg(socket->peerPort())));
    };
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // Even when already connected, the answer goes through the event loop, so concluida never
        // runs inside this call.
        QTimer::singleShot(0, espera, terminar);
        return;
    }
    QObject::connect(limite, &QTimer::timeout, espera, terminar);
    // Queued, so that concluida runs after the socket has finished emitting and may close or
    // reopen it.
    QObject::connect(socket, &QTcpSocket::connected, espera, terminar, Qt::QueuedConnection);
    QObject::connect(socket, &QTcpSocket::errorOccurred, espera, terminar, Qt::QueuedConnection);
    const bool adiada = socket->property(kConexaoAdiada).toBool();
    // Normally 600 ms; while a reconnection is paused, 600 + 250 = 850 ms, otherwise the pause
    // would use up part of the time meant for connecting.
    limite->start(kEsperaConexaoMs + (adiada ? kPausaReconexaoMs : 0));
}

// A blank name is ignored, so the stored port is not overwritten with nothing. The database
// function is called through a SELECT, hence open() to run it; its result is not read.
void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const QString& nome, db::Database* banco) {
    if (nome.trimmed().isEmpty()) return;
    db::Query q(banco ? *banco : mainDatabase());
    q.setSql(kGravaPortaSerial);
    q.bind(QStringLiteral("P_ID_PARAMETRO_BALANCA_ITEM"), p.id_parametro_balanca_item);
    q.bind(QStringLiteral("P_PORTA"), nome);
    q.open();
}
