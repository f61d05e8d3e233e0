/*
 * Runs the device simulator and scale-monitor as child processes and checks them from outside. The
 * simulator is driven by a script file or by commands on its standard input, and its bytes go
 * through PacoteDados for framing and, in Receptor, on to LeituraBalanca for decoding and
 * acceptance. For scale-monitor, recorded bytes go in and the printed lines are compared. The
 * programs run on their own, so most steps wait for a condition with a time limit.
 */
#include "devices/leiturabalanca.h"
#include "devices/pacotedados.h"
#include "devices/portaserial.h"
#include "dispositivos.h"
#include "testdb.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <cerrno>

namespace {

using testsupport::esperarAte;
using testsupport::PastaDePortas;

QString programa(const char* nome) {
    // VEMRA_BINARY_DIR has to point to the build directory; when unset, the path starts at /tools
    // and the program does not start.
    return qEnvironmentVariable("VEMRA_BINARY_DIR") + QStringLiteral("/tools/") + QLatin1String(nome);
}

QString roteiro(const QByteArray& texto) {
    // The file is removed when its object is destroyed, so the application owns it and it outlives
    // this call; the simulator opens it by name later. The flush puts the text on disk before
    // that.
    auto* arquivo = new QTemporaryFile(QCoreApplication::instance());
    arquivo->open();
    arquivo->write(texto);
    arquivo->flush();
    return arquivo->fileName();
}

// The simulator, started and waited for: it answers where its devices are.
class Simulador {
public:
    explicit Simulador(const QStringList& argumentos) {
        processo.setProgram(programa("simulador-dispositivos"));
        processo.setArguments(argumentos);
        processo.start();
    }
    ~Simulador() {
        // A polite termination lets the simulator take its port links away. One still running
        // after five seconds is killed by QProcess itself.
        processo.terminate();
        processo.waitForFinished(5000);
    }
    // The stdout line starting with `prefixo`, waiting for it.
    QString linha(const QString& prefixo) {
        // Output piles up in saida and is searched again from the start, so a line that came
        // during an earlier call is still found; of several matches the last wins. The wait also
        // ends when the program stops, and an empty answer means the line did not come.
        QString achada;
        esperarAte([&] {
            saida += QString::fromUtf8(processo.readAllStandardOutput());
            for (const QString& l : saida.split(QLatin1Char('\n')))
                if (l.startsWith(prefixo)) achada = l;
            return !achada.isEmpty() || processo.state() == QProcess::NotRunning;
        });
        return achada;
    }
    QProcess processo;
    QString saida;
};

// Readings of a device, framed and decoded as the station does.
struct Receptor {
    PacoteDados pacote;
    LeituraBalanca leitura;
    QList<LeituraBalanca::Resultado> resultados;
    QStringList pacotes;
    Receptor(const QString& inicio, const QString& fim) {
        pacote.setStartString(inicio);
        pacote.setStopString(fim);
        // No operator opens the weighing here, so it is opened and armed by hand; otherwise
        // readings would be shown but not accepted.
        leitura.estado.Pesando = true;
        RegraAceitacao::rearmar(leitura.estado);
        QObject::connect(&pacote, &PacoteDados::pacote, [this](const QString& p) {
            pacotes << p;
            resultados << leitura.ler(p, false, {});
        });
    }
    // Exact comparison works for 12.5, which binary floating point holds exactly; a weight such as
    // 12.34 would need a tolerance.
    bool aceitou(double peso) const {
        for (const auto& r : resultados)
            if (r.aceitar && r.bruto == peso) return true;
        return false;
    }
    bool houveMovimento() const {
        for (const auto& r : resultados)
            if (r.mostrar && r.cor == CorPeso::Amarelo) return true;
        return false;
    }
};

TEST(Simulador, BalancaAssentaEstabilizaEOLeitorLeCodigos) {
    PastaDePortas pastas;
    // The scale stays empty for 100 ms, settles on 12.5 over 300 ms and then holds it for 10 s.
    // The settling gives the yellow readings, and the long hold serves the pair of equal readings
    // on the serial port and again over TCP.
    const QString script =
        roteiro("formato toledo\nintervalo 20\nvazio 100ms\nassentar 12.5 300ms\nestavel 12.5 10s\n");
    Simulador sim({"--pty", pastas.caminho("COM7"), "--tcp", "0", "--leitor", pastas.caminho("COM8"), "--roteiro",
                   script, "--semente", "7"});
    const QString tcp = sim.linha(QStringLiteral("tcp: "));
    ASSERT_FALSE(tcp.isEmpty()) << sim.processo.readAllStandardError().toStdString();

    Receptor serial(QStringLiteral("\x02"), QStringLiteral("\r"));
    serial.leitura.TipoRotinaBalanca = QStringLiteral("F");
    serial.leitura.layoutFixo.balanca = QStringLiteral("TOLEDO");
    serial.leitura.layoutFixo.Inicio_String = 2;
    serial.leitura.layoutFixo.Fim_String = 13;
    serial.leitura.layoutFixo.Caracter_Estab = QStringLiteral("S");
    serial.leitura.layoutFixo.numero_decimais = 3;
    PortaSerial porta;
    porta.setPorta(QStringLiteral("COM7"));
    ASSERT_TRUE(porta.open());
    serial.pacote.setDispositivo(&porta);
    ASSERT_TRUE(esperarAte([&] { return serial.aceitou(12.5); }, 5000));
    EXPECT_TRUE(serial.houveMovimento());
    // One start marker, the three characters 1S and a blank, twelve digits and the end marker make
    // 17.
    for (const QString& p : serial.pacotes) EXPECT_EQ(p.size(), 17) << p.toStdString();

    // The same scale over TCP.
    QTcpSocket socket;
    // Port 0 lets the system choose, so the real number is taken from the end of the line the
    // simulator printed.
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(tcp.section(QLatin1Char(':'), -1).toUInt()));
    ASSERT_TRUE(socket.waitForConnected(3000));
    Receptor rede(QStringLiteral("\x02"), QStringLiteral("\r"));
    rede.leitura.TipoRotinaBalanca = QStringLiteral("F");
    rede.leitura.layoutFixo = serial.leitura.layoutFixo;
    rede.pacote.setDispositivo(&socket);
    ASSERT_TRUE(esperarAte([&] { return rede.aceitou(12.5); }, 5000));

    // The reader, commanded through standard input.
    PortaSerial portaLeitor;
    portaLeitor.setPorta(QStringLiteral("COM8"));
    ASSERT_TRUE(portaLeitor.open());
    PacoteDados leitor;
    // The reader's codes have no start marker: each ends with CR, which stays in the delivered
    // packet.
    leitor.setStopString(QStringLiteral("\r"));
    leitor.setDispositivo(&portaLeitor);
    QStringList codigos;
    QObject::connect(&leitor, &PacoteDados::pacote, [&](const QString& c) { codigos << c; });
    sim.processo.write("codigo 7891000123\n");
    ASSERT_TRUE(esperarAte([&] { return !codigos.isEmpty(); }));
    EXPECT_EQ(codigos, QStringList{QStringLiteral("7891000123\r")});

    sim.processo.terminate();
    ASSERT_TRUE(sim.processo.waitForFinished(5000));
    EXPECT_FALSE(QFileInfo(pastas.caminho("COM7")).isSymLink());
}

TEST(Simulador, PedidoERespostaSoRespondeAoPedido) {
    PastaDePortas pastas;
    Simulador sim({"--pty", pastas.caminho("COM7"), "--resposta", "5", "--formato", "generico"});
    ASSERT_FALSE(sim.linha(QStringLiteral("balança: ")).isEmpty());
    sim.processo.write("estavel 3.25\n");
    PortaSerial porta;
    porta.setPorta(QStringLiteral("COM7"));
    ASSERT_TRUE(porta.open());
    PacoteDados pacote;
    pacote.setStartString(QStringLiteral("\x02"));
    pacote.setStopString(QStringLiteral("\r"));
    pacote.setDispositivo(&porta);
    QStringList pacotes;
    QObject::connect(&pacote, &PacoteDados::pacote, [&](const QString& p) { pacotes << p; });
    // Nothing may arrive in this pause, as the byte 5 has not been sent yet. It also gives the
    // command written above time to take effect, so that the answer is 3.25, sent as 0003250.
    QTest::qWait(300);
    EXPECT_TRUE(pacotes.isEmpty());
    porta.write("\x05");
    ASSERT_TRUE(esperarAte([&] { return !pacotes.isEmpty(); }));
    EXPECT_EQ(pacotes, QStringList{QStringLiteral("\x02"
                                                  "E0003250\r")});
}

// A hand-written command holds the scale while a script plays, until "repetir" hands it back.
TEST(Simulador, ComandoDadoAMaoSuspendeORoteiroAteRepetir) {
    const QString script = roteiro("formato generico\nintervalo 20\nestavel 1.0 150ms\nestavel 2.0 150ms\nrepetir\n");
    Simulador sim({"--tcp", "0", "--roteiro", script});
    const QString tcp = sim.linha(QStringLiteral("tcp: "));
    ASSERT_FALSE(tcp.isEmpty()) << sim.processo.readAllStandardError().toStdString();
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(tcp.section(QLatin1Char(':'), -1).toUInt()));
    ASSERT_TRUE(socket.waitForConnected(3000));
    PacoteDados pacote;
    pacote.setStartString(QStringLiteral("\x02"));
    pacote.setStopString(QStringLiteral("\r"));
    pacote.setDispositivo(&socket);
    QStringList pacotes;
    QObject::connect(&pacote, &PacoteDados::pacote, [&](const QString& p) { pacotes << p; });
    const QString um = QStringLiteral(
                      "\x02"
                      "E0001000\r"),
                  dois = QStringLiteral(
                      "\x02"
                      "E0002000\r"),
                  mao = QStringLiteral(
                      "\x02"
                      "E0015200\r");
    ASSERT_TRUE(esperarAte([&] { return pacotes.contains(um) && pacotes.contains(dois); }, 5000));

    sim.processo.write("estavel 15.2\n");
    ASSERT_TRUE(esperarAte([&] { return pacotes.contains(mao); }, 5000));
    // Packets from before the manual command are dropped, so everything left has to be 15.2. The
    // later search for 1.0 then finds only a packet sent after the script resumed.
    pacotes.erase(pacotes.begin(), pacotes.begin() + pacotes.indexOf(mao));
    // One round of the script takes 300 ms, so a script still playing would show its weights more
    // than twice over.
    QTest::qWait(700);  // several steps of the script
    EXPECT_EQ(pacotes.count(mao), pacotes.size()) << pacotes.join(u' ').toStdString();

    sim.processo.write("repetir\n");
    ASSERT_TRUE(esperarAte([&] { return pacotes.contains(um); }, 5000));
}

// A TCP client that never reads is let go before the simulator's buffers grow without end.
TEST(Simulador, ClienteTcpQueNaoLeEDesconectado) {
    Simulador sim({"--tcp", "0", "--intervalo", "1000"});
    const QString tcp = sim.linha(QStringLiteral("tcp: "));
    ASSERT_FALSE(tcp.isEmpty()) << sim.processo.readAllStandardError().toStdString();
    const int cliente = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(cliente, 0);
    // Set before connecting, so that the connection starts with a small receive window and unread
    // data soon backs up into the simulator.
    const int pequeno = 4096;
    ::setsockopt(cliente, SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(quint16(tcp.section(QLatin1Char(':'), -1).toUInt()));
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(cliente, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    // Raw text sent once per command, far more than a client may leave unread and the kernel's buffers take.
    const QByteArray linha = "bruto " + QByteArray(3000, 'x') + "\n";
    // Each command is 3007 bytes, about 9 MB in all. QProcess only queues them here; they go out
    // while the waits below run the event loop.
    for (int i = 0; i < 3000; ++i) sim.processo.write(linha);
    QString aviso;
    esperarAte([&] { return !(aviso = sim.linha(QStringLiteral("tcp: cliente"))).isEmpty(); }, 20000);
    EXPECT_TRUE(aviso.endsWith(QStringLiteral("não lê; desconectado"))) << sim.saida.toStdString();
    // Drained, the client finds the connection closed.
    fcntl(cliente, F_SETFL, fcntl(cliente, F_GETFL) | O_NONBLOCK);
    bool fechada = false;
    esperarAte([&] {
        char buffer[65536];
        const ssize_t n = ::recv(cliente, buffer, sizeof buffer, 0);
        // Bytes still in the kernel come first, so it takes several reads to reach the end. Zero
        // is an orderly close and an error such as a reset counts too; EAGAIN only means that
        // nothing is there yet.
        fechada = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        return fechada;
    });
    EXPECT_TRUE(fechada);
    ::close(cliente);
    EXPECT_EQ(sim.processo.state(), QProcess::Running);
}

// scale-monitor over recorded readings: its output, line by line.
QStringList monitor(const QStringList& argumentos, const QByteArray& entrada,
                    const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    // Closing the write channel gives the program its end of input. Runs of blanks are reduced to
    // one, so column widths do not matter, and a non-zero exit adds a line with the code and the
    // error text. A program that takes over ten seconds yields the single line demorou.
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(programa("scale-monitor"), argumentos);
    p.write(entrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) return {QStringLiteral("demorou")};
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        linhas << l.simplified();
    if (p.exitCode() != 0)
        linhas << QStringLiteral("saída %1: %2").arg(p.exitCode()).arg(QString::fromUtf8(p.readAllStandardError()));
    return linhas;
}

TEST(ScaleMonitor, DecodificaComOsCamposDaEstacao) {
    const QStringList generico{
        "--CaracterInicio=2",     "--CaracterFim=13",  "--PosicoesInicioEstab=2", "--CaracterEstab=E",
        "--PosicoesInicioPeso=3", "--TamanhoString=7", "--NumeroDecimais=3",      "--aceitacao"};
    // The generic rule accepts 12.345 on its first stable reading. The garbled packet is printed
    // as rejected beside 12.340, the last weight decoded, and a stable zero is not accepted.
    EXPECT_EQ(monitor(generico,
                      "lixo\x02"
                      "E0012345\r\x02M0012340\r\x02"
                      "E001x345\r\x02"
                      "E0000000\r"),
              (QStringList{"12.345 estavel ACEITA", "12.340 instavel", "12.340 rejeitada", "0.000 estavel"}));
    // The built-in model needs the same stable weight twice, so ACEITA comes on the second line.
    // With --bruta the packet follows, its control characters written as \x02 and \x0d.
    EXPECT_EQ(monitor({"--Balanca=TOLEDO", "--CaracterInicio=2", "--CaracterFim=13", "--CaracterEstab=S",
                       "--NumeroDecimais=3", "--aceitacao", "--bruta"},
                      "\x02"
                      "1S 002000000000\r\x02"
                      "1S 002000000000\r\x02"
                      "1S 00a000000000\r"),
              (QStringList{"2.000 estavel \\x021S 002000000000\\x0d", "2.000 estavel ACEITA \\x021S 002000000000\\x0d",
                           "- rejeitada \\x021S 00a000000000\\x0d"}));
    // Without markers every line is a reading.
    EXPECT_EQ(monitor({"--PosicoesInicioPeso=1", "--TamanhoString=5", "--NumeroDecimais=2", "--PosicoesInicioEstab=6",
                       "--CaracterEstab=E", "--leituras=2"},
                      " 1234E\n-1234E\n 1234E\n"),
              (QStringList{"12.340 estavel", "12.340 rejeitada"}));
    // A value that is not a number ends the program with code 2 before it reads anything.
    EXPECT_EQ(monitor({"--NumeroDecimais=x"}, ""), (QStringList{"saída 2: scale-monitor: valor inválido para "
                                                                "NumeroDecimais: x\n"}));
}

TEST(ScaleMonitor, ParametrosDaEstacaoNoBanco) {
    testsupport::TestDatabase banco;
    banco.admin(QStringLiteral(
        "INSERT INTO vemra_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca,"
        " inicio_string, fim_string, caracter_estab, numero_decimais) VALUES (10, 1, 'BAL1', 'LIDER', 2, 3, 'E', 0);"
        "INSERT INTO vemra_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,"
        " comunicacao, porta) VALUES (20, 10, 3, 'S', 'COM7')"));
    // The connection comes from the PG* environment, the password from PGPASSWORD.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    const QHash<QString, QString> variaveis{
        {"host", "PGHOST"}, {"port", "PGPORT"}, {"dbname", "PGDATABASE"}, {"user", "PGUSER"}};
    // The connection text is made of key=value parts separated by blanks. Those with a PG*
    // counterpart are copied to the child's environment, and the value is everything after the
    // first equals sign.
    for (const QString& parte : banco.conninfo(QStringLiteral("OPERADOR")).split(QLatin1Char(' '))) {
        const QString chave = parte.section(QLatin1Char('='), 0, 0);
        if (variaveis.contains(chave)) ambiente.insert(variaveis[chave], parte.section(QLatin1Char('='), 1));
    }
    ambiente.insert(QStringLiteral("PGPASSWORD"), testsupport::passwordOf(QStringLiteral("OPERADOR")));
    // The station is given in lower case and still matches BAL1. Its markers are 2 and 3, and the
    // weight comes with a decimal comma: 12,345 is printed as 12.345 and 1,5 as 1.500.
    EXPECT_EQ(monitor({"--estacao", "bal1", "--arquivo", "-"}, "\x02  12,345E\x03\x02 1,5I\x03", ambiente),
              (QStringList{"12.345 estavel", "1.500 instavel"}));
    EXPECT_EQ(monitor({"--estacao", "OUTRA", "--arquivo", "-"}, "", ambiente),
              QStringList{"saída 1: scale-monitor: a estação OUTRA não tem parâmetros de balança\n"});
}

}  // namespace
