/*
 * Checks the serial and network device layer: which names count as ports, how a line is applied,
 * how scales and readers are opened, how a scale is searched for and where working files are kept.
 * PastaDePortas links port names to PseudoTerminal devices, so terminals can be opened without
 * hardware, and Avisos collects the warnings raised. Network connections and the port search
 * report from the event loop, so the helpers start the work, check that it returned without
 * running events, and then wait.
 */
#include "devices/portas.h"
#include "devices/avisos.h"
#include "devices/deteccaoporta.h"
#include "devices/pacotedados.h"
#include "devices/portaserial.h"
#include "devices/rotinas.h"
#include "dispositivos.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

using testsupport::esperarAte;
using testsupport::PastaDePortas;
using testsupport::PseudoTerminal;

// Collects the warnings instead of showing them.
struct Avisos {
    QList<std::pair<devices::TipoAviso, QString>> lista;
    Avisos() {
        devices::setAvisador([this](devices::TipoAviso t, const QString& s) { lista.append({t, s}); });
    }
    // The installed callback points to this object, so it must be removed here, or a later warning
    // would write to a destroyed list. For the same reason an Avisos must not be copied or moved
    // while installed.
    ~Avisos() { devices::setAvisador({}); }
    QStringList textos() const {
        QStringList t;
        for (const auto& a : lista) t << a.second;
        return t;
    }
};

// Describes a scale on the given port and leaves the reader's own port and line at their defaults,
// so a reader test must set those itself. Its 19200 baud, 7 data bits, 2 stop bits and even parity
// are the values checked after opening.
TParametrizacaoPeriferico balancaSerial(const QString& porta) {
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacao = porta;
    p.BitsSegundos = 19200;
    p.BitsDados = 7;
    p.BitsParada = 2;
    p.Paridade = ppPar;
    p.ControleFluxo = cfNenhum;
    return p;
}

TEST(Portas, SoLinhasSeriaisSaoPortas) {
    PastaDePortas pastas;
    PseudoTerminal pty;
    QTemporaryFile comum;
    ASSERT_TRUE(comum.open());
    // Only the first of the four links leads to a terminal: COM8 is a character device of another
    // kind, COM9 a plain file and COM10 a dangling link.
    pastas.ligar(QStringLiteral("COM7"), pty.caminho());
    pastas.ligar(QStringLiteral("COM8"), QStringLiteral("/dev/null"));
    pastas.ligar(QStringLiteral("COM9"), comum.fileName());
    pastas.ligar(QStringLiteral("COM10"), QStringLiteral("/dev/nao-existe"));
    // The device itself, not the link: the path checked is the path opened.
    EXPECT_EQ(caminhoPortaSerial(QStringLiteral("COM7")), pty.caminho());
    for (const char* nome : {"COM8", "COM9", "COM10", "COM1", "../COM7", "COM7/", "", "LPT1"})
        EXPECT_FALSE(caminhoPortaSerial(QLatin1String(nome))) << nome;
    EXPECT_TRUE(ehDispositivoSerial(pty.caminho()));
    for (const char* caminho : {"/dev/null", "/dev/zero", "/dev", "/etc/passwd"})
        EXPECT_FALSE(ehDispositivoSerial(QLatin1String(caminho))) << caminho;
}

TEST(Portas, LinhaDaBalancaEDoLeitor) {
    QSerialPort porta;
    porta.setBaudRate(9600);
    // The line holds baud, data bits, stop bits, parity and flow control, in that order. The last
    // argument gives the speeds the device takes: 56000 is among the scale's but not among the
    // reader's.
    aplicarLinha(porta, {56000, 5, 1.5, ppMarca, cfHardware}, velocidadesBalanca());
    EXPECT_EQ(porta.baudRate(), 56000);
    EXPECT_EQ(porta.dataBits(), QSerialPort::Data5);
    EXPECT_EQ(porta.stopBits(), QSerialPort::OneAndHalfStop);
    EXPECT_EQ(porta.parity(), QSerialPort::MarkParity);
    EXPECT_EQ(porta.flowControl(), QSerialPort::HardwareControl);
    // The reader does not take 56000 baud, nor 4 data bits: the port keeps what it had.
    aplicarLinha(porta, {56000, 4, 1, ppEspaco, cfSoftware}, velocidadesLeitor());
    EXPECT_EQ(porta.baudRate(), 56000);
    EXPECT_EQ(porta.dataBits(), QSerialPort::Data5);
    // A refused speed or data size does not stop the rest of the line from being applied.
    EXPECT_EQ(porta.parity(), QSerialPort::SpaceParity);
    EXPECT_EQ(porta.flowControl(), QSerialPort::SoftwareControl);
    // Only 1 and 1.5 are matched exactly; other values, even 0 or 1.4, end up as two stop bits.
    for (const auto& [bits, esperado] :
         std::vector<std::pair<double, QSerialPort::StopBits>>{{1, QSerialPort::OneStop},
                                                               {1.5, QSerialPort::OneAndHalfStop},
                                                               {2, QSerialPort::TwoStop},
                                                               {0, QSerialPort::TwoStop},
                                                               {1.4, QSerialPort::TwoStop}})
        EXPECT_EQ(bitsParadaDe(bits), esperado) << bits;
}

TEST(Portas, AbreBalancaSerialELembraALinhaNoPortIni) {
    PastaDePortas pastas;
    PseudoTerminal pty;
    pastas.ligar(QStringLiteral("COM7"), pty.caminho());
    Avisos avisos;
    PortaSerial porta;
    // The scale port bears the same object name as the reader opened further down, and that reader
    // comes up with the line kept here: 19200 baud, 7 data bits, 2 stop bits and even parity.
    porta.setObjectName(QStringLiteral("ComPortLeitor"));
    ASSERT_TRUE(AbrePortaBalanca(&porta, balancaSerial(QStringLiteral("COM7"))));
    EXPECT_TRUE(porta.isOpen());
    QSerialPort dispositivo;  // what was opened is the device the link led to, not the link
    // QSerialPort drops the /dev/ prefix from the name it reports, so the expected path goes
    // through a QSerialPort too before the two are compared.
    dispositivo.setPortName(pty.caminho());
    EXPECT_EQ(porta.portName(), dispositivo.portName());
    EXPECT_EQ(porta.baudRate(), 19200);
    EXPECT_EQ(porta.parity(), QSerialPort::EvenParity);
    // Busy: another program (here another port object) holds it.
    EXPECT_FALSE(PortaSerialExiste(QStringLiteral("COM7")));
    FechaPorta(&porta);
    EXPECT_FALSE(porta.isOpen());
    EXPECT_TRUE(PortaSerialExiste(QStringLiteral("COM7")));
    EXPECT_TRUE(QFile::exists(pastas.pastaTrabalho() + "PORT.INI"));

    // Without parameters the reader takes its line and its port from what was kept.
    PortaSerial leitor;
    leitor.setObjectName(QStringLiteral("ComPortLeitor"));
    PacoteDados pacote;
    TParametrizacaoPeriferico semParametros;
    ASSERT_TRUE(AbrePortaLeitor(&leitor, &pacote, semParametros));
    EXPECT_EQ(leitor.porta(), "COM7");
    EXPECT_EQ(leitor.baudRate(), 19200);
    EXPECT_EQ(leitor.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(leitor.stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(leitor.parity(), QSerialPort::EvenParity);
    EXPECT_TRUE(avisos.lista.isEmpty());
}

TEST(Portas, PortaAusenteOuDispositivoDesconhecidoAvisam) {
    PastaDePortas pastas;
    Avisos avisos;
    PortaSerial porta;
    EXPECT_FALSE(AbrePortaBalanca(&porta, balancaSerial(QStringLiteral("COM4"))));
    EXPECT_FALSE(porta.isOpen());
    // A plain QObject is neither a serial port nor a socket. COM4 is missing here as well, yet
    // only the unknown device warning is raised.
    QObject outro;
    EXPECT_FALSE(AbrePortaBalanca(&outro, balancaSerial(QStringLiteral("COM4"))));
    PacoteDados pacote;
    TParametrizacaoPeriferico leitor = balancaSerial(QString());
    leitor.PortaComunicacaoLeitor = QStringLiteral("COM5");
    EXPECT_FALSE(AbrePortaLeitor(&porta, &pacote, leitor));
    EXPECT_EQ(avisos.textos(),
              (QStringList{"Porta de Comunicação parametrizada \"COM4\" não existe ou está indisponível.",
                           "Dispositivo desconhecido.\nEntre em contato com o suporte técnico!",
                           "Porta de Comunicação parametrizada \"COM5\" não existe ou está indisponível."}));
}

TEST(Portas, LeitorEntregaCodigosEnquadrados) {
    PastaDePortas pastas;
    PseudoTerminal pty;
    pastas.ligar(QStringLiteral("COM8"), pty.caminho());
    TParametrizacaoPeriferico p = balancaSerial(QString());
    p.PortaComunicacaoLeitor = QStringLiteral("COM8");
    p.BitsSegundosLeitor = 9600;
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    p.StringFimLeitor = QStringLiteral("\r\n");
    PortaSerial porta;
    PacoteDados pacote;
    QStringList codigos;
    QObject::connect(&pacote, &PacoteDados::pacote, [&](const QString& c) { codigos << c; });
    ASSERT_TRUE(AbrePortaLeitor(&porta, &pacote, p));
    // The first code is spread over two writes, and the second write also holds a whole code, so
    // partial input must be kept and joined input split. Each packet keeps its terminator, and
    // 0012 keeps its leading zeros.
    pty.escrever("78912345");
    pty.escrever("6\r\n0012\r\n");
    ASSERT_TRUE(esperarAte([&] { return codigos.size() == 2; }));
    EXPECT_EQ(codigos, (QStringList{"789123456\r\n", "0012\r\n"}));
}

// Runs `trabalho` and tells whether the event loop ran inside it (a nested loop or processEvents would run a
// timer posted before it).
bool rodouEventos(const std::function<void()>& trabalho) {
    QObject vivo;
    bool rodou = false;
    // A zero timer fires on the first pass of an event loop, so the flag stays false only if the
    // work ran none. Using vivo as the context cancels the timer when this function returns, so it
    // cannot write to a dead flag.
    QTimer::singleShot(0, &vivo, [&] { rodou = true; });
    trabalho();
    return rodou;
}

struct Conclusao {
    bool conectada = false;
    QString aviso;
};

// Waits for the end of a network scale's connection, which never comes from inside the call.
std::optional<Conclusao> aguardar(QTcpSocket& socket) {
    std::optional<Conclusao> fim;
    // Both checks come before the wait: no events ran inside the call, and the callback has not
    // been called yet. If the wait ends without a result, the empty optional goes back and the
    // caller must assert on it before reading.
    EXPECT_FALSE(rodouEventos([&] {
        AguardaConexaoBalanca(&socket, [&](bool conectada, const QString& aviso) {
            fim = Conclusao{conectada, aviso};
        });
    }));
    EXPECT_FALSE(fim);
    esperarAte([&] { return fim.has_value(); });
    return fim;
}

TEST(Portas, BalancaDeRedeSabeSeConectouSemPrenderAInterface) {
    Avisos avisos;
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = QStringLiteral("I");
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.balancaIpPorta = servidor.serverPort();
    QTcpSocket socket;
    // For a socket, false only says that the connection is not up yet; the outcome comes later
    // through AguardaConexaoBalanca.
    EXPECT_FALSE(AbrePortaBalanca(&socket, p));
    std::optional<Conclusao> fim = aguardar(socket);
    ASSERT_TRUE(fim);
    EXPECT_TRUE(fim->conectada);
    EXPECT_EQ(fim->aviso, QString());

    // Opened again while connected: the old connection goes, and the new one follows after a pause that
    // nobody waits for.
    EXPECT_FALSE(rodouEventos([&] { EXPECT_FALSE(AbrePortaBalanca(&socket, p)); }));
    // Checked before events run again: the old connection is already gone when the call returns,
    // so it cannot be taken for the new one.
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    fim = aguardar(socket);
    ASSERT_TRUE(fim);
    EXPECT_TRUE(fim->conectada);

    // Read before close(), after which the server reports port 0 and the expected warning could
    // not be built.
    const quint16 fechada = servidor.serverPort();
    servidor.close();
    FechaPorta(&socket);
    EXPECT_FALSE(AbrePortaBalanca(&socket, p));
    fim = aguardar(socket);
    ASSERT_TRUE(fim);
    EXPECT_FALSE(fim->conectada);
    EXPECT_EQ(fim->aviso,
              QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está indisponível.")
                  .arg(fechada));
    EXPECT_TRUE(avisos.lista.isEmpty());  // the warning is the caller's to show
}

// Sets up the port search with a database row and three terminals. COM3, COM7 and COM9 exist,
// while COM2, the port in both the row and p, has no link. The tests write nothing to silenciosa,
// so COM3 opens but stays silent; they make a scale answer by writing to balanca or outra before
// the search starts.
class Deteccao : public ::testing::Test {
protected:
    testsupport::ModuleDatabase banco;
    PastaDePortas pastas;
    PseudoTerminal silenciosa, balanca, outra;
    Avisos avisos;
    TParametrizacaoPeriferico p = balancaSerial(QStringLiteral("COM2"));

    struct Resultado {
        bool encontrada = false;
        QString porta;
        QString aviso;
    };

    void SetUp() override {
        banco.admin(QStringLiteral(
            "INSERT INTO vemra_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) VALUES (50, 1, "
            "'D1');"
            "INSERT INTO vemra_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, porta,"
            " detectar_porta_serial) VALUES (51, 50, 'COM2', 1)"));
        // Both fields are needed: the flag allows the search, and the id names the row that
        // receives the port found.
        p.detectar_porta_serial = 1;
        p.id_parametro_balanca_item = 51;
        pastas.ligar(QStringLiteral("COM3"), silenciosa.caminho());
        pastas.ligar(QStringLiteral("COM7"), balanca.caminho());
        pastas.ligar(QStringLiteral("COM9"), outra.caminho());
    }
    QString portaGravada() {
        return banco
            .adminValue(QStringLiteral(
                "SELECT porta FROM vemra_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 51"))
            .toString();
    }
    // Starts the search and waits for its result; the search itself never waits.
    Resultado detectar(PortaSerial& porta, db::Database* database = nullptr) {
        Resultado r;
        bool terminou = false;
        EXPECT_FALSE(rodouEventos([&] {
            DeteccaoPortaSerial* d = DetectaPortaSerialBalanca(p, &porta, database);
            EXPECT_NE(d, nullptr);
            if (!d) return;
            // Connecting after the search has started is in time, because the result is reported
            // only once the event loop runs.
            QObject::connect(d, &DeteccaoPortaSerial::concluida,
                             [&](bool encontrada, const QString& nome, const QString& aviso) {
                                 r = {encontrada, nome, aviso};
                                 terminou = true;
                             });
        }));
        EXPECT_TRUE(esperarAte([&] { return terminou; }, 10000));
        return r;
    }
};

TEST_F(Deteccao, ProcuraDeCOM1EmDianteEGravaAPortaEncontrada) {
    // The literal is split after \x02 because a hex escape takes in all the hex digits that
    // follow; joined, E0012345 would become part of it.
    balanca.escrever(
        "\x02"
        "E0012345\r");
    outra.escrever(
        "\x02"
        "E0099999\r");
    PortaSerial porta;
    // The search starts at COM2, which has no device, and goes up by number: COM3 is silent, COM7
    // answers, and COM9 is not chosen although it has data too.
    porta.setPorta(QStringLiteral("COM2"));
    const Resultado r = detectar(porta);
    EXPECT_TRUE(r.encontrada);
    EXPECT_EQ(r.porta, "COM7");
    EXPECT_EQ(r.aviso, QString());
    EXPECT_EQ(porta.porta(), "COM7");
    EXPECT_TRUE(porta.isOpen());
    EXPECT_EQ(portaGravada(), "COM7");
    EXPECT_TRUE(avisos.lista.isEmpty());
}

TEST_F(Deteccao, PortaAtualQueRespondeNaoTocaNoBanco) {
    balanca.escrever(
        "\x02"
        "E0012345\r");
    PortaSerial porta;
    porta.setPorta(QStringLiteral("COM7"));
    db::Database semConexao(QStringLiteral("Nenhuma"));  // any statement on it would fail
    const Resultado r = detectar(porta, &semConexao);
    EXPECT_TRUE(r.encontrada);
    EXPECT_EQ(porta.porta(), "COM7");
    // Nothing is written when the port already set answers, so the row keeps COM2 while COM7 is in
    // use.
    EXPECT_EQ(portaGravada(), "COM2");
}

TEST_F(Deteccao, NenhumaRespondeAvisaEVoltaParaAPrimeira) {
    PortaSerial porta;
    porta.setPorta(QStringLiteral("COM3"));
    const Resultado r = detectar(porta);
    EXPECT_FALSE(r.encontrada);
    EXPECT_EQ(r.aviso,
              "Atenção! Balança não localizada! Verifique se a Balança está ligada e "
              "conectada na Estação de Trabalho!!");
    // COM3 is both the port set at the start and the first one linked. It is left open although
    // the search failed.
    EXPECT_EQ(porta.porta(), "COM3");
    EXPECT_TRUE(porta.isOpen());
    EXPECT_EQ(portaGravada(), "COM2");
    EXPECT_TRUE(avisos.lista.isEmpty());  // the warning is the caller's to show
    // Not asked for: nothing is searched.
    p.detectar_porta_serial = 0;
    porta.close();
    // A null result means that no search was started, so callers must test the pointer before
    // connecting to its signal.
    EXPECT_EQ(DetectaPortaSerialBalanca(p, &porta), nullptr);
    EXPECT_FALSE(porta.isOpen());
}

TEST(PastaTemporaria, PastaDoUsuarioCriadaSoParaEle) {
    QTemporaryDir casa;
    // Qt takes the cache folder from XDG_CACHE_HOME, so the working folder is made inside the
    // temporary one and the user's real cache stays untouched.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(casa.path()));
    qunsetenv("VEMRA_PASTA_TRABALHO");
    const QString pasta = PastaTemporaria();
    EXPECT_EQ(pasta, casa.path() + "/CORVANTA/");
    EXPECT_EQ(QFile::permissions(pasta) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    GravaConfiguracaoIni(QStringLiteral("PORTIMPRESSORA.INI"), QStringLiteral("F_PesagemDesossaDetalhe"),
                         QStringLiteral("PORTIMPRESSORA"), QStringLiteral("COM2"));
    EXPECT_EQ(LeConfiguracaoIni(QStringLiteral("PORTIMPRESSORA.INI"), QStringLiteral("F_PesagemDesossaDetalhe"),
                                QStringLiteral("PORTIMPRESSORA"), QStringLiteral("PRN")),
              "COM2");
    EXPECT_EQ(
        LeConfiguracaoIni(QStringLiteral("OUTRO.INI"), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("PRN")),
        "PRN");
    EXPECT_EQ(LeConfiguracaoIni(QStringLiteral("../PORTIMPRESSORA.INI"), QStringLiteral("F_PesagemDesossaDetalhe"),
                                QStringLiteral("PORTIMPRESSORA"), QStringLiteral("PRN")),
              "PRN");
    // casa is deleted on return, so a variable left set would point later tests in this process at
    // a missing folder.
    qunsetenv("XDG_CACHE_HOME");
}

// The fallback working folder lives in the shared temporary folder, where anyone may have made it first.
TEST(PastaTemporaria, PastaPrivadaSoDoUsuarioEFechada) {
    QTemporaryDir tmp;
    const QString nova = tmp.path() + "/VEMRA-1";
    EXPECT_EQ(PastaPrivada(nova), nova + "/");
    EXPECT_EQ(QFile::permissions(nova) & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ExeGroup),
              QFile::Permissions());
    EXPECT_EQ(PastaPrivada(nova), nova + "/");  // already there and private: taken

    const QString aberta = tmp.path() + "/aberta";
    ASSERT_TRUE(QDir().mkdir(aberta));
    // The mode is set after creation because mkdir applies the umask, which could remove the open
    // bits this case needs.
    ASSERT_EQ(::chmod(QFile::encodeName(aberta).constData(), 0777), 0);
    EXPECT_EQ(PastaPrivada(aberta), QString());

    const QString ligacao = tmp.path() + "/ligacao";
    // The link leads to the very folder accepted above, so only the link itself can be the reason
    // for the refusal.
    ASSERT_TRUE(QFile::link(nova, ligacao));
    EXPECT_EQ(PastaPrivada(ligacao), QString());

    if (::geteuid() == 0) {  // only the superuser can hand a folder to another user
        const QString alheia = tmp.path() + "/alheia";
        ASSERT_TRUE(QDir().mkdir(alheia));
        // Mode 0700 leaves the owner as the only thing wrong with this folder, so the refusal must
        // come from the ownership check.
        ASSERT_EQ(::chmod(QFile::encodeName(alheia).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(alheia).constData(), 65534, 65534), 0);
        EXPECT_EQ(PastaPrivada(alheia), QString());
    }
}

}  // namespace
