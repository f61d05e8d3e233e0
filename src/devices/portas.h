#pragma once

#include "devices/parametrizacao.h"

#include <QList>
#include <QSerialPort>
#include <QString>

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
// false: the connection is known after AguardaConexaoBalanca.
bool AbrePortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p);

// Opens barcode reader 1 with its packet framing; true when the port opened.
bool AbrePortaLeitor(QObject* porta, PacoteDados* pacote, const TParametrizacaoPeriferico& p);

// Closes a device. A connected serial port first stores its settings in the working folder's "PORT.INI".
void FechaPorta(QObject* dispositivo);

// Stores a serial port's settings in `arquivo` of `pasta` (the working folder when empty). Failures are ignored.
void GravaConfiguracaoPorta(QObject* porta, const QString& pasta, const QString& arquivo);

// True when the named port is a serial line of this station that can be opened now (a port another program
// holds counts as missing).
bool PortaSerialExiste(const QString& nome);

// Waits up to 600 ms, letting the interface run, for a network scale's socket to connect. Warns and answers
// false when it did not.
bool AguardaConexaoBalanca(QTcpSocket* socket);

// Opens the port under another name and gives what it delivers within about 125 ms (empty: nothing, or the
// port could not be opened).
QString TestaPortaSerial(PortaSerial* porta, const QString& nome);

// When the scale item asks for it, looks for the port the scale talks on: the port's current name first, then
// COM1 to COM20. A port found among those that differs from the parameters is stored for the item (and in
// `p`); when none answers the operator is warned and the port is left on its first name.
void DetectaPortaSerialBalanca(TParametrizacaoPeriferico& p, PortaSerial* porta, db::Database* database = nullptr);

// Stores the port of the scale item through the database routine (within the caller's transaction, if any).
void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const QString& nome, db::Database* database = nullptr);
