/*
 * Gives the label tests something to print to on loopback: a TCP listener that records what it is
 * sent, and a private cupsd run as a child process. The listener's thread and its callers share
 * the job list under a mutex, and an atomic flag ends the thread between short waits. The
 * scheduler needs its folders, port and settings in place before it is started. Its constructor
 * does not throw; it leaves a text in falha_, so iniciado() has to be checked before queues are
 * added.
 */
#include "impressoras.h"

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <chrono>

namespace testsupport {

namespace {

// With `porta` 0 the kernel picks a free port. On success the caller owns the descriptor; on
// failure the result is -1 and `escolhida` is left as it was.
int escutaLoopback(quint16 porta, quint16* escolhida) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int sim = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(porta);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    // After binding to port 0 the structure still holds 0, so the real number has to be asked for.
    socklen_t tamanho = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &tamanho);
    *escolhida = ntohs(a.sin_port);
    return fd;
}

// A short write counts as a failure, as does a file that cannot be opened.
bool escreve(const QString& caminho, const QByteArray& texto) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto) == texto.size();
}

}  // namespace

OuvinteImpressora::OuvinteImpressora(qsizetype recusarApos) : recusarApos_(recusarApos) {
    // The socket is already listening before the thread starts, so a client may connect as soon as
    // the constructor returns; it waits in the backlog until accepted.
    fd_ = escutaLoopback(0, &porta_);
    linha_ = std::thread([this] { atender(); });
}

OuvinteImpressora::~OuvinteImpressora() {
    // The order matters: the flag lets the loops end, join waits for them, and only then may the
    // descriptor go, since the thread still polls it.
    parar_ = true;
    linha_.join();
    ::close(fd_);
}

// Takes one connection at a time, so jobs are stored in the order they were accepted and a second
// sender waits until the first is done.
void OuvinteImpressora::atender() {
    while (!parar_) {
        pollfd p{fd_, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag when nobody connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        QByteArray dados;
        char buffer[4096];
        for (;;) {
            pollfd q{c, POLLIN, 0};
            // Silence does not end a job: a slow sender is waited for in steps of 100 ms, unless
            // the listener is being stopped.
            if (::poll(&q, 1, 100) <= 0) {
                if (parar_) break;
                continue;
            }
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            // Zero is the sender's end of file and a negative value an error; the bytes received
            // until then are kept in both cases.
            if (n <= 0) break;
            dados.append(buffer, qsizetype(n));
            // The limit is tested after a read of up to 4096 bytes, so a job may be kept with more
            // than `recusarApos_` bytes: with a limit of 10, a first read of 300 stores 300.
            if (recusarApos_ > 0 && dados.size() >= recusarApos_) {
                // Lingering for zero seconds makes close drop the connection with a reset instead
                // of the normal end.
                linger corte{1, 0};  // closing with a reset
                ::setsockopt(c, SOL_SOCKET, SO_LINGER, &corte, sizeof corte);
                break;
            }
        }
        ::close(c);
        // A connection that sent nothing is stored too, as an empty job.
        const std::lock_guard<std::mutex> trava(mutex_);
        trabalhos_.append(dados);
    }
}

// On timeout this returns what there is, so the caller has to check the size. The list is returned
// by value and can be read without the lock.
QList<QByteArray> OuvinteImpressora::trabalhos(int quantos, int ms) {
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        {
            // The inner block releases the lock before the sleep; holding it would keep the
            // listener from adding the job being waited for.
            const std::lock_guard<std::mutex> trava(mutex_);
            if (trabalhos_.size() >= quantos || relogio.elapsed() > ms) return trabalhos_;
        }
        QThread::msleep(5);
    }
}

quint16 portaLivre() {
    // The socket is opened just to learn a free number and closed at once, which is why
    // connections to the port are refused.
    quint16 porta = 0;
    ::close(escutaLoopback(0, &porta));
    return porta;
}

EscalonadorCups::EscalonadorCups() {
    const QString r = raiz_.path();
    for (const char* pasta : {"spool", "cache", "log", "state", "ppd"}) QDir(r).mkpath(QLatin1String(pasta));
    // Chosen before the settings are written, because the Listen line contains it.
    porta_ = portaLivre();
    const QString conf = QStringLiteral(
                             "Listen 127.0.0.1:%1\nServerName 127.0.0.1\nLogLevel warn\nBrowsing Off\n"
                             "DefaultAuthType None\nWebInterface No\n"
                             "<Location />\n  Order allow,deny\n  Allow from 127.0.0.1\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow from 127.0.0.1\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                             .arg(porta_);
    // As root the scheduler runs its jobs as the "lp" user, which must reach the server folder.
    const QString arquivos = QStringLiteral(
                                 "ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                 "TempDir %1/spool\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\nSandboxing Relaxed\n")
                                 .arg(r);
    if (!escreve(r + QStringLiteral("/cupsd.conf"), conf.toUtf8()) ||
        !escreve(r + QStringLiteral("/cups-files.conf"), arquivos.toUtf8())) {
        falha_ = QStringLiteral("cannot write the scheduler's settings");
        return;
    }
    if (::getuid() == 0) {
        if (const group* lp = ::getgrnam("lp")) {
            // The capital X adds the execute bit to folders but not to plain files.
            QProcess::execute(QStringLiteral("chgrp"), {QStringLiteral("-R"), QString::number(lp->gr_gid), r});
            QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("g+rwX"), r});
        }
    }
    // Comes after the recursive chmod, so it decides the top folder's final mode, 0755.
    // QTemporaryDir creates the folder for its owner alone, and other users could not pass through
    // it.
    QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // The -f option keeps cupsd in the foreground; a daemon that detached itself would escape the
    // terminate and kill in the destructor.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), r + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                  r + QStringLiteral("/cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) {
        falha_ = QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    // A started process is not yet a listening one, so connections are tried until one succeeds,
    // 15 s pass or cupsd exits.
    while (!iniciado_ && relogio.elapsed() < 15000 && cupsd_.state() == QProcess::Running) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(porta_);
        iniciado_ = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        if (!iniciado_) QThread::msleep(50);
    }
    if (!iniciado_) {
        QFile log(r + QStringLiteral("/log/error_log"));
        log.open(QIODevice::ReadOnly);
        falha_ = QStringLiteral("cupsd did not listen: ") + QString::fromUtf8(cupsd_.readAll() + log.readAll());
        return;
    }
    // Set for the whole process, and only once the scheduler answers. With two of these objects
    // alive, the later one would take over the other's clients.
    qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(porta_).toUtf8());
}

EscalonadorCups::~EscalonadorCups() {
    qunsetenv("CUPS_SERVER");
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        // Asks first and kills after 10 s. The second wait lets the process end before the
        // temporary folder under it is removed.
        if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

bool EscalonadorCups::adicionaFila(const QString& nome, const QString& dispositivo, bool padrao) {
    const QString servidor = QStringLiteral("127.0.0.1:%1").arg(porta_);
    QProcess lpadmin;
    lpadmin.setProcessChannelMode(QProcess::MergedChannels);
    // The position of -E matters to lpadmin: after -p it enables the queue and makes it accept
    // jobs, while before it would ask for encryption.
    lpadmin.start(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-h"), servidor, QStringLiteral("-p"), nome,
                                                        QStringLiteral("-v"), dispositivo, QStringLiteral("-E")});
    if (!lpadmin.waitForFinished(20000) || lpadmin.exitCode() != 0) {
        falha_ = QString::fromUtf8(lpadmin.readAll());
        return false;
    }
    if (!padrao) return true;
    // The same QProcess can be started again because the first run has finished.
    lpadmin.start(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-h"), servidor, QStringLiteral("-d"), nome});
    return lpadmin.waitForFinished(20000) && lpadmin.exitCode() == 0;
}

}  // namespace testsupport
