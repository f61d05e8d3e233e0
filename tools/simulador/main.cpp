// simulador-dispositivos: a platform scale, a barcode reader and a network label printer for demos, tests and
// installing stations without the hardware. The scale sends its readings on pseudo-terminals (reached through
// links such as var/devices/COM7) and to TCP clients; the reader sends codes on a pseudo-terminal; the printer
// keeps each job it receives as a numbered file.
#include "simulador.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

namespace {

// A connected pair that carries signals into the event loop: aoSinal writes to [1] and a notifier
// in main watches [0].
int sinais[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write are allowed. It
// therefore sends one byte and leaves the quitting to the event loop; the result is deliberately
// ignored.
void aoSinal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(sinais[1], &c, 1);
}

// Reads command lines from a file descriptor (standard input, the control FIFO) as they come.
class EntradaDeComandos : public QObject {
public:
    // The notifier is a child of this object, and the object belongs to `parent`, so neither needs
    // deleting by hand. The descriptor is not closed here.
    EntradaDeComandos(int fd, Simulador& simulador, QObject* parent) : QObject(parent), fd_(fd), simulador_(simulador) {
        auto* aviso = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        QObject::connect(aviso, &QSocketNotifier::activated, this, [this, aviso] {
            char buffer[512];
            // One read for each activation. If more than 512 bytes are waiting, the descriptor is
            // still readable and the notifier fires again, so a slow or long input never blocks
            // the devices.
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) {
                // A descriptor at its end stays readable, so an enabled notifier would fire
                // without pause.
                aviso->setEnabled(false);  // the end of the input: the devices go on
                return;
            }
            // A read may end in the middle of a line. "esta" followed by "vel 5\n" runs as one
            // command, on the second read.
            pendente_.append(buffer, qsizetype(n));
            qsizetype fim;
            while ((fim = pendente_.indexOf('\n')) >= 0) {
                // Decoded only once the line is complete, so a UTF-8 character split between two
                // reads is put together first.
                const QString linha = QString::fromUtf8(pendente_.left(fim));
                pendente_.remove(0, fim + 1);
                QString erro;
                // A rejected command is reported and the lines after it still run.
                if (!simulador_.executar(linha, &erro)) std::fprintf(stderr, "%s\n", erro.toUtf8().constData());
            }
            // What remains here has no newline yet. The cap keeps input that never sends one from
            // growing the buffer without bound.
            if (pendente_.size() > 4096) pendente_.clear();
        });
    }

private:
    int fd_;
    // Held by reference, so the simulator has to exist for as long as the event loop delivers
    // input.
    Simulador& simulador_;
    QByteArray pendente_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("simulador-dispositivos"));
    QCommandLineParser linha;
    linha.setApplicationDescription(
        QStringLiteral("Simula uma balança de plataforma (por pseudo-terminal e TCP), um leitor de código de "
                       "barras (por pseudo-terminal) e uma impressora de etiquetas em rede (TCP).\n\n"
                       "Exemplo: simulador-dispositivos --pty var/devices/COM7 --tcp 47001 "
                       "--leitor var/devices/COM8 --roteiro demo.txt\n\n") +
        ajudaDosComandos() +
        QStringLiteral("\nSem roteiro (ou depois dele) os comandos vêm da entrada padrão e de --controle."));
    linha.addHelpOption();
    const QCommandLineOption pty(QStringLiteral("pty"),
                                 QStringLiteral("Ligação para o pseudo-terminal da balança "
                                                "(pode repetir)."),
                                 QStringLiteral("ligação"));
    const QCommandLineOption tcp(QStringLiteral("tcp"),
                                 QStringLiteral("Escuta clientes TCP em [ENDEREÇO:]PORTA (127.0.0.1 quando só a "
                                                "porta; 0 escolhe uma porta livre)."),
                                 QStringLiteral("porta"));
    const QCommandLineOption leitor(QStringLiteral("leitor"),
                                    QStringLiteral("Ligação para o pseudo-terminal do "
                                                   "leitor de código de barras."),
                                    QStringLiteral("ligação"));
    const QCommandLineOption leitorInicio(QStringLiteral("leitor-inicio"),
                                          QStringLiteral("Texto antes de cada código (escapes \\r \\n \\xNN)."),
                                          QStringLiteral("texto"));
    // The default is a backslash and the letter r, two characters, which textoComEscapes turns
    // into a carriage return like any value typed by the user.
    const QCommandLineOption leitorFim(QStringLiteral("leitor-fim"),
                                       QStringLiteral("Texto depois de cada código (padrão \\r)."),
                                       QStringLiteral("texto"), QStringLiteral("\\r"));
    const QCommandLineOption formato(QStringLiteral("formato"),
                                     QStringLiteral("Formato inicial: %1.").arg(nomesDosFormatos().join(", ")),
                                     QStringLiteral("nome"), QStringLiteral("generico"));
    const QCommandLineOption intervalo(QStringLiteral("intervalo"), QStringLiteral("Milissegundos entre leituras."),
                                       QStringLiteral("ms"), QStringLiteral("100"));
    const QCommandLineOption resposta(QStringLiteral("resposta"),
                                      QStringLiteral("Balança de pedido e resposta: envia uma leitura a cada byte "
                                                     "com este código recebido, e nenhuma por conta própria."),
                                      QStringLiteral("código"));
    const QCommandLineOption roteiro(QStringLiteral("roteiro"), QStringLiteral("Arquivo de comandos."),
                                     QStringLiteral("arquivo"));
    const QCommandLineOption controle(QStringLiteral("controle"),
                                      QStringLiteral("Cria um FIFO que recebe comandos (echo 'estavel 12.5' > FIFO)."),
                                      QStringLiteral("fifo"));
    const QCommandLineOption impressora(
        QStringLiteral("impressora"),
        QStringLiteral("Impressora de etiquetas em rede: escuta em [ENDEREÇO:]PORTA (127.0.0.1 quando só a porta; "
                       "padrão 47100) e guarda cada trabalho (uma conexão até o fim) em --impressora-pasta."),
        QStringLiteral("porta"));
    const QCommandLineOption impressoraPasta(
        QStringLiteral("impressora-pasta"),
        QStringLiteral("Pasta dos trabalhos da impressora (0001.prn, 0002.prn, ...); padrão "
                       "var/devices/impressora. Só ela já liga a impressora, na porta padrão."),
        QStringLiteral("pasta"));
    const QCommandLineOption impressoraLimite(
        QStringLiteral("impressora-limite"),
        QStringLiteral("Bytes guardados de um trabalho; o resto é descartado e avisado (padrão %1).")
            .arg(ImpressoraSimulada::kLimitePadrao),
        QStringLiteral("bytes"), QString::number(ImpressoraSimulada::kLimitePadrao));
    const QCommandLineOption semente(QStringLiteral("semente"), QStringLiteral("Semente dos pesos em movimento."),
                                     QStringLiteral("n"));
    linha.addOptions({pty, tcp, leitor, leitorInicio, leitorFim, formato, intervalo, resposta, roteiro, controle,
                      semente, impressora, impressoraPasta, impressoraLimite});
    // Prints the help or an error about an unknown option and ends the process itself in those
    // cases; below this line the command line is well formed, but its values are still unchecked.
    linha.process(app);

    Simulador::Opcoes opcoes;
    opcoes.ptys = linha.values(pty);
    opcoes.tcp = linha.value(tcp);
    opcoes.leitor = linha.value(leitor);
    opcoes.leitorInicio = textoComEscapes(linha.value(leitorInicio));
    opcoes.leitorFim = textoComEscapes(linha.value(leitorFim));
    opcoes.roteiro = linha.value(roteiro);
    // Gives 0 when the option is absent or isn't a number.
    opcoes.semente = linha.value(semente).toUInt();
    // Either option switches the printer on and the other takes its default. With neither,
    // opcoes.impressora stays empty, which the check for "nothing to simulate" relies on, and
    // --impressora-limite is not looked at.
    if (linha.isSet(impressora) || linha.isSet(impressoraPasta)) {
        opcoes.impressora = linha.isSet(impressora) ? linha.value(impressora) : QStringLiteral("47100");
        opcoes.impressoraPasta =
            linha.isSet(impressoraPasta) ? linha.value(impressoraPasta) : QStringLiteral("var/devices/impressora");
        bool ok = false;
        opcoes.impressoraLimite = linha.value(impressoraLimite).toLongLong(&ok);
        // toLongLong gives 0 on text that isn't a number, and iniciar of the printer refuses a
        // limit of zero or less as well; checking here reports it as a usage error, with exit code
        // 2.
        if (!ok || opcoes.impressoraLimite <= 0) {
            std::fprintf(stderr, "limite de trabalho da impressora inválido\n");
            return 2;
        }
    }
    const std::optional<Formato> f = formatoDoNome(linha.value(formato));
    const std::optional<double> ms = lerDecimal(linha.value(intervalo));
    // The range is tested before the conversion to int, which drops any fraction: 12.7 becomes 12
    // ms.
    if (!f || !ms || *ms < 5 || *ms > 60000) {
        std::fprintf(stderr, "formato ou intervalo inválido\n");
        return 2;
    }
    opcoes.formato = *f;
    opcoes.intervaloMs = int(*ms);
    // Left untouched when the option is absent, so the default in Opcoes stands. A given code must
    // fit in one byte.
    if (linha.isSet(resposta)) {
        bool ok = false;
        opcoes.resposta = linha.value(resposta).toInt(&ok);
        if (!ok || opcoes.resposta < 0 || opcoes.resposta > 255) {
            std::fprintf(stderr, "código de pedido inválido (0 a 255)\n");
            return 2;
        }
    }
    // Exit code 2 stands for bad arguments, as above; failures while starting up return 1.
    if (opcoes.ptys.isEmpty() && opcoes.tcp.isEmpty() && opcoes.leitor.isEmpty() && opcoes.impressora.isEmpty()) {
        std::fprintf(stderr, "nada a simular: use --pty, --tcp, --leitor ou --impressora (veja --help)\n");
        return 2;
    }

    // SIGINT and SIGTERM end the event loop, so the links are removed on the way out.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sinais) != 0) return 1;
    // Installed only after the socket pair exists, since aoSinal writes to it.
    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    // Writing to a client or pipe whose other end has closed then returns an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The byte is never read: the first activation already quits the loop.
    QSocketNotifier aviso(sinais[0], QSocketNotifier::Read);
    QObject::connect(&aviso, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    Simulador simulador;
    // Queued because quit does nothing before exec is running. If terminar is emitted while
    // iniciar is still at work, the request waits and takes effect once the loop starts. For the
    // same reason the connection comes before iniciar.
    QObject::connect(&simulador, &Simulador::terminar, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QString erro;
    if (!simulador.iniciar(opcoes, &erro)) {
        std::fprintf(stderr, "%s\n", erro.toUtf8().constData());
        return 1;
    }
    // Created after iniciar has succeeded, so no command reaches a simulator that isn't started.
    // The application object owns it.
    new EntradaDeComandos(STDIN_FILENO, simulador, &app);
    const QString fifo = linha.value(controle);
    if (!fifo.isEmpty()) {
        const QByteArray caminho = QFile::encodeName(fifo);
        struct stat info {};
        // lstat looks at the path itself, so a symbolic link is refused even when it leads to a
        // FIFO. An ordinary file at that path is never opened or replaced.
        if (::lstat(caminho.constData(), &info) == 0 && !S_ISFIFO(info.st_mode)) {
            std::fprintf(stderr, "%s já existe e não é um FIFO\n", caminho.constData());
            return 1;
        }
        // An existing FIFO is reused; a new one is created for the owner only.
        if (::lstat(caminho.constData(), &info) != 0 && ::mkfifo(caminho.constData(), 0600) != 0) {
            std::fprintf(stderr, "não foi possível criar o FIFO %s\n", caminho.constData());
            return 1;
        }
        // Opened for writing too, so the FIFO never reads as ended between two writers.
        const int fd = ::open(caminho.constData(), O_RDWR | O_NONBLOCK);
        if (fd < 0) return 1;
        new EntradaDeComandos(fd, simulador, &app);
    }
    // Runs until a signal, or terminar from the simulator, calls quit. Returning normally from
    // here lets the destructor of simulador run.
    const int resultado = app.exec();
    // Removes the FIFO even if it was already there at the start.
    if (!fifo.isEmpty()) QFile::remove(fifo);
    return resultado;
}
