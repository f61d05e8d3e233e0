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
#include <QEventLoop>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

using devices::avisar;
using devices::TipoAviso;

namespace {

const QString kPortIni = QStringLiteral("PORT.INI");
const char* const kEnderecoBalanca = "enderecoBalanca";

QString portaIndisponivel(const QString& porta) {
    return QCoreApplication::translate("devices",
                                       "Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
        .arg(porta);
}

void dispositivoDesconhecido() {
    avisar(
        TipoAviso::Advertencia,
        QCoreApplication::translate("devices", "Dispositivo desconhecido.\nEntre em contato com o suporte técnico!"));
}

bool abrirLimpando(QSerialPort& porta) {
    if (!porta.open(QIODevice::ReadWrite)) return false;
    porta.clear(QSerialPort::AllDirections);
    return true;
}

}  // namespace

LinhaSerial linhaBalanca(const TParametrizacaoPeriferico& p) {
    return {p.BitsSegundos, p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo};
}

LinhaSerial linhaLeitor(const TParametrizacaoPeriferico& p) {
    return {p.BitsSegundosLeitor, p.BitsDadosLeitor, p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor};
}

const QList<int>& velocidadesBalanca() {
    static const QList<int> v{110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                              19200, 38400, 56000, 57600, 115200, 128000, 256000};
    return v;
}

const QList<int>& velocidadesLeitor() {
    static const QList<int> v{2400, 4800, 9600, 14400, 19200, 38400};
    return v;
}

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

void aplicarLinha(QSerialPort& porta, const LinhaSerial& linha, const QList<int>& velocidades) {
    if (velocidades.contains(linha.bitsSegundos)) porta.setBaudRate(linha.bitsSegundos);
    if (linha.bitsDados >= 5 && linha.bitsDados <= 8) porta.setDataBits(QSerialPort::DataBits(linha.bitsDados));
    porta.setStopBits(bitsParadaDe(linha.bitsParada));
    porta.setParity(paridadeDe(linha.paridade));
    porta.setFlowControl(controleFluxoDe(linha.controleFluxo));
}

bool AbrePortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p) {
    const QString pasta = PastaTemporaria();
    const auto* conectado = qobject_cast<QTcpSocket*>(dispositivo);
    const bool redeAberta = conectado && conectado->state() != QAbstractSocket::UnconnectedState;
    FechaPorta(dispositivo);
    if (auto* porta = qobject_cast<PortaSerial*>(dispositivo)) {
        if (p.Parametrizado) {
            porta->setPorta(p.PortaComunicacao);
            aplicarLinha(*porta, linhaBalanca(p), velocidadesBalanca());
        } else {
            porta->carregarConfiguracao(pasta + kPortIni);
        }
        if (p.PortaComunicacao.isEmpty()) return false;
        if (!PortaSerialExiste(p.PortaComunicacao)) {
            avisar(TipoAviso::Advertencia, portaIndisponivel(p.PortaComunicacao));
            return false;
        }
        return abrirLimpando(*porta);
    }
    if (auto* socket = qobject_cast<QTcpSocket*>(dispositivo)) {
        // Give the scale a moment to see the old connection go before the new one arrives.
        if (redeAberta) QThread::msleep(250);
        if (p.balancaIP.trimmed().isEmpty() || p.balancaIpPorta <= 0) {
            avisar(TipoAviso::Advertencia,
                   QCoreApplication::translate("devices", "Não foi possível abrir a porta de comunicação \"%1:%2\n%3")
                       .arg(p.balancaIP)
                       .arg(p.balancaIpPorta)
                       .arg(QCoreApplication::translate("devices", "Endereço da balança não informado.")));
            return false;
        }
        // The address is kept for the warning: a socket forgets its peer once the connection fails.
        socket->setProperty(kEnderecoBalanca, QStringLiteral("%1:%2").arg(p.balancaIP.trimmed()).arg(p.balancaIpPorta));
        socket->connectToHost(p.balancaIP.trimmed(), quint16(p.balancaIpPorta));
        return false;
    }
    dispositivoDesconhecido();
    return false;
}

bool AbrePortaLeitor(QObject* dispositivo, PacoteDados* pacote, const TParametrizacaoPeriferico& p) {
    const QString pasta = PastaTemporaria();
    FechaPorta(dispositivo);
    auto* porta = qobject_cast<PortaSerial*>(dispositivo);
    if (!porta) {
        dispositivoDesconhecido();
        return false;
    }
    QString nome = p.PortaComunicacaoLeitor;
    if (!p.Parametrizado) {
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

void GravaConfiguracaoPorta(QObject* dispositivo, const QString& pasta, const QString& arquivo) {
    auto* porta = qobject_cast<PortaSerial*>(dispositivo);
    if (!porta || arquivo.isEmpty() || arquivo.contains(QLatin1Char('/'))) return;
    const QString destino = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta.trimmed();
    porta->gravarConfiguracao(destino.endsWith(QLatin1Char('/')) ? destino + arquivo
                                                                 : destino + QLatin1Char('/') + arquivo);
}

bool PortaSerialExiste(const QString& nome) {
    const std::optional<QString> caminho = caminhoPortaSerial(nome);
    if (!caminho) return false;
    QSerialPort prova;
    prova.setPortName(*caminho);
    if (!prova.open(QIODevice::ReadWrite)) return false;
    prova.close();
    return true;
}

bool AguardaConexaoBalanca(QTcpSocket* socket) {
    if (!socket) return false;
    if (socket->state() != QAbstractSocket::ConnectedState) {
        QEventLoop espera;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
        QObject::connect(socket, &QTcpSocket::connected, &espera, &QEventLoop::quit);
        QObject::connect(socket, &QTcpSocket::errorOccurred, &espera, &QEventLoop::quit);
        limite.start(600);
        espera.exec();
    }
    if (socket->state() == QAbstractSocket::ConnectedState) return true;
    const QVariant endereco = socket->property(kEnderecoBalanca);
    avisar(TipoAviso::Advertencia,
           portaIndisponivel(endereco.isValid()
                                 ? endereco.toString()
                                 : QStringLiteral("%1:%2").arg(socket->peerName()).arg(socket->peerPort())));
    return false;
}

QString TestaPortaSerial(PortaSerial* porta, const QString& nome) {
    porta->close();
    porta->setPorta(nome);
    if (!porta->open(QIODevice::ReadWrite)) return {};
    // What is read here is only a sign of life: the packet framing must not see it.
    const QSignalBlocker calado(porta);
    QByteArray lido;
    for (int tentativa = 0; tentativa < 31 && lido.isEmpty(); ++tentativa) {
        porta->waitForReadyRead(4);
        lido = porta->read(1024);
    }
    return QString::fromLatin1(lido);
}

void DetectaPortaSerialBalanca(TParametrizacaoPeriferico& p, PortaSerial* porta, db::Database* banco) {
    if (p.detectar_porta_serial != 1 || !porta) return;
    const QString primeira = porta->porta();
    if (!TestaPortaSerial(porta, primeira).isEmpty()) return;
    for (int n = 1; n <= 20; ++n) {
        const QString nome = QStringLiteral("COM%1").arg(n);
        if (TestaPortaSerial(porta, nome).isEmpty()) continue;
        if (nome != p.PortaComunicacao) {
            GravaPortaSerialBalanca(p, nome, banco);
            p.PortaComunicacao = nome;
        }
        return;
    }
    // Nothing answered: stay on the first port, open, so the scale is heard as soon as it is switched on.
    porta->close();
    porta->setPorta(primeira);
    porta->open(QIODevice::ReadWrite);
    avisar(TipoAviso::Dialogo,
           QCoreApplication::translate("devices",
                                       "Atenção! Balança não localizada! Verifique se a Balança está ligada e "
                                       "conectada na Estação de Trabalho!!"));
}

void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const QString& nome, db::Database* banco) {
    if (nome.trimmed().isEmpty()) return;
    db::Query q(banco ? *banco : mainDatabase());
    q.setSql(
        QStringLiteral("SELECT vemra_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca("
                       ":P_ID_PARAMETRO_BALANCA_ITEM::numeric, :P_PORTA::text)"));
    q.bind(QStringLiteral("P_ID_PARAMETRO_BALANCA_ITEM"), p.id_parametro_balanca_item);
    q.bind(QStringLiteral("P_PORTA"), nome);
    q.open();
}
