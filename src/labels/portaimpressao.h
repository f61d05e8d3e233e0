#pragma once

#include "db/error.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Label printer ports. A port text (from the settings files or typed by the operator) is resolved in one place
// into one of four kinds of output; it never becomes an arbitrary path and nothing goes through a shell:
//   tcp://host[:port]     a network printer's raw socket (port 9100 when omitted)
//   GENERIC, PRN, TSPRN   the print server (CUPS): GENERIC the first queue whose name holds "generic" (refused
//                         when no queue does: a label never goes to another printer), PRN and TSPRN the
//                         default queue; raw jobs
//   LPT1-LPT9, COM1-COM9  devices, through the station's folder of port links (VEMRA_PORTAS, like the serial
//                         ports); never a file of that name
//   anything else         a plain file inside the printing folder (VEMRA_PASTA_IMPRESSAO): no "..", no links
//                         followed, never a directory or a device
// The special names and the scheme are read in any letter case.

namespace labels {

enum class TipoPorta { Rede, Spooler, Dispositivo, Arquivo };

struct DestinoPorta {
    TipoPorta tipo = TipoPorta::Arquivo;
    QString texto;          // the port as given, trimmed
    QString host;           // Rede
    quint16 portaTcp = 0;   // Rede
    bool generico = false;  // Spooler: the first queue named "generic" (never another); else the default queue
    QString caminho;        // Dispositivo: the device path; Arquivo: the path inside the printing folder
};

// A port that cannot be used or a print that failed. `abertura` tells a port that could not be reached or
// opened (nothing was written) from a failure while writing or closing.
class ErroPorta : public vemra::Error {
public:
    ErroPorta(QString mensagem, bool abertura) : vemra::Error(std::move(mensagem)), abertura_(abertura) {}
    bool abertura() const { return abertura_; }

private:
    bool abertura_;
};

// The printing folder for file ports, ending with "/": VEMRA_PASTA_IMPRESSAO, else the folder "impressao" of
// the working folder of the station's settings. Created when missing.
QString PastaImpressao();

// What a port text means. Throws ErroPorta (abertura) for a port that can never be used: an empty text, a bad
// address, a file outside the printing folder, a device that is not a device.
DestinoPorta ResolvePorta(const QString& porta);

struct OpcoesEnvio {
    int limiteConexaoMs = 5000;   // connecting to a network printer or to the print server
    int limiteEscritaMs = 15000;  // writing the whole job
    QString nomeTrabalho = QStringLiteral("Spooler Document Name");  // the job's name at the print server
};

// One print job on a port: open, write any number of times, close. Every step has a time limit and throws
// ErroPorta; a job is sent only when `fechar` returned.
class SaidaImpressao {
public:
    virtual ~SaidaImpressao() = default;
    virtual void abrir() = 0;
    virtual void escrever(const QByteArray& dados) = 0;
    virtual void fechar() = 0;
};

std::unique_ptr<SaidaImpressao> CriaSaida(const DestinoPorta& destino, const OpcoesEnvio& opcoes = {});

// Sends the bytes as one job to the port, unchanged. Throws ErroPorta.
void EnviaParaPorta(const QString& porta, const QByteArray& dados, const OpcoesEnvio& opcoes = {});

}  // namespace labels
