// The device simulator's network label printer, driven over real loopback sockets: jobs arrive as numbered
// files holding exactly the bytes sent, and a job over the limit is cut and reported.
#include "common/clock.h"
#include "dispositivos.h"
#include "labels/etiquetateste.h"
#include "labels/portaimpressao.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using testsupport::esperarAte;

// The simulator playing only the printer, with its jobs in a folder of the test.
class ImpressoraDoSimulador {
public:
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The address is
    // then known from what the simulator prints, and the constructor blocks until that line comes,
    // the process ends or ten seconds pass. When no line came, `endereco` is empty; the tests
    // check it before sending anything.
    ImpressoraDoSimulador(const QString& pasta, qint64 limite) {
        processo.setProgram(qEnvironmentVariable("VEMRA_BINARY_DIR") + QStringLiteral("/tools/simulador-dispositivos"));
        processo.setArguments({QStringLiteral("--impressora"), QStringLiteral("127.0.0.1:0"),
                               QStringLiteral("--impressora-pasta"), pasta, QStringLiteral("--impressora-limite"),
                               QString::number(limite)});
        processo.start();
        const QString inicio = linha(QStringLiteral("impressora: tcp://"));
        endereco = inicio.section(QLatin1Char(' '), 1, 1);
    }
    ~ImpressoraDoSimulador() {
        // A polite stop with up to five seconds to act on it; a process still running after that
        // is killed when the QProcess is destroyed.
        processo.terminate();
        processo.waitForFinished(5000);
    }
    // The first stdout line starting with `prefixo`, waiting for it.
    QString linha(const QString& prefixo) {
        // Output gathers in `saida` across calls, so a line that arrived during an earlier wait is
        // still found. The search starts from the beginning each time: the same prefix gives the
        // same first line again.
        QString achada;
        esperarAte(
            [&] {
                saida += QString::fromUtf8(processo.readAllStandardOutput());
                for (const QString& l : saida.split(QLatin1Char('\n')))
                    if (achada.isEmpty() && l.startsWith(prefixo)) achada = l;
                // The end of the process also ends the wait, so a simulator that fails to start
                // does not cost the full ten seconds.
                return !achada.isEmpty() || processo.state() == QProcess::NotRunning;
            },
            10000);
        return achada;
    }
    QProcess processo;
    QString saida;
    QString endereco;  // tcp://127.0.0.1:N
};

// The marker keeps a file that cannot be opened apart from an empty one, which is the right result
// for an empty job.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Sends a job over a plain socket, in pieces, and closes it.
void enviaEmPedacos(quint16 porta, const QByteArray& dados, qsizetype pedaco) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // A failed ASSERT leaves this function and not the test that called it; the caller goes on to
    // its own checks.
    ASSERT_GE(s, 0);
    sockaddr_in destino{};
    destino.sin_family = AF_INET;
    destino.sin_port = htons(porta);
    destino.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&destino), sizeof destino), 0);
    for (qsizetype i = 0; i < dados.size(); i += pedaco) {
        const size_t n = size_t(std::min(pedaco, dados.size() - i));
        // MSG_NOSIGNAL turns a connection closed by the other side into a failed send, where
        // SIGPIPE would end the whole test program.
        ASSERT_EQ(::send(s, dados.constData() + i, n, MSG_NOSIGNAL), ssize_t(n));
    }
    ::close(s);
}

TEST(SimulatedPrinter, KeepsEachJobAsANumberedFileWithTheExactBytes) {
    QTemporaryDir pasta;
    // A job of an earlier run is kept: numbering goes on after it.
    QFile antigo(pasta.filePath(QStringLiteral("0007.prn")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    // Closing writes the buffered bytes out before the simulator starts and looks at the folder.
    antigo.close();
    ImpressoraDoSimulador impressora(pasta.path(), 4096);
    ASSERT_TRUE(impressora.endereco.startsWith(QStringLiteral("tcp://127.0.0.1:")))
        << impressora.saida.toStdString() << impressora.processo.readAllStandardError().toStdString();

    QByteArray rotulo;
    // Each byte value once, zero included, then a lone \xE3 that is not valid UTF-8 and a CR LF: a
    // text conversion or a string cut at zero on the way would change the file.
    for (int i = 0; i < 256; ++i) rotulo.append(char(i));
    rotulo += "^XA^FDP\xE3o^FS^XZ\r\n";
    labels::EnviaParaPorta(impressora.endereco, rotulo);
    // The simulator's line for the job is waited for before the file is read, because a finished
    // send does not mean that the receiver has stored the bytes.
    EXPECT_FALSE(
        impressora.linha(QStringLiteral("impressora: ") + pasta.filePath(QStringLiteral("0008.prn"))).isEmpty())
        << impressora.saida.toStdString();
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("0008.prn"))), rotulo);

    // The next connection is the next job; an empty connection is an empty job.
    labels::EnviaParaPorta(impressora.endereco, "segundo\r\n");
    labels::EnviaParaPorta(impressora.endereco, QByteArray());
    // One wait covers both jobs: they are numbered in order, so the line for 0010 comes after the
    // work on 0009.
    EXPECT_FALSE(
        impressora.linha(QStringLiteral("impressora: ") + pasta.filePath(QStringLiteral("0010.prn"))).isEmpty());
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("0009.prn"))), QByteArray("segundo\r\n"));
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("0010.prn"))), QByteArray());
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("0007.prn"))), QByteArray("antigo"));
}

TEST(SimulatedPrinter, CutsAJobOverTheLimitAndSaysSo) {
    QTemporaryDir pasta;
    ImpressoraDoSimulador impressora(pasta.path(), 100);
    ASSERT_FALSE(impressora.endereco.isEmpty()) << impressora.processo.readAllStandardError().toStdString();
    const quint16 porta = quint16(impressora.endereco.section(QLatin1Char(':'), -1).toUInt());
    QByteArray grande;
    // Byte i is the letter i % 26, so a lost, repeated or swapped piece of 33 bytes shifts the
    // letters and shows in the comparison.
    for (int i = 0; i < 1000; ++i) grande.append(char('A' + i % 26));
    // With pieces of 33 bytes the limit falls inside the fourth, which holds bytes 99 to 131: one
    // byte of it is kept and the rest cut. All 1000 bytes are still taken in, as the total in the
    // message shows.
    enviaEmPedacos(porta, grande, 33);
    const QString aviso = impressora.linha(QStringLiteral("impressora: ") + pasta.filePath(QStringLiteral("0001.prn")));
    EXPECT_TRUE(aviso.endsWith(QStringLiteral("cortado: 100 de 1000 bytes gravados (limite 100)")))
        << impressora.saida.toStdString();
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("0001.prn"))), grande.left(100));

    // Exactly the limit is not a cut; the printer goes on taking jobs.
    enviaEmPedacos(porta, grande.left(100), 100);
    EXPECT_TRUE(impressora.linha(QStringLiteral("impressora: ") + pasta.filePath(QStringLiteral("0002.prn")))
                    .endsWith(QStringLiteral("(100 bytes)")))
        << impressora.saida.toStdString();
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("0002.prn"))), grande.left(100));
}

// The test print of the port dialogs, to the demo's printer: it keeps the label as it came, at the clock's time.
TEST(SimulatedPrinter, KeepsTheTestPrintOfThePortDialogs) {
    QTemporaryDir pasta;
    ImpressoraDoSimulador impressora(pasta.path(), 4096);
    ASSERT_FALSE(impressora.endereco.isEmpty()) << impressora.processo.readAllStandardError().toStdString();
    qputenv("ClientName", "DESOSSA01");
    const QDateTime quando(QDate(2027, 1, 2), QTime(22, 30, 5));
    // The clock is held so that the printed time can be compared to the second. The expected label
    // gets `quando` directly and does not depend on the clock.
    vemra::setLocalClock([quando] { return quando; });
    labels::ImprimeEtiquetaTeste(impressora.endereco);
    vemra::setLocalClock({});
    EXPECT_FALSE(
        impressora.linha(QStringLiteral("impressora: ") + pasta.filePath(QStringLiteral("0001.prn"))).isEmpty())
        << impressora.saida.toStdString();
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("0001.prn"))),
              labels::EtiquetaTeste(QStringLiteral("DESOSSA01"), impressora.endereco, quando));
}

TEST(SimulatedPrinter, RefusesBadSettings) {
    QTemporaryDir pasta;
    for (const QStringList& argumentos : {QStringList{QStringLiteral("--impressora"), QStringLiteral("nao-e-porta")},
                                          QStringList{QStringLiteral("--impressora"), QStringLiteral("0"),
                                                      QStringLiteral("--impressora-limite"), QStringLiteral("0")}}) {
        QProcess p;
        p.start(qEnvironmentVariable("VEMRA_BINARY_DIR") + QStringLiteral("/tools/simulador-dispositivos"),
                argumentos + QStringList{QStringLiteral("--impressora-pasta"), pasta.path()});
        // A simulator that accepted the settings would go on serving and fail this wait; the exit
        // code means something once the process has ended.
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_NE(p.exitCode(), 0) << argumentos.join(QLatin1Char(' ')).toStdString();
    }
}

}  // namespace
