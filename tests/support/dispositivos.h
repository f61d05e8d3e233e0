#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

// Texts read in failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace testsupport {

// A pseudo-terminal standing in for a serial device: the test writes on the master side what the device
// sends and reads what the station writes to it. The slave side is kept open and raw, as a real line.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const QString& caminho() const { return caminho_; }  // /dev/pts/N
    void escrever(const QByteArray& dados);
    // What the station wrote, waiting up to `ms` for the first byte.
    QByteArray lerEscrito(int ms);

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
};

// A folder of port links named as the plant names ports ("COM7"), made the station's port folder
// (VEMRA_PORTAS), and the working folder of the device settings (VEMRA_PASTA_TRABALHO).
class PastaDePortas {
public:
    PastaDePortas();
    ~PastaDePortas();
    void ligar(const QString& nome, const QString& destino);
    QString caminho(const QString& nome) const;
    QString pastaTrabalho() const { return trabalho_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir pasta_;
    QTemporaryDir trabalho_;
};

// Lets the event loop run until the condition holds or `ms` pass; answers the condition.
bool esperarAte(const std::function<bool()>& condicao, int ms = 3000);

}  // namespace testsupport
