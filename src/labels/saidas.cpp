/*
 * Sends print jobs through file descriptors. CriaSaida picks the output by the destination's kind;
 * its abrir sets fd_, after which the shared base class writes and closes for sockets, devices and
 * files alike. Job descriptors are opened non-blocking, so a busy printer shows up as EAGAIN and
 * aguarda can hold the wait to a deadline. Failures are thrown as ErroPorta, and the destructor
 * closes what a failed or abandoned job left open.
 */
#include "labels/saidas.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

QString textoErro(int codigo) {
    return QString::fromLocal8Bit(std::strerror(codigo));
}

// Waits until the descriptor is ready for `eventos` or the deadline passes; false on time-out.
bool aguarda(int fd, short eventos, const QDeadlineTimer& prazo) {
    for (;;) {
        pollfd p{fd, eventos, 0};
        const qint64 resta = prazo.remainingTime();
        // One poll waits at most 60 s, which also keeps the value within int: 90 s left means a
        // poll of 60000 and then one of 30000. A deadline that never expires gives -1, poll's
        // endless wait.
        const int r = ::poll(&p, 1, resta < 0 ? -1 : int(qMin<qint64>(resta, 60000)));
        if (r > 0) return true;
        if (r == 0 && prazo.hasExpired()) return false;
        if (r < 0 && errno != EINTR) return true;  // the write that follows reports the error
    }
}

// A descriptor-based output: a socket, a device or a file.
class SaidaDescritor : public SaidaImpressao {
public:
    SaidaDescritor(const DestinoPorta& destino, const OpcoesEnvio& opcoes) : destino_(destino), opcoes_(opcoes) {}
    ~SaidaDescritor() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void escrever(const QByteArray& dados) override {
        // The deadline covers this call, however many pieces it takes: if 4096 of 10000 bytes are
        // accepted, the loop goes on with the remaining 5904. Empty data returns at once.
        const QDeadlineTimer prazo(opcoes_.limiteEscritaMs);
        const char* p = dados.constData();
        qsizetype resta = dados.size();
        while (resta > 0) {
            // Without MSG_NOSIGNAL, a connection closed by the printer would raise SIGPIPE and
            // could end the program; with it, send reports EPIPE.
            const ssize_t n = socket_ ? ::send(fd_, p, size_t(resta), MSG_NOSIGNAL) : ::write(fd_, p, size_t(resta));
            if (n > 0) {
                p += n;
                resta -= n;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                if (!aguarda(fd_, POLLOUT, prazo))
                    falhaEscrita(tr("a impressora não recebeu os dados no tempo limite"));
            } else {
                // A result of zero sets no errno, so it counts as EIO instead of looping on.
                falhaEscrita(textoErro(n < 0 ? errno : EIO));
            }
        }
    }

    void fechar() override {
        if (fd_ < 0) return;
        const int fd = fd_;
        // Cleared first, so neither the destructor nor a second fechar closes a descriptor number
        // that may already belong to something else.
        fd_ = -1;
        if (socket_) {
            // The printer has every byte once it saw the end of the job; what it says back is read and dropped,
            // so that closing never resets the connection under data still on its way.
            ::shutdown(fd, SHUT_WR);
            // At most 2 s, even with the default write limit of 15 s. Running out of time here is
            // not an error: a printer may simply keep its side open.
            const QDeadlineTimer prazo(qMin(opcoes_.limiteEscritaMs, 2000));
            char lixo[512];
            int erro = 0;
            while (aguarda(fd, POLLIN, prazo)) {
                const ssize_t n = ::recv(fd, lixo, sizeof lixo, 0);
                if (n == 0) break;
                // A printer that resets the connection did not take the whole job.
                if (n < 0 && errno != EINTR && errno != EAGAIN) {
                    erro = errno;
                    break;
                }
            }
            if (erro != 0) {
                ::close(fd);
                falhaEscrita(textoErro(erro));
            }
        }
        // Some file systems report a failed write only at close. EINTR is let through because
        // Linux has released the descriptor by then.
        if (::close(fd) != 0 && errno != EINTR) falhaEscrita(textoErro(errno));
    }

protected:
    [[noreturn]] void falhaAbertura(const QString& causa) const {
        throw ErroPorta(textoFalhaAbertura(destino_.texto, causa), true);
    }
    [[noreturn]] void falhaEscrita(const QString& causa) const {
        throw ErroPorta(textoFalhaEscrita(destino_.texto, causa), false);
    }

    DestinoPorta destino_;
    OpcoesEnvio opcoes_;
    int fd_ = -1;
    // Selects send over write and the orderly shutdown in fechar; SaidaRede sets it.
    bool socket_ = false;
};

class SaidaRede : public SaidaDescritor {
public:
    using SaidaDescritor::SaidaDescritor;

    void abrir() override {
        socket_ = true;
        // Shared by the addresses the name resolves to: time spent on the first is missing for the
        // next.
        const QDeadlineTimer prazo(opcoes_.limiteConexaoMs);
        addrinfo dica{};
        dica.ai_socktype = SOCK_STREAM;
        dica.ai_family = AF_UNSPEC;
        addrinfo* enderecos = nullptr;
        const QByteArray host = destino_.host.toUtf8();
        const QByteArray porta = QByteArray::number(destino_.portaTcp);
        if (const int r = ::getaddrinfo(host.constData(), porta.constData(), &dica, &enderecos); r != 0)
            falhaAbertura(QString::fromLocal8Bit(::gai_strerror(r)));
        QString causa;
        for (addrinfo* a = enderecos; a && fd_ < 0; a = a->ai_next) {
            const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (fd < 0) continue;
            int erro = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
            if (erro == EINPROGRESS) {
                if (!aguarda(fd, POLLOUT, prazo)) {
                    erro = ETIMEDOUT;
                } else {
                    // A socket also turns writable when the connection failed; SO_ERROR holds the
                    // real result, zero for success.
                    socklen_t tamanho = sizeof erro;
                    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho) != 0) erro = errno;
                }
            }
            if (erro == 0) {
                fd_ = fd;
            } else {
                causa = textoErro(erro);
                ::close(fd);
            }
        }
        ::freeaddrinfo(enderecos);
        // causa holds the last failed address's error; it is empty when no socket could even be
        // created.
        if (fd_ < 0) falhaAbertura(causa.isEmpty() ? textoErro(EHOSTUNREACH) : causa);
    }
};

class SaidaDispositivo : public SaidaDescritor {
public:
    using SaidaDescritor::SaidaDescritor;

    void abrir() override {
        const QByteArray caminho = QFile::encodeName(destino_.caminho);
        // O_NONBLOCK keeps open from waiting for a serial line's carrier, and O_NOCTTY keeps the
        // line from becoming the program's controlling terminal.
        fd_ = ::open(caminho.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) falhaAbertura(textoErro(errno));
        struct stat info {};
        // Asked of the open descriptor, since the path may lead elsewhere than when ResolvePorta
        // checked it.
        if (::fstat(fd_, &info) != 0 || !S_ISCHR(info.st_mode)) falhaAbertura(textoErro(ENODEV));
        // A serial line carries the label's bytes as they are: no line-end translation.
        termios modo{};
        // A parallel port is no terminal and skips this. The line speed stays as it was set.
        if (::isatty(fd_) && ::tcgetattr(fd_, &modo) == 0) {
            ::cfmakeraw(&modo);
            ::tcsetattr(fd_, TCSANOW, &modo);
        }
    }
};

class SaidaArquivo : public SaidaDescritor {
public:
    SaidaArquivo(const DestinoPorta& destino, const OpcoesEnvio& opcoes, QString pasta)
        : SaidaDescritor(destino, opcoes), pasta_(std::move(pasta)) {}

    // Walks down from the printing folder one name at a time, never following a link, and writes only to a
    // plain file.
    void abrir() override {
        int pasta = ::open(QFile::encodeName(pasta_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pasta < 0) falhaAbertura(textoErro(errno));
        const QStringList partes = destino_.caminho.split(QLatin1Char('/'));
        // For "a/b/c.prn" this opens a, then b inside it; the last name is left for the file
        // itself.
        for (qsizetype i = 0; i + 1 < partes.size(); ++i) {
            const int abaixo = ::openat(pasta, QFile::encodeName(partes[i]).constData(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // Saved before close, which may overwrite errno.
            const int erro = errno;
            ::close(pasta);
            if (abaixo < 0) falhaAbertura(textoErro(erro));
            pasta = abaixo;
        }
        // No O_TRUNC here: the file is emptied only once fstat has shown it to be a plain file.
        // O_NONBLOCK keeps a named pipe without a reader from blocking the open.
        fd_ = ::openat(pasta, QFile::encodeName(partes.last()).constData(),
                       O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        const int erro = errno;
        ::close(pasta);
        // ELOOP means the last name is a link; the operator sees it as access denied.
        if (fd_ < 0) falhaAbertura(textoErro(erro == ELOOP ? EACCES : erro));
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) falhaAbertura(textoErro(EACCES));
        if (::ftruncate(fd_, 0) != 0) falhaAbertura(textoErro(errno));
    }

private:
    QString pasta_;
};

}  // namespace

QString textoFalhaAbertura(const QString& porta, const QString& causa) {
    // Both values go in with one arg call, so a "%2" typed in the port text is not taken for a
    // placeholder.
    return tr("Não foi possível abrir a porta de impressão \"%1\": %2").arg(porta, causa);
}

QString textoFalhaEscrita(const QString& porta, const QString& causa) {
    return tr("Não foi possível enviar os dados para a porta de impressão \"%1\": %2").arg(porta, causa);
}

std::unique_ptr<SaidaImpressao> saidaRede(const DestinoPorta& destino, const OpcoesEnvio& opcoes) {
    return std::make_unique<SaidaRede>(destino, opcoes);
}

std::unique_ptr<SaidaImpressao> saidaDispositivo(const DestinoPorta& destino, const OpcoesEnvio& opcoes) {
    return std::make_unique<SaidaDispositivo>(destino, opcoes);
}

std::unique_ptr<SaidaImpressao> saidaArquivo(const DestinoPorta& destino, const OpcoesEnvio& opcoes) {
    return std::make_unique<SaidaArquivo>(destino, opcoes, PastaImpressao());
}

std::unique_ptr<SaidaImpressao> CriaSaida(const DestinoPorta& destino, const OpcoesEnvio& opcoes) {
    switch (destino.tipo) {
        case TipoPorta::Rede:
            return saidaRede(destino, opcoes);
        case TipoPorta::Dispositivo:
            return saidaDispositivo(destino, opcoes);
        case TipoPorta::Arquivo:
            return saidaArquivo(destino, opcoes);
        case TipoPorta::Spooler:
            break;
    }
    return saidaSpooler(destino, opcoes);
}

}  // namespace labels
