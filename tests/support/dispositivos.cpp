/*
 * Replaces serial hardware with pseudo-terminals and a folder of port links. The test plays the
 * device on the master side, and the slave's path, or a link to it made by ligar, is what gets
 * opened as the port. escrever and esperarAte keep Qt's event loop turning while they wait, so
 * handlers can react meanwhile.
 */
#include "dispositivos.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <stdexcept>

namespace testsupport {

PseudoTerminal::PseudoTerminal() {
    char nome[128] = {};
    if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
    termios modo{};
    tcgetattr(escravo_, &modo);
    // Without raw mode the terminal would echo and translate bytes.
    cfmakeraw(&modo);
    tcsetattr(escravo_, TCSANOW, &modo);
    // Non-blocking, so the read loop in lerEscrito ends once the line is drained.
    fcntl(mestre_, F_SETFL, fcntl(mestre_, F_GETFL) | O_NONBLOCK);
    caminho_ = QString::fromLocal8Bit(nome);
}

PseudoTerminal::~PseudoTerminal() {
    ::close(mestre_);
    ::close(escravo_);
}

void PseudoTerminal::escrever(const QByteArray& dados) {
    qsizetype feito = 0;
    while (feito < dados.size()) {
        const ssize_t n = ::write(mestre_, dados.constData() + feito, size_t(dados.size() - feito));
        if (n > 0) {
            feito += n;
        } else {
            // Nothing was accepted, as when the buffer is full; running events lets a reader in
            // this process empty it.
            QThread::msleep(1);
            QCoreApplication::processEvents();
        }
    }
}

QByteArray PseudoTerminal::lerEscrito(int ms) {
    QByteArray lido;
    pollfd p{mestre_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return lido;
    char buffer[1024];
    ssize_t n;
    while ((n = ::read(mestre_, buffer, sizeof buffer)) > 0) lido.append(buffer, qsizetype(n));
    return lido;
}

PastaDePortas::PastaDePortas() {
    qputenv("VEMRA_PORTAS", QFile::encodeName(pasta_.path()));
    qputenv("VEMRA_PASTA_TRABALHO", QFile::encodeName(trabalho_.path()));
}

PastaDePortas::~PastaDePortas() {
    qunsetenv("VEMRA_PORTAS");
    qunsetenv("VEMRA_PASTA_TRABALHO");
}

void PastaDePortas::ligar(const QString& nome, const QString& destino) {
    // QFile::link does not replace an existing file.
    QFile::remove(caminho(nome));
    QFile::link(destino, caminho(nome));
}

QString PastaDePortas::caminho(const QString& nome) const {
    return pasta_.path() + QLatin1Char('/') + nome;
}

bool esperarAte(const std::function<bool()>& condicao, int ms) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace testsupport
