#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <atomic>
#include <mutex>
#include <thread>

namespace testsupport {

// A network label printer on loopback: it accepts connections on its own thread and keeps the bytes of each
// one, in order, once the sender has closed its side (EOF). With `recusarApos` > 0 it reads that many bytes of
// a job and then resets the connection, like a printer that fails half-way.
class OuvinteImpressora {
public:
    explicit OuvinteImpressora(qsizetype recusarApos = 0);
    ~OuvinteImpressora();
    OuvinteImpressora(const OuvinteImpressora&) = delete;
    OuvinteImpressora& operator=(const OuvinteImpressora&) = delete;

    quint16 porta() const { return porta_; }
    QString endereco() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(porta_); }
    // The jobs received so far, waiting up to `ms` until there are at least `quantos`.
    QList<QByteArray> trabalhos(int quantos = 1, int ms = 10000);

private:
    void atender();

    int fd_ = -1;
    quint16 porta_ = 0;
    qsizetype recusarApos_ = 0;
    std::atomic<bool> parar_{false};
    std::mutex mutex_;
    QList<QByteArray> trabalhos_;
    std::thread linha_;
};

// Whether the tests run on the continuous-integration machine (CI=true): there a test part that cannot start
// (the private print server) is a failure, not a skip.
inline bool emIntegracaoContinua() {
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

// A free TCP port on loopback that nothing listens on (connections to it are refused).
quint16 portaLivre();

// A private CUPS scheduler (Debian's cupsd) on a loopback port, with a server folder of its own; the module's
// libcups is pointed at it through CUPS_SERVER. Raw queues are added with lpadmin, their device a socket.
class EscalonadorCups {
public:
    EscalonadorCups();
    ~EscalonadorCups();
    bool iniciado() const { return iniciado_; }
    const QString& falha() const { return falha_; }
    // Adds an enabled raw queue that prints to `dispositivo` (socket://127.0.0.1:N); `padrao` makes it the
    // server's default queue.
    bool adicionaFila(const QString& nome, const QString& dispositivo, bool padrao = false);

private:
    QTemporaryDir raiz_;
    QProcess cupsd_;
    quint16 porta_ = 0;
    bool iniciado_ = false;
    QString falha_;
};

}  // namespace testsupport
