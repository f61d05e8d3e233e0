/*
 * Plays a scale, a barcode reader and a label printer inside one Qt event loop. Script lines and
 * commands given by hand both end in aplicar, which changes the scale's state, the options or the
 * output. Readings take a separate path: a periodic timer, or a request byte when one is
 * configured, makes enviarLeitura sample the scale and enviarBalanca copy the bytes to the scale's
 * pseudo-terminals and TCP clients. One elapsed clock, started in iniciar, times both the settling
 * of loads and the sampling, so iniciar has to run before commands.
 */
#include "simulador.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdio>

namespace {

// Flushed on each line because stdout is block-buffered when it goes to a pipe or file, and the
// messages would otherwise appear late.
void mostrar(const QString& texto) {
    std::fputs((texto + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

constexpr qint64 kDuracaoPadraoMs = 2000;
// What a TCP client may leave unread: a client that stops reading is let go before its readings pile up (at
// one reading every 100 ms this is hours of readings).
constexpr qint64 kMaximoPendentePorCliente = 64 * 1024;

// Commands about the scale's load take over from the script; reading a code, asking for help or leaving do not.
bool assumeABalanca(const QString& comando) {
    // This is an exclusion list: a new command suspends the script when given by hand unless it is
    // added here.
    return comando != u"codigo" && comando != u"ajuda" && comando != u"sair" && comando != u"repetir";
}

}  // namespace

// The caller owns the result. On failure it returns null with the reason in erro, and destroying t
// closes whatever descriptors were already open.
std::unique_ptr<TerminalSimulado> TerminalSimulado::criar(const QString& ligacao, QString* erro) {
    std::unique_ptr<TerminalSimulado> t(new TerminalSimulado);
    char nome[128] = {};
    if (openpty(&t->mestre_, &t->escravo_, nome, nullptr, nullptr) != 0) {
        *erro = QStringLiteral("não foi possível criar um pseudo-terminal");
        return nullptr;
    }
    // The far end is a raw serial line: no echo, no line editing, CR stays CR.
    termios modo{};
    tcgetattr(t->escravo_, &modo);
    cfmakeraw(&modo);
    tcsetattr(t->escravo_, TCSANOW, &modo);
    // With a non-blocking master, a write to a full line fails at once; a blocking one would
    // freeze the event loop, and with it the other devices.
    fcntl(t->mestre_, F_SETFL, fcntl(t->mestre_, F_GETFL) | O_NONBLOCK);
    t->caminho_ = QString::fromLocal8Bit(nome);
    if (!ligacao.isEmpty()) {
        const QFileInfo info(ligacao);
        if (info.exists() && !info.isSymLink()) {
            *erro = QStringLiteral("%1 já existe e não é uma ligação").arg(ligacao);
            return nullptr;
        }
        // A link left by an earlier run is replaced, even a dangling one, for which exists() is
        // false but isSymLink() is true.
        if (info.isSymLink()) QFile::remove(ligacao);
        if (!QFile::link(t->caminho_, ligacao)) {
            *erro = QStringLiteral("não foi possível criar a ligação %1").arg(ligacao);
            return nullptr;
        }
        // Recorded only once the link is made, so the destructor of a failed attempt leaves alone
        // a path it did not create.
        t->ligacao_ = ligacao;
    }
    t->leitura_ = new QSocketNotifier(t->mestre_, QSocketNotifier::Read, t.get());
    // Takes up to 256 bytes per activation; the notifier fires again while more are waiting. A
    // message may therefore arrive in several pieces.
    QObject::connect(t->leitura_, &QSocketNotifier::activated, t.get(), [p = t.get()] {
        char buffer[256];
        const ssize_t n = ::read(p->mestre_, buffer, sizeof buffer);
        if (n > 0) emit p->recebido(QByteArray(buffer, qsizetype(n)));
    });
    return t;
}

TerminalSimulado::~TerminalSimulado() {
    // The link is removed only if it still points to this pseudo-terminal, since another process
    // may have replaced it meanwhile.
    if (!ligacao_.isEmpty() && QFileInfo(ligacao_).symLinkTarget() == caminho_) QFile::remove(ligacao_);
    if (mestre_ >= 0) ::close(mestre_);
    if (escravo_ >= 0) ::close(escravo_);
}

void TerminalSimulado::enviar(const QByteArray& dados) {
    if (::write(mestre_, dados.constData(), size_t(dados.size())) < 0) {
        // Nobody is reading the line and its buffer is full: the scale talks on regardless.
    }
}

Simulador::Simulador(QObject* parent) : QObject(parent) {
    QObject::connect(&leituras_, &QTimer::timeout, this, [this] { enviarLeitura(); });
    // Single shot because each script step waits its own time: proximaLinhaDoRoteiro rearms the
    // timer after every step that has a wait.
    passoRoteiro_.setSingleShot(true);
    QObject::connect(&passoRoteiro_, &QTimer::timeout, this, [this] { proximaLinhaDoRoteiro(); });
}

Simulador::~Simulador() = default;

// Stops at the first device that cannot be set up, returning false with the reason in erro.
// Devices opened before that stay open until this object is destroyed.
bool Simulador::iniciar(const Opcoes& opcoes, QString* erro) {
    opcoes_ = opcoes;
    balanca_ = BalancaSimulada(opcoes.semente ? opcoes.semente : std::random_device{}());
    relogio_.start();
    for (const QString& ligacao : opcoes.ptys) {
        auto t = TerminalSimulado::criar(ligacao, erro);
        if (!t) return false;
        QObject::connect(t.get(), &TerminalSimulado::recebido, this, [this](const QByteArray& d) { pedido(d); });
        mostrar(QStringLiteral("balança: %1 -> %2").arg(ligacao, t->caminho()));
        terminais_.push_back(std::move(t));
    }
    if (!opcoes.leitor.isEmpty()) {
        // Nothing is connected to the reader's recebido, so bytes written to its line are read and
        // dropped.
        leitor_ = TerminalSimulado::criar(opcoes.leitor, erro);
        if (!leitor_) return false;
        mostrar(QStringLiteral("leitor: %1 -> %2").arg(opcoes.leitor, leitor_->caminho()));
    }
    if (!opcoes.tcp.isEmpty()) {
        const qsizetype dois = opcoes.tcp.lastIndexOf(QLatin1Char(':'));
        const QHostAddress endereco(dois < 0 ? QStringLiteral("127.0.0.1") : opcoes.tcp.left(dois));
        bool ok = false;
        const uint porta = opcoes.tcp.mid(dois + 1).toUInt(&ok);
        if (!ok || porta > 65535 || endereco.isNull()) {
            *erro = QStringLiteral("endereço TCP inválido: %1").arg(opcoes.tcp);
            return false;
        }
        servidor_ = new QTcpServer(this);
        if (!servidor_->listen(endereco, quint16(porta))) {
            *erro = QStringLiteral("não foi possível escutar em %1: %2").arg(opcoes.tcp, servidor_->errorString());
            return false;
        }
        QObject::connect(servidor_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, hence the loop.
            while (QTcpSocket* c = servidor_->nextPendingConnection()) {
                clientes_.append(c);
                QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
                QObject::connect(c, &QTcpSocket::readyRead, this, [this, c] { pedido(c->readAll()); });
            }
        });
        // Shows the port really bound, which matters when port 0 was asked for.
        mostrar(QStringLiteral("tcp: %1:%2").arg(servidor_->serverAddress().toString()).arg(servidor_->serverPort()));
    }
    if (!opcoes.impressora.isEmpty() && !iniciarImpressora(erro)) return false;
    if (!opcoes.roteiro.isEmpty()) {
        QFile arquivo(opcoes.roteiro);
        if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *erro = QStringLiteral("não foi possível ler o roteiro %1").arg(opcoes.roteiro);
            return false;
        }
        roteiro_ = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
        // The whole script is parsed before it runs, so a malformed line stops the start with its
        // file and line number. Values that only aplicar checks are reported when their step runs.
        for (int i = 0; i < roteiro_.size(); ++i) {
            QString falha;
            if (!lerComando(roteiro_[i], &falha) && !falha.isEmpty()) {
                *erro = QStringLiteral("%1:%2: %3").arg(opcoes.roteiro).arg(i + 1).arg(falha);
                return false;
            }
        }
        passoRoteiro_.start(0);
    }
    // With a request byte configured the timer stays off, and readings leave only through pedido.
    if (opcoes_.resposta < 0) leituras_.start(opcoes_.intervaloMs);
    return true;
}

bool Simulador::iniciarImpressora(QString* erro) {
    impressora_ = new ImpressoraSimulada(this);
    if (!impressora_->iniciar(opcoes_.impressora, opcoes_.impressoraPasta, opcoes_.impressoraLimite, erro))
        return false;
    QObject::connect(impressora_, &ImpressoraSimulada::trabalho, this,
                     [this](const QString& arquivo, qint64 gravados, qint64 recebidos) {
                         if (gravados < recebidos)
                             mostrar(QStringLiteral("impressora: %1 cortado: %2 de %3 bytes gravados (limite %4)")
                                         .arg(arquivo)
                                         .arg(gravados)
                                         .arg(recebidos)
                                         .arg(opcoes_.impressoraLimite));
                         else
                             mostrar(QStringLiteral("impressora: %1 (%2 bytes)").arg(arquivo).arg(gravados));
                     });
    mostrar(QStringLiteral("impressora: tcp://%1 -> %2")
                .arg(impressora_->endereco(), QDir(opcoes_.impressoraPasta).absolutePath()));
    return true;
}

bool Simulador::executar(const QString& linha, QString* erro) {
    const std::optional<Comando> c = lerComando(linha, erro);
    // A blank line or comment leaves erro empty and counts as success, so the caller must pass in
    // an empty string.
    if (!c) return erro->isEmpty();
    // A command given by hand holds until "repetir": the script's next step must not overwrite it.
    if (assumeABalanca(c->nome) && !roteiro_.isEmpty() && !manual_) {
        manual_ = true;
        passoRoteiro_.stop();
        mostrar(QStringLiteral("roteiro suspenso até 'repetir'"));
    }
    return aplicar(*c, erro);
}

// Shared by the script and by hand-given commands. Some branches index argumentos[0] directly, so
// such a command must arrive with its argument present.
bool Simulador::aplicar(const Comando& c, QString* erro) {
    const qint64 agora = relogio_.elapsed();
    const auto peso = [&](int i) -> std::optional<double> {
        const std::optional<double> p = lerDecimal(c.argumentos.value(i));
        if (!p) *erro = QStringLiteral("peso inválido: %1").arg(c.argumentos.value(i));
        return p;
    };
    if (c.nome == u"formato") {
        const std::optional<Formato> f = formatoDoNome(c.argumentos[0]);
        if (!f) {
            *erro = QStringLiteral("formato desconhecido: %1").arg(c.argumentos[0]);
            return false;
        }
        opcoes_.formato = *f;
    } else if (c.nome == u"intervalo") {
        const std::optional<double> ms = lerDecimal(c.argumentos[0]);
        if (!ms || *ms < 5 || *ms > 60000) {
            *erro = QStringLiteral("intervalo inválido (5 a 60000 ms)");
            return false;
        }
        opcoes_.intervaloMs = int(*ms);
        // Restarts the timer only if it is running; starting it regardless would send periodic
        // readings in request/answer mode.
        if (leituras_.isActive()) leituras_.start(opcoes_.intervaloMs);
    } else if (c.nome == u"vazio") {
        balanca_.vazia();
    } else if (c.nome == u"estavel") {
        const auto p = peso(0);
        if (!p) return false;
        balanca_.estavel(*p);
    } else if (c.nome == u"movimento") {
        std::optional<double> centro;
        // Without an argument centro stays empty and is passed on that way; with one, an
        // unreadable weight ends the command with peso's message.
        if (!c.argumentos.isEmpty() && !(centro = peso(0))) return false;
        balanca_.movimento(centro);
    } else if (c.nome == u"assentar") {
        const auto p = peso(0);
        if (!p) return false;
        // The default is the same as the script's wait in proximaLinhaDoRoteiro, so a settling
        // without a duration spans exactly its step.
        balanca_.assentar(*p, agora, c.duracaoMs >= 0 ? c.duracaoMs : kDuracaoPadraoMs);
    } else if (c.nome == u"bruto") {
        // Bypasses the scale's state and the format: the bytes go out once, between the normal
        // readings.
        enviarBalanca(textoComEscapes(c.argumentos[0]));
    } else if (c.nome == u"codigo") {
        if (!leitor_) {
            *erro = QStringLiteral("não há leitor (--leitor)");
            return false;
        }
        leitor_->enviar(opcoes_.leitorInicio + c.argumentos[0].toLatin1() + opcoes_.leitorFim);
    } else if (c.nome == u"repetir") {
        // Back to the script's first line (a short pause keeps a script without durations from spinning).
        manual_ = false;
        linha_ = 0;
        if (!roteiro_.isEmpty()) passoRoteiro_.start(50);
    } else if (c.nome == u"sair") {
        emit terminar();
    } else if (c.nome == u"ajuda") {
        mostrar(ajudaDosComandos());
    }
    // Names without a branch, such as "espera", succeed without effect here; their wait is handled
    // by proximaLinhaDoRoteiro.
    return true;
}

void Simulador::proximaLinhaDoRoteiro() {
    while (linha_ < roteiro_.size()) {
        // Advanced before the command runs, so that the 0 set by "repetir" is not overwritten.
        const int atual = linha_++;
        QString erro;
        const std::optional<Comando> c = lerComando(roteiro_[atual], &erro);
        if (!c) continue;
        if (!aplicar(*c, &erro)) mostrar(QStringLiteral("roteiro, linha %1: %2").arg(atual + 1).arg(erro));
        // "repetir" has already armed the timer; carrying on in this loop would skip its pause.
        if (c->nome == u"repetir" || c->nome == u"sair") return;
        const bool temDuracao = c->nome == u"vazio" || c->nome == u"estavel" || c->nome == u"movimento" ||
                                c->nome == u"assentar" || c->nome == u"espera";
        // "estavel 12.5 3s" waits 3000 ms, "estavel 12.5" waits 2000, and "formato" without a
        // duration waits 0, so the next line runs in the same pass. After the last line no timer
        // is armed and the scale keeps its final state.
        const qint64 espera = c->duracaoMs >= 0 ? c->duracaoMs : temDuracao ? kDuracaoPadraoMs : 0;
        if (espera > 0) {
            passoRoteiro_.start(int(std::min<qint64>(espera, 24 * 3600 * 1000)));
            return;
        }
    }
}

void Simulador::enviarLeitura() {
    const auto [peso, estavel] = balanca_.ler(relogio_.elapsed());
    enviarBalanca(leituraNoFormato(opcoes_.formato, peso, estavel));
}

void Simulador::enviarBalanca(const QByteArray& dados) {
    for (const auto& t : terminais_) t->enviar(dados);
    for (const QPointer<QTcpSocket>& c : clientes_) {
        if (!c || c->state() != QAbstractSocket::ConnectedState) continue;
        if (c->bytesToWrite() > kMaximoPendentePorCliente) {
            mostrar(QStringLiteral("tcp: cliente %1:%2 não lê; desconectado")
                        .arg(c->peerAddress().toString())
                        .arg(c->peerPort()));
            // The aborted socket is deleted later by the event loop, so the list does not change
            // during this iteration; its pointer turns null and a later call removes it.
            c->abort();
            continue;
        }
        c->write(dados);
    }
    clientes_.removeAll(nullptr);
}

void Simulador::pedido(const QByteArray& dados) {
    if (opcoes_.resposta < 0) return;
    // Every matching byte yields one reading, sent to all terminals and clients and not just the
    // one that asked. The uchar cast matters where char is signed: byte 0x85 would compare as -123
    // instead of 133.
    for (const char c : dados)
        if (uchar(c) == opcoes_.resposta) enviarLeitura();
}
