/*
 * Checks how the text of a print port becomes a destination and what then arrives there.
 * ResolvePorta turns the text into a kind of port with its details, and EnviaParaPorta delivers
 * bytes to it. The tests put listening sockets, a pseudo terminal, temporary folders or a private
 * CUPS scheduler at the receiving end and compare what comes out with what went in. Failures
 * surface as ErroPorta, whose abertura() tells a port that could not be opened from a write that
 * broke off. PastasImpressao must exist before a port text is resolved against the printing
 * folder, because it sets the environment variable naming that folder.
 */
#include "dispositivos.h"
#include "impressoras.h"
#include "labels/ansi.h"
#include "labels/portaimpressao.h"
#include "labels/zpl.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using labels::ErroPorta;
using labels::TipoPorta;
using testsupport::OuvinteImpressora;

// Every byte value, so that nothing on the way translates line ends or code pages.
QByteArray todosOsBytes() {
    QByteArray b;
    // The very first byte is NUL, so code that took the job for a C string would send nothing.
    for (int i = 0; i < 256; ++i) b.append(char(i));
    return b + "^XA^FO50,50^FDPão^FS^XZ\r\n";
}

// The printing folder and the working folder of the test, and the station's port folder.
struct PastasImpressao {
    testsupport::PastaDePortas portas;
    QTemporaryDir impressao;
    // The variable belongs to the whole process, so two of these must not be alive at once. The
    // destructor unsets it rather than restoring an earlier value, and does so before the
    // temporary folder is removed.
    PastasImpressao() { qputenv("VEMRA_PASTA_IMPRESSAO", QFile::encodeName(impressao.path())); }
    ~PastasImpressao() { qunsetenv("VEMRA_PASTA_IMPRESSAO"); }
    QString arquivo(const QString& nome) const { return impressao.path() + QLatin1Char('/') + nome; }
};

QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    // The marker keeps an absent file apart from an empty one, which the LPT2 check below depends
    // on.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(PortaImpressao, ResolvesEachKindOfPortText) {
    PastasImpressao pastas;
    // Read after the environment is set. The absolute path case appends "abs.txt" straight to it,
    // so the folder must come back with its closing separator.
    const QString pasta = labels::PastaImpressao();
    struct Caso {
        QString texto;
        TipoPorta tipo;
        QString detalhe;  // host:port, "generic"/"default", or the path inside the printing folder
    };
    // A missing TCP port becomes 9100, outer spaces and letter case of the scheme are ignored, and
    // an IPv6 host loses its brackets. "LPT10" is an ordinary file name, unlike "LPT1", which is a
    // device.
    const Caso casos[] = {
        {QStringLiteral("tcp://10.0.0.5"), TipoPorta::Rede, QStringLiteral("10.0.0.5:9100")},
        {QStringLiteral(" TCP://impressora-3:9200 "), TipoPorta::Rede, QStringLiteral("impressora-3:9200")},
        {QStringLiteral("tcp://[::1]:9101"), TipoPorta::Rede, QStringLiteral("::1:9101")},
        {QStringLiteral("generic"), TipoPorta::Spooler, QStringLiteral("generic")},
        {QStringLiteral("Prn"), TipoPorta::Spooler, QStringLiteral("default")},
        {QStringLiteral("TSPRN"), TipoPorta::Spooler, QStringLiteral("default")},
        {QStringLiteral("etiqueta.prn"), TipoPorta::Arquivo, QStringLiteral("etiqueta.prn")},
        {QStringLiteral("./saida\\linha1.txt"), TipoPorta::Arquivo, QStringLiteral("saida/linha1.txt")},
        {pasta + QStringLiteral("abs.txt"), TipoPorta::Arquivo, QStringLiteral("abs.txt")},
        {QStringLiteral("LPT10"), TipoPorta::Arquivo, QStringLiteral("LPT10")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const labels::DestinoPorta d = labels::ResolvePorta(c.texto);
        EXPECT_EQ(d.tipo, c.tipo);
        const QString detalhe = d.tipo == TipoPorta::Rede      ? QStringLiteral("%1:%2").arg(d.host).arg(d.portaTcp)
                                : d.tipo == TipoPorta::Spooler ? (d.generico ? "generic" : "default")
                                                               : d.caminho;
        EXPECT_EQ(detalhe, c.detalhe);
    }
}

TEST(PortaImpressao, RefusesPortsOutsideThePrintingFolderAndBadAddresses) {
    PastasImpressao pastas;
    // "a/../../b" starts inside the folder but climbs out of it, and 99999 is above the highest
    // TCP port, 65535. "LPT1" and "com3" are refused here because the test links no device to
    // those names.
    for (const QString& texto :
         {QStringLiteral(""), QStringLiteral("   "), QStringLiteral("../etiqueta.txt"), QStringLiteral("a/../../b"),
          QStringLiteral("/etc/passwd"), QStringLiteral("C:\\etiquetas\\x.txt"), QStringLiteral("\\\\servidor\\zebra"),
          QStringLiteral("pasta/"), QStringLiteral("tcp://"), QStringLiteral("tcp://host:99999"),
          QStringLiteral("tcp://host:9100/fila?x=1"), QStringLiteral("LPT1"), QStringLiteral("com3")}) {
        SCOPED_TRACE(texto.toStdString());
        try {
            labels::ResolvePorta(texto);
            ADD_FAILURE() << "accepted";
        } catch (const ErroPorta& e) {
            EXPECT_TRUE(e.abertura());
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
}

TEST(PortaImpressao, NetworkPrinterReceivesExactlyTheBytesThenEndOfJob) {
    OuvinteImpressora impressora;
    labels::EnviaParaPorta(impressora.endereco(), todosOsBytes());
    labels::EnviaParaPorta(impressora.endereco().toUpper(), QByteArray("segunda"));
    const QList<QByteArray> trabalhos = impressora.trabalhos(2);
    // Stops the test here if a job is missing, since indexing a shorter list below would be out of
    // range.
    ASSERT_EQ(trabalhos.size(), 2);
    EXPECT_EQ(trabalhos[0], todosOsBytes());
    EXPECT_EQ(trabalhos[1], QByteArray("segunda"));
}

TEST(PortaImpressao, RefusedConnectionIsAnOpeningFailureNamingThePort) {
    const QString porta = QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::portaLivre());
    try {
        labels::EnviaParaPorta(porta, "x");
        FAIL() << "reported as sent";
    } catch (const ErroPorta& e) {
        EXPECT_TRUE(e.abertura());
        // The message must quote the port as it was given; the reason after the colon is left
        // open.
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("Não foi possível abrir a porta de impressão \"%1\": ").arg(porta)))
            << e.message().toStdString();
    }
}

TEST(PortaImpressao, PrinterThatResetsHalfWayIsAWriteFailure) {
    OuvinteImpressora impressora(4096);
    // 32 MiB is far more than the 4096 given to the listener and is meant to outgrow the socket
    // buffers, so the sender is still writing when the connection breaks.
    const QByteArray grande(32 * 1024 * 1024, 'Z');
    try {
        labels::EnviaParaPorta(impressora.endereco(), grande);
        FAIL() << "reported as sent";
    } catch (const ErroPorta& e) {
        EXPECT_FALSE(e.abertura()) << e.message().toStdString();
    }
}

TEST(PortaImpressao, LptGoesToTheLinkedDeviceAndNeverToAFile) {
    PastasImpressao pastas;
    testsupport::PseudoTerminal lpt;
    pastas.portas.ligar(QStringLiteral("LPT1"), lpt.caminho());
    // Holds CR LF, a bare LF and an ESC: a terminal that processed its output would turn the bare
    // LF into CR LF and break the equality.
    const QByteArray etiqueta = "LINHA 1\r\nLINHA 2\n\x1b@\r\n";
    labels::EnviaParaPorta(QStringLiteral("lpt1"), etiqueta);
    EXPECT_EQ(lpt.lerEscrito(2000), etiqueta);
    // Both spellings are looked for, in both folders, because file names are case sensitive on
    // Linux.
    EXPECT_FALSE(QFile::exists(pastas.arquivo(QStringLiteral("LPT1"))));
    EXPECT_FALSE(QFile::exists(pastas.arquivo(QStringLiteral("lpt1"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("LPT1"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("lpt1"))));
    // A link to something that is not a device is not a printer port.
    pastas.portas.ligar(QStringLiteral("LPT2"), pastas.arquivo(QStringLiteral("comum.txt")));
    // Creates the target of the link as an empty file, so the refusal is about its not being a
    // device and not about a dangling link.
    QFile(pastas.arquivo(QStringLiteral("comum.txt"))).open(QIODevice::WriteOnly);
    EXPECT_THROW(labels::EnviaParaPorta(QStringLiteral("LPT2"), "x"), ErroPorta);
    EXPECT_EQ(conteudo(pastas.arquivo(QStringLiteral("comum.txt"))), QByteArray());
}

TEST(PortaImpressao, FilePortsWriteOnlyPlainFilesOfThePrintingFolder) {
    PastasImpressao pastas;
    QTemporaryDir fora;
    const QString alvo = fora.path() + QStringLiteral("/alvo.txt");
    {
        // The block closes the file, so its text is on disk before the links to it are tried.
        QFile f(alvo);
        f.open(QIODevice::WriteOnly);
        f.write("intacto");
    }
    QFile::link(alvo, pastas.arquivo(QStringLiteral("ligacao.txt")));
    // Through this link "fora/alvo.txt" looks like a path inside the printing folder but lands
    // outside it.
    QFile::link(fora.path(), pastas.arquivo(QStringLiteral("fora")));
    QDir(pastas.impressao.path()).mkdir(QStringLiteral("uma_pasta"));

    labels::EnviaParaPorta(QStringLiteral("etiqueta.txt"), "primeira etiqueta longa");
    // Shorter than the first label on purpose: without truncation the file would read "segundaa
    // etiqueta longa".
    labels::EnviaParaPorta(QStringLiteral("etiqueta.txt"), "segunda");
    EXPECT_EQ(conteudo(pastas.arquivo(QStringLiteral("etiqueta.txt"))), QByteArray("segunda"));
    for (const QString& texto : {QStringLiteral("ligacao.txt"), QStringLiteral("fora/alvo.txt"),
                                 QStringLiteral("uma_pasta"), QStringLiteral("sem_pasta/x.txt")}) {
        SCOPED_TRACE(texto.toStdString());
        try {
            labels::EnviaParaPorta(texto, "sobrescrito");
            ADD_FAILURE() << "written";
        } catch (const ErroPorta& e) {
            EXPECT_TRUE(e.abertura());
        }
    }
    // Read after the loop, since both the linked file and the linked folder lead to this one file.
    EXPECT_EQ(conteudo(alvo), QByteArray("intacto"));
}

// The print server, through the module's one client of it, in sequence on one private scheduler: a "GENERIC" port
// or label finds no queue of that name and is refused (the default queue never gets it); once a "Generic" queue
// exists, a port's bytes and a label's (UTF-8, no line end) reach it unchanged; "PRN" goes to the default queue.
TEST(ServidorImpressao, RawJobsGoToTheNamedQueueOrTheDefaultAndNeverElsewhere) {
    testsupport::EscalonadorCups cups;
    if (!cups.iniciado()) {
        // A scheduler that does not start fails the test under continuous integration but only
        // skips it elsewhere.
        if (testsupport::emIntegracaoContinua())
            FAIL() << "the print server did not start: " << cups.falha().toStdString();
        GTEST_SKIP() << "the print server did not start: " << cups.falha().toStdString();
    }
    OuvinteImpressora generica;
    OuvinteImpressora escritorio;
    ASSERT_TRUE(cups.adicionaFila(QStringLiteral("Escritorio"),
                                  QStringLiteral("socket://127.0.0.1:%1").arg(escritorio.porta()), true))
        << cups.falha().toStdString();
    for (const QString& porta : {QStringLiteral("GENERIC"), QStringLiteral("generic")}) {
        try {
            labels::EnviaParaPorta(porta, "^XA^XZ");
            ADD_FAILURE() << "sent without a generic queue";
        } catch (const ErroPorta& e) {
            EXPECT_TRUE(e.abertura());
            EXPECT_TRUE(e.message().contains(QLatin1String("generic"), Qt::CaseInsensitive)) << e.what();
        }
    }
    EXPECT_THROW(labels::EnviaDadosImpressora(QStringLiteral("^XA^XZ"), QStringLiteral("generic")), ErroPorta);
    // Waits a little for a stray job, and does so before a generic queue exists, while falling
    // back to the default queue would be the tempting mistake.
    EXPECT_TRUE(escritorio.trabalhos(1, 300).isEmpty());

    // The queue is found although its name merely contains "generic" in another letter case.
    // Without the last argument, Escritorio stays the default.
    ASSERT_TRUE(cups.adicionaFila(QStringLiteral("Zebra_Generic"),
                                  QStringLiteral("socket://127.0.0.1:%1").arg(generica.porta())))
        << cups.falha().toStdString();
    labels::EnviaParaPorta(QStringLiteral("Generic"), todosOsBytes());
    labels::EnviaDadosImpressora(QStringLiteral("^XA^FDé^FS^XZ"), QStringLiteral("GENERIC"));
    const QList<QByteArray> recebidos = generica.trabalhos(2, 30000);
    ASSERT_EQ(recebidos.size(), 2);
    EXPECT_EQ(recebidos[0], todosOsBytes());
    EXPECT_EQ(recebidos[1], QByteArray("^XA^FD\xC3\xA9^FS^XZ"));

    // The text is already encoded, so "ã" must arrive as the single byte E3, not as the two bytes
    // of UTF-8.
    labels::EnviaParaPorta(QStringLiteral("prn"), labels::paraWindows1252(u"Pão\r\n"));
    const QList<QByteArray> padrao = escritorio.trabalhos(1, 30000);
    ASSERT_EQ(padrao.size(), 1);
    EXPECT_EQ(padrao[0], QByteArray("P\xe3o\r\n"));
}

TEST(Windows1252, EncodesLatinLettersAndTheWindowsRangeExactly) {
    EXPECT_EQ(labels::paraWindows1252(u"Pão"), QByteArray("P\xe3o"));
    EXPECT_EQ(labels::paraWindows1252(u"€ “x” – Š ÿ"), QByteArray("\x80 \x93x\x94 \x96 \x8a \xff"));
    // U+0081 has no place in Windows-1252 and becomes "?". The emoji is two UTF-16 units yet gives
    // one "?", so the conversion must go by whole characters.
    EXPECT_EQ(labels::paraWindows1252(u"\u0081 \u4e2d 😀"), QByteArray("? ? ?"));
}

}  // namespace
