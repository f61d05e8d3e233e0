#pragma once

#include "devices/parametrizacao.h"

#include <QList>
#include <QSerialPort>
#include <QString>
#include <functional>

class PacoteDados;
class PortaSerial;
class QObject;
class QTcpSocket;

// Opening, closing and finding the ports of the station's scales and readers. A "device" is a PortaSerial for
// a serial scale or reader, or a QTcpSocket for a network scale. Everything runs on the user-interface thread.

// A serial line as the parameters describe it.
struct LinhaSerial {
    int bitsSegundos = 0;
    int bitsDados = 0;
    double bitsParada = 0;
    TParidadePeriferico paridade = ppNenhum;
    TControleFluxo controleFluxo = cfNenhum;
};

LinhaSerial linhaBalanca(const TParametrizacaoPeriferico& p);
LinhaSerial linhaLeitor(const TParametrizacaoPeriferico& p);

// The rates a scale line and a reader line accept; another rate leaves the port's current one.
const QList<int>& velocidadesBalanca();
const QList<int>& velocidadesLeitor();

// Applies a line to a port: rates outside `velocidades` and data bits outside 5-8 leave the current setting;
// stop bits 1 and 1.5 are kept, anything else means two.
void aplicarLinha(QSerialPort& porta, const LinhaSerial& linha, const QList<int>& velocidades);
QSerialPort::StopBits bitsParadaDe(double bits);
QSerialPort::Parity paridadeDe(TParidadePeriferico paridade);
QSerialPort::FlowControl controleFluxoDe(TControleFluxo fluxo);

// Opens the scale's device. A serial port takes the parameters (or, when the station has none, the settings
// kept in "PORT.INI") and answers true when it opened. A network scale's socket starts connecting and answers
// false: the connection is known through AguardaConexaoBalanca. Warnings go to the operator (avisar).
bool AbrePortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p);
// The same, handing the warning for the operator back in `aviso` (empty when none) instead of showing it.
bool abreBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p, QString* aviso);

// Opens barcode reader 1 with its packet framing; true when the port opened.
bool AbrePortaLeitor(QObject* porta, PacoteDados* pacote, const TParametrizacaoPeriferico& p);

// Closes a device. A connected serial port first stores its settings in the working folder's "PORT.INI".
void FechaPorta(QObject* dispositivo);

// Stores a serial port's settings in `arquivo` of `pasta` (the working folder when empty). Failures are ignored.
void GravaConfiguracaoPorta(QObject* porta, const QString& pasta, const QString& arquivo);

// True when the named port is a serial line of this station that can be opened now (a port another program
// holds counts as missing).
bool PortaSerialExiste(const QString& nome);

// The end of a network scale's connection: connected, or the warning for the operator when it did not.
using ConclusaoConexao = std::function<void(bool conectada, const QString& aviso)>;

// Calls `concluida` once, always later and never from inside this call, when the socket connected or failed,
// or 600 ms after it started connecting (a reconnection's pause added). Nothing waits meanwhile: the interface
// runs on. Nothing is called when the socket is destroyed first.
void AguardaConexaoBalanca(QTcpSocket* socket, ConclusaoConexao concluida);

// Stores the port of the scale item through the database routine (within the caller's transaction, if any).
void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const QString& nome, db::Database* database = nullptr);
