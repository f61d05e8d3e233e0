// scale-monitor: watches a scale the way a weighing station reads it, to install and check scales in the
// field. It reads raw readings from a serial port, a network scale, a file or standard input, frames and
// decodes them with the station's own routines and prints one line per reading.
#include "campos.h"
#include "common/numbers.h"
#include "db/database.h"
#include "db/query.h"
#include "devices/avisos.h"
#include "devices/enquadrador.h"
#include "devices/leiturabalanca.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <termios.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// Writes UTF-8 whatever the locale, and flushes after each line so that a program reading through
// a pipe sees a reading when it happens rather than when a buffer fills.
void escrever(FILE* saida, const QString& texto) {
    std::fputs((texto + QLatin1Char('\n')).toUtf8().constData(), saida);
    std::fflush(saida);
}

// Ends the run: main prints it and answers its code, after everything was released.
struct Falha {
    QString texto;
    // 1 stands for a failure while running, such as no connection or a port that does not open; 2
    // is passed for a wrong value on the command line.
    int codigo = 1;
};

// Throws instead of calling exit, so that the locals of monitorar, the database connection among
// them, are destroyed on the way out.
[[noreturn]] void falhar(const QString& texto, int codigo = 1) {
    throw Falha{texto, codigo};
}

// Lets unique_ptr close the connection with PQfinish, which libpq also requires for a connection
// that failed to open.
struct FechaConexao {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using Conexao = std::unique_ptr<PGconn, FechaConexao>;

// Makes control characters readable on one line: STX, E, CR comes out as \x02E\x0d. The backslash
// is escaped as well, so a received backslash cannot be confused with the start of an escape.
QString visivel(const QString& bruta) {
    QString t;
    for (const QChar c : bruta) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            t += c;
        else
            t += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    return t;
}

// A password typed on the terminal, without echo (never on the command line).
QByteArray senhaDoTerminal() {
    // Uses the controlling terminal rather than standard input, which may be redirected. With no
    // terminal the password comes back empty and conectar reports the failed connection.
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY);
    if (tty < 0) return {};
    termios antes{};
    tcgetattr(tty, &antes);
    termios semEco = antes;
    // Only the echo is turned off. The terminal still delivers whole lines, so erasing a character
    // works while typing.
    semEco.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(tty, TCSAFLUSH, &semEco);
    // The prompt goes to the terminal, keeping standard output for readings alone.
    [[maybe_unused]] ssize_t n = ::write(tty, "Senha: ", 7);
    QByteArray senha;
    char c;
    while (::read(tty, &c, 1) == 1 && c != '\n' && senha.size() < 1024) senha += c;
    // Puts back the settings saved in antes; without this the shell would stay without echo after
    // the program ends.
    tcsetattr(tty, TCSAFLUSH, &antes);
    // The Enter that was typed did not show, so the line is ended here.
    n = ::write(tty, "\n", 1);
    ::close(tty);
    return senha;
}

// The connection from the PG* environment (PGPASSWORD, ~/.pgpass) or a password typed on the terminal.
Conexao conectar() {
    // An empty string makes libpq take every setting from the environment, the password file and
    // its defaults.
    Conexao conexao(PQconnectdb(""));
    // True only when the server asked for a password and none was available, so a wrong host or a
    // refused password does not lead to a prompt.
    if (PQstatus(conexao.get()) != CONNECTION_OK && PQconnectionNeedsPassword(conexao.get())) {
        const QByteArray senha = senhaDoTerminal();
        const char* chaves[] = {"password", nullptr};
        // The array only points into senha, which must live until the connection call returns.
        // Settings not named here still come from the environment.
        const char* valores[] = {senha.constData(), nullptr};
        conexao.reset(PQconnectdbParams(chaves, valores, 0));
    }
    // Covers both attempts: the first when no password was asked for, the second after typing one.
    if (PQstatus(conexao.get()) != CONNECTION_OK)
        falhar(QStringLiteral("sem conexão com o banco (variáveis PG*): %1")
                   .arg(QString::fromUtf8(PQerrorMessage(conexao.get())).trimmed()));
    return conexao;
}

// Turns framed packets into printed lines. It keeps the decoder and the acceptance state between
// readings, because stability by repetition and acceptance depend on what came before; one object
// must therefore see all packets of a run, in order.
class Monitor {
public:
    Monitor(const ParametrosMonitor& m, bool aceitacao, bool bruta, int limite)
        : aceitacao_(aceitacao), bruta_(bruta), limite_(limite) {
        // The station's own set-up of the decoder.
        leitura_.selecionar(m.p);
        // Set after selecionar, so the layout given to the monitor is the one that stands.
        leitura_.layoutFixo = m.layout;
        // No operator starts a weighing here, so the state is put in weighing by hand before the
        // acceptance rule is rearmed.
        leitura_.estado.Pesando = true;
        RegraAceitacao::rearmar(leitura_.estado);
    }

    // Prints the reading; false once the number of readings asked for was printed.
    bool ler(const QString& pacote) {
        // Decoded once; the same result is printed and handed to the acceptance rule, so a packet
        // does not count twice toward stability.
        const LeituraDecodificada d = leitura_.decodificar(pacote);
        const bool generica = leitura_.TipoRotinaBalanca == QLatin1String("G");
        // A rejected reading of a built-in model shows a dash, while the generic routine shows its
        // number even when rejected, which helps to find a wrong position or size. The column is
        // 10 wide: 12.345 gets four spaces before it, and a longer number is not cut.
        QString linha = !d.valida && !generica ? QStringLiteral("-") : formatNumber(d.bruto, QStringLiteral("0.000"));
        linha = linha.rightJustified(10) + QStringLiteral("  ") +
                (d.valida ? (d.estavel ? QStringLiteral("estavel") : QStringLiteral("instavel"))
                          : QStringLiteral("rejeitada"));
        if (aceitacao_) {
            // The rule follows the routine that decoded the reading. The empty last argument means
            // no tares, so the gross weight is what gets judged.
            const ResultadoLeitura r = generica ? RegraAceitacao::generica(d, leitura_.estado, {})
                                                : RegraAceitacao::fixa(d, leitura_.estado, {});
            if (r.aceitar) {
                linha += QStringLiteral("  ACEITA");
                // Without this the same load could be accepted again on later readings; the rule
                // takes a new one after the scale is unloaded.
                leitura_.estado.Nova_Pesagem = false;  // as the station's confirmation does
            }
        }
        if (bruta_) linha += QStringLiteral("  ") + visivel(pacote);
        escrever(stdout, linha);
        // Zero or less means no limit, and then nothing is counted. With a limit of 3 the third
        // reading is printed and the answer is false. Rejected readings count too.
        return limite_ <= 0 || ++lidas_ < limite_;
    }

private:
    LeituraBalanca leitura_;
    bool aceitacao_;
    bool bruta_;
    int limite_;
    int lidas_ = 0;
};

// An empty string means no mark. Codes from 1 to 255 become the character that the same byte gives
// when data is decoded as Latin-1; others count as none.
QString marca(int codigo) {
    return codigo > 0 && codigo <= 0xFF ? QString(QChar(char16_t(codigo))) : QString();
}

}  // namespace

// Gathers the parameters in rising priority (defaults, station row, command line), builds the
// monitor, then picks one source. Recorded readings are read in a plain loop and return directly;
// a live scale runs in the event loop until it disconnects, the limit is reached or the program is
// stopped.
int monitorar(QCoreApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("scale-monitor"));
    QCommandLineParser linha;
    linha.setApplicationDescription(
        QStringLiteral(
            "Mostra as leituras de uma balança como a estação de pesagem as lê: uma linha por leitura, com o peso "
            "bruto (0.000), o veredito (estavel, instavel, rejeitada) e, com --aceitacao, ACEITA quando a estação "
            "aceitaria o peso.\n\n"
            "Origem das leituras (uma): --porta, --dispositivo, --tcp, --arquivo; sem nenhuma, a balança da estação "
            "(--estacao) ou a entrada padrão.\n\n"
            "Parâmetros: os da estação no banco (--estacao, --empresa, --item; conexão pelas variáveis PG*, a senha "
            "por PGPASSWORD, ~/.pgpass ou digitada, nunca na linha de comando) e/ou os campos abaixo, que prevalecem. "
            "Sem marcas de início e fim, cada linha de um arquivo ou da entrada padrão é uma leitura.\n\n"
            "Exemplos:\n"
            "  scale-monitor --estacao DESOSSA01 --empresa 1 --aceitacao\n"
            "  scale-monitor --porta COM7 --CaracterInicio=2 --CaracterFim=13 --PosicoesInicioEstab=2 \\\n"
            "      --CaracterEstab=E --PosicoesInicioPeso=3 --TamanhoString=7 --NumeroDecimais=3\n"
            "  scale-monitor --arquivo leituras.txt --Balanca=TOLEDO --CaracterInicio=2 --CaracterFim=13 \\\n"
            "      --CaracterEstab=S --NumeroDecimais=3\n\n"
            "Campos:\n") +
        ajudaDosCampos());
    linha.addHelpOption();
    const QCommandLineOption porta({QStringLiteral("porta")},
                                   QStringLiteral("Porta serial pelo nome da estação (COM7)."), QStringLiteral("nome"));
    const QCommandLineOption dispositivo(QStringLiteral("dispositivo"),
                                         QStringLiteral("Porta serial pelo caminho (/dev/ttyUSB0)."),
                                         QStringLiteral("caminho"));
    const QCommandLineOption tcp(QStringLiteral("tcp"), QStringLiteral("Balança de rede."),
                                 QStringLiteral("endereço:porta"));
    const QCommandLineOption arquivo(QStringLiteral("arquivo"),
                                     QStringLiteral("Leituras gravadas num arquivo (- para a entrada padrão)."),
                                     QStringLiteral("arquivo"));
    const QCommandLineOption estacao(QStringLiteral("estacao"), QStringLiteral("Estação cujos parâmetros usar."),
                                     QStringLiteral("nome"));
    const QCommandLineOption empresa(QStringLiteral("empresa"), QStringLiteral("Empresa da estação (padrão 1)."),
                                     QStringLiteral("código"), QStringLiteral("1"));
    const QCommandLineOption item(
        QStringLiteral("item"), QStringLiteral("Balança da estação (ID_PARAMETRO_BALANCA_ITEM; padrão: a principal)."),
        QStringLiteral("id"), QStringLiteral("0"));
    const QCommandLineOption aceitacao(QStringLiteral("aceitacao"),
                                       QStringLiteral("Marca ACEITA onde a estação aceitaria o peso (sem taras)."));
    const QCommandLineOption bruta(QStringLiteral("bruta"), QStringLiteral("Mostra também a leitura recebida."));
    const QCommandLineOption leituras(QStringLiteral("leituras"), QStringLiteral("Termina depois de N leituras."),
                                      QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption pedir(QStringLiteral("pedir-ms"),
                                   QStringLiteral("Balança de pedido e resposta: pede um peso (ComandoLeituraPrix) "
                                                  "a cada MS milissegundos."),
                                   QStringLiteral("ms"));
    linha.addOptions({porta, dispositivo, tcp, arquivo, estacao, empresa, item, aceitacao, bruta, leituras, pedir});
    QList<QCommandLineOption> opcoesDeCampo;
    for (const QString& campo : camposConhecidos()) {
        opcoesDeCampo.append(QCommandLineOption(campo, QStringLiteral("(veja Campos)"), QStringLiteral("valor")));
        // Hidden because the description already lists the fields with their help. The flag is set
        // before addOption, since the parser keeps its own copy.
        opcoesDeCampo.last().setFlags(QCommandLineOption::HiddenFromHelp);
        linha.addOption(opcoesDeCampo.last());
    }
    // Ends the program by itself on --help or on an unknown option, so the code below sees only
    // options that were parsed.
    linha.process(app);
    // Notices from the device code go to standard error and do not mix with the readings.
    devices::setAvisador([](devices::TipoAviso, const QString& texto) { escrever(stderr, texto); });

    ParametrosMonitor m;
    // Starting values for a run without a station. A station row replaces m.p as a whole, these
    // included.
    m.p.TipoRotinaBalanca = QStringLiteral("G");
    m.p.BitsSegundos = 9600;
    m.p.BitsDados = 8;
    m.p.BitsParada = 1;
    // Declared before banco, which works on its raw pointer, so that banco is destroyed first and
    // the connection is closed after it.
    Conexao conexao;
    db::Database banco(db::kMainDatabase);
    if (linha.isSet(estacao)) {
        conexao = conectar();
        banco.attach(conexao.get());
        const int codigoEmpresa = linha.value(empresa).toInt();
        const QString nome = linha.value(estacao).toUpper();
        try {
            m.p = CarregaParametrizacaoPeriferico(codigoEmpresa, nome, linha.value(item).toInt(), &banco);
            m.layout = CarregaLayoutLeituraFixa(codigoEmpresa, nome, &banco);
        } catch (const std::exception& e) {
            // Turned into a Falha because main catches only that type.
            falhar(QString::fromUtf8(e.what()));
        }
        if (!m.p.Parametrizado) falhar(QStringLiteral("a estação %1 não tem parâmetros de balança").arg(nome));
    }
    // Runs after the station was loaded, so typed fields prevail, and touches only those given,
    // leaving the rest of the station's values alone.
    for (const QCommandLineOption& o : opcoesDeCampo) {
        if (!linha.isSet(o)) continue;
        QString erro;
        if (!definirCampo(m, o.names().first(), linha.value(o), &erro)) falhar(erro, 2);
    }
    const QString modelo = m.p.Balanca.toUpper();
    // Applies only when the model was typed without a routine: --Balanca=toledo gives F and an
    // unknown model gives G. A model that came from the station keeps the station's routine.
    if (linha.isSet(QStringLiteral("Balanca")) && !linha.isSet(QStringLiteral("TipoRotinaBalanca")))
        m.p.TipoRotinaBalanca = modelo == u"TOLEDO" || modelo == u"LIDER" || modelo == u"DIGITRON"
                                    ? QStringLiteral("F")
                                    : QStringLiteral("G");

    Monitor monitor(m, linha.isSet(aceitacao), linha.isSet(bruta), linha.value(leituras).toInt());
    const QString inicio = marca(m.p.CaracterInicio);
    QString fim = marca(m.p.CaracterFim);

    // Recorded readings: read to the end.
    const bool temDispositivo = linha.isSet(porta) || linha.isSet(dispositivo) || linha.isSet(tcp);
    // A file wins over a device option. With neither a device nor a station, standard input is
    // read; a station alone goes on to its live scale.
    if (linha.isSet(arquivo) || (!temDispositivo && !linha.isSet(estacao))) {
        const QString nome = linha.isSet(arquivo) ? linha.value(arquivo) : QStringLiteral("-");
        QFile entrada;
        const bool aberto = nome == u"-" ? entrada.open(stdin, QIODevice::ReadOnly)
                                         : (entrada.setFileName(nome), entrada.open(QIODevice::ReadOnly));
        if (!aberto) falhar(QStringLiteral("não foi possível ler %1").arg(nome));
        EnquadradorPacotes enquadrador;
        // With no marks at all each line is a reading. When either mark is set, both go in as
        // configured and line breaks have no special role.
        enquadrador.configurar(inicio, inicio.isEmpty() && fim.isEmpty() ? QStringLiteral("\n") : fim);
        for (;;) {
            const QByteArray dados = entrada.read(4096);
            // Latin-1 maps each byte to exactly one character, so the positions in the parameters
            // match the bytes received.
            QStringList pacotes = enquadrador.receber(QString::fromLatin1(dados));
            // With only a start mark, a reading ends when the next one starts. At the end of the
            // input one more mark is fed in, so the last reading is not lost.
            if (dados.isEmpty() && !inicio.isEmpty() && fim.isEmpty()) pacotes += enquadrador.receber(inicio);
            for (const QString& p : pacotes)
                if (!monitor.ler(p)) return 0;
            // Tested after the packets were printed, so what the added mark released still comes
            // out.
            if (dados.isEmpty()) return 0;
        }
    }

    // A live scale.
    QIODevice* fonte = nullptr;
    // Network when asked for, or when no serial option is given and the parameters say I; a typed
    // serial port therefore overrides a station's network scale.
    if (linha.isSet(tcp) || (!linha.isSet(porta) && !linha.isSet(dispositivo) && m.p.balancaComunicacao == u"I")) {
        QString endereco = linha.value(tcp);
        if (endereco.isEmpty()) endereco = m.p.balancaIP + QLatin1Char(':') + QString::number(m.p.balancaIpPorta);
        // Splits at the last colon, so a host that contains colons stays whole: host:4001 gives
        // dois = 4 and port 4001. No colon gives -1 and an empty host gives 0, both refused below,
        // as is a port that is not a number, which reads as 0.
        const qsizetype dois = endereco.lastIndexOf(QLatin1Char(':'));
        const uint numero = endereco.mid(dois + 1).toUInt();
        if (dois <= 0 || numero == 0 || numero > 65535)
            falhar(QStringLiteral("endereço inválido: %1").arg(endereco), 2);
        // Owned by app, which outlives this function, so the device still exists when the objects
        // using it below are destroyed.
        auto* socket = new QTcpSocket(&app);
        socket->connectToHost(endereco.left(dois), quint16(numero));
        if (!socket->waitForConnected(5000)) falhar(QStringLiteral("%1: %2").arg(endereco, socket->errorString()));
        // Connected only after the link is up; from then on a lost connection ends the run instead
        // of leaving it waiting.
        QObject::connect(socket, &QTcpSocket::disconnected, &app, &QCoreApplication::quit);
        fonte = socket;
    } else {
        QSerialPort* serial = nullptr;
        if (linha.isSet(dispositivo)) {
            // Checked before any line settings are applied, so a path to something else is refused
            // as a wrong value.
            if (!ehDispositivoSerial(linha.value(dispositivo)))
                falhar(QStringLiteral("%1 não é uma porta serial").arg(linha.value(dispositivo)), 2);
            serial = new QSerialPort(&app);
            serial->setPortName(linha.value(dispositivo));
        } else {
            auto* nomeada = new PortaSerial(&app);
            nomeada->setPorta(linha.isSet(porta) ? linha.value(porta).toUpper() : m.p.PortaComunicacao);
            serial = nomeada;
        }
        // Set before open, since QSerialPort keeps the settings and applies them when the port
        // opens.
        aplicarLinha(*serial, linhaBalanca(m.p), velocidadesBalanca());
        // Opened for writing too, because a request scale needs the command character sent to it.
        if (!serial->open(QIODevice::ReadWrite)) falhar(serial->errorString());
        fonte = serial;
    }
    PacoteDados pacotes;
    // The marks are set before the device is attached, so that the first bytes are already framed
    // by them.
    pacotes.setStartString(inicio);
    pacotes.setStopString(fim);
    pacotes.setDispositivo(fonte);
    QObject::connect(&pacotes, &PacoteDados::pacote, &app, [&](const QString& p) {
        if (!monitor.ler(p)) app.quit();
    });
    // Declared outside the condition: a timer inside the block would be destroyed before the event
    // loop starts.
    QTimer pedidos;
    if (linha.isSet(pedir)) {
        QObject::connect(&pedidos, &QTimer::timeout, &app,
                         [&] { fonte->write(QByteArray(1, char(m.p.ComandoLeituraPrix))); });
        // At least 50 ms between requests: 10 becomes 50, 500 stays, and text that is not a number
        // reads as 0 and also gives 50. The first request goes out after one interval.
        pedidos.start(std::max(50, linha.value(pedir).toInt()));
    }
    return app.exec();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // By the time the catch runs, the objects of monitorar are gone; app is still alive because it
    // was created outside the try.
    try {
        return monitorar(app);
    } catch (const Falha& f) {
        escrever(stderr, QStringLiteral("scale-monitor: ") + f.texto);
        return f.codigo;
    }
}
