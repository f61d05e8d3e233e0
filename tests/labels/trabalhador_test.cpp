/*
 * Queues label jobs on the printing worker and checks the exact bytes, their order and the
 * messages to the operator. The fixture sets up a database with small layouts, a loopback printer
 * that keeps one entry for each connection, and a list filled by the worker's message signal. The
 * usual path is to queue, wait until the worker is idle and then ask the printer for a number of
 * jobs; that last step has its own wait because the printer runs in a thread of its own. The tests
 * of the pause and of shutdown step in while jobs are still waiting.
 */
#include "common/clock.h"
#include "db/database.h"
#include "impressoras.h"
#include "labels/numerocaixa.h"
#include "labels/sessaoetiquetas.h"
#include "labels/trabalhadoretiqueta.h"
#include "testdb.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QThread>

namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

// A network label printer that notes when each job's connection was taken and when it was closed.
class OuvinteCronometrado {
public:
    struct Trabalho {
        QByteArray dados;
        Relogio::time_point inicio, fim;
    };
    // Binding with port 0 gets a free port from the system, and getsockname reads back which one.
    // The thread starts last, when the socket and the address are ready.
    OuvinteCronometrado() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        linha_ = std::thread([this] { atende(); });
    }
    // The order matters: the thread is told to stop and joined before its socket is closed. An
    // idle thread notices within one poll, about 20 ms; one in the middle of a job first reads
    // until the sender closes.
    ~OuvinteCronometrado() {
        parar_ = true;
        linha_.join();
        ::close(fd_);
    }
    QString endereco() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(porta_); }
    // Returns a copy of all jobs so far as soon as there are at least `quantos`, or what there is
    // when the time is up. A timeout is no failure here, so callers check the size.
    std::vector<Trabalho> trabalhos(size_t quantos, int ms = 15000) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            {
                std::lock_guard trava(mutex_);
                // The lock ends with this inner block: held during the sleep, it would keep the
                // printer thread from adding the job that is awaited.
                if (trabalhos_.size() >= quantos || t.elapsed() > ms) return trabalhos_;
            }
            QThread::msleep(10);
        }
    }

private:
    void atende() {
        while (!parar_) {
            pollfd p{fd_, POLLIN, 0};
            // A timeout and an error both lead back to the check of `parar_`; waiting in accept
            // instead could block the destructor for good.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            Trabalho t;
            t.inicio = Relogio::now();
            char buffer[4096];
            // A job ends when the sender closes the connection, however many pieces it came in.
            // Connections are read one after another, so the list has the order in which they were
            // taken, and later ones wait in the listen queue.
            for (ssize_t n; (n = ::recv(c, buffer, sizeof buffer, 0)) > 0;) t.dados.append(buffer, qsizetype(n));
            t.fim = Relogio::now();
            ::close(c);
            // Locked for the push alone, so a slow sender does not hold up a test that is looking
            // at the list.
            std::lock_guard trava(mutex_);
            trabalhos_.push_back(t);
        }
    }
    int fd_ = -1;
    quint16 porta_ = 0;
    // Set by the test's thread and read by the printer's, hence atomic.
    std::atomic<bool> parar_{false};
    std::mutex mutex_;
    std::vector<Trabalho> trabalhos_;
    std::thread linha_;
};

struct Mensagem {
    QString texto;
    int fonte;
};

class Trabalhador : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ClientName", "TESTE");
        banco.main().execute(QStringLiteral("SELECT vemra.pkg_vemra__set_empresa(1)"));
        // A text layout in lines, a direct one with a hexadecimal field, a template printing the box number.
        banco.admin(QStringLiteral(
            "INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) "
            "VALUES (80, 'LINHAS', 1, 0, 'SELECT :NUMERO_CAIXA::text AS caixa, 12.5::numeric AS peso, "
            "''Acém''::text AS produto', NULL),"
            " (81, 'DIRETO', 1, NULL, $q$SELECT '^XA^FD' AS a, '41004200' AS nome, '^FS^XZ' AS b "
            "FROM generate_series(1, 2) WHERE :CRACHA::text IS NOT NULL$q$, NULL),"
            " (82, 'CAIXA', 1, 1, 'SELECT :NUMERO_CAIXA::text AS caixa', '^XA^FD<<CAIXA>>^FS^XZ'),"
            " (83, 'DATA', 1, 0, 'SELECT :DATA::timestamp AS d', NULL);"
            "INSERT INTO vemra_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES "
            " (801, 80, 1, 1), (802, 80, 2, 0), (811, 81, 1, 0), (831, 83, 1, 0);"
            "INSERT INTO vemra_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, "
            "formato, tamanho, conteudo) VALUES (8001, 801, 1, 'C', NULL, 4, 'CX'), (8002, 801, 2, 'V', NULL, 10, "
            "'CAIXA'),"
            " (8003, 802, 1, 'V', NULL, NULL, 'PRODUTO'), (8004, 802, 2, 'V', '990D00', NULL, 'PESO'),"
            " (8005, 811, 1, 'V', NULL, NULL, 'A'), (8006, 811, 2, 'U', NULL, NULL, 'NOME'), (8007, 811, 3, 'V', NULL, "
            "NULL, "
            "'B'),"
            " (8008, 831, 1, 'V', 'DD/MM/YYYY', NULL, 'D')"));
    }

    // A worker on the test database, by default without a pause, so that tests of content do not
    // wait between labels. The caller's pointer must go before the fixture, because the message
    // handler writes to the fixture's members.
    std::unique_ptr<labels::TrabalhadorEtiqueta> trabalhador(std::chrono::milliseconds pausa = 0ms) {
        labels::OpcoesTrabalhador opcoes;
        opcoes.pausaEntreEtiquetas = pausa;
        auto t =
            std::make_unique<labels::TrabalhadorEtiqueta>(labels::SessaoEtiquetas::DaConexao(banco.main()), opcoes);
        // The direct connection runs the handler at once in the thread that emits. No event loop
        // is needed to deliver the messages, but the list must be guarded by the mutex.
        QObject::connect(
            t.get(), &labels::TrabalhadorEtiqueta::mensagem, t.get(),
            [this](const QString& texto, int fonte, bool) {
                std::lock_guard trava(mutex);
                mensagens.push_back({texto, fonte});
            },
            Qt::DirectConnection);
        return t;
    }

    // A job for the fixture's printer. An empty `caixa` leaves the box number to the worker; a
    // filled one is printed as given.
    labels::TEtiqueta job(double layout, const QString& caixa) {
        labels::TEtiqueta e;
        e.imprimeTesteira = true;
        e.idLayoutImpressao = layout;
        e.numeroCaixa = caixa;
        e.portaImpressora = impressora.endereco();
        e.cracha = QStringLiteral("C1");
        return e;
    }

    testsupport::ModuleDatabase banco;
    OuvinteCronometrado impressora;
    std::mutex mutex;
    std::vector<Mensagem> mensagens;
};

TEST_F(Trabalhador, PrintsTextLayoutsInLinesAndDirectAndTemplatesByteExact) {
    auto t = trabalhador();
    ASSERT_TRUE(t->enfileira(job(80, QStringLiteral("100001"))));
    ASSERT_TRUE(t->enfileira(job(81, QStringLiteral("100001"))));
    ASSERT_TRUE(t->enfileira(job(82, QStringLiteral("100001"))));
    ASSERT_TRUE(t->aguardaOcioso(20s));
    const auto trabalhos = impressora.trabalhos(3);
    ASSERT_EQ(trabalhos.size(), 3u);
    // The fixed "CX" is filled to its size of 4, and the box number follows without blanks up to
    // 10. The second record goes on in the same line. "é" is the single Latin-1 byte \xE9, and
    // 12.5 under 990D00 has two leading blanks and a decimal comma.
    EXPECT_EQ(trabalhos[0].dados, QByteArray("CX  100001Ac\xE9m  12,50\r\n"));
    // The query gives two rows, so the label appears twice, in one connection and with a single
    // line end after the second.
    EXPECT_EQ(trabalhos[1].dados, QByteArray("^XA^FDAB^FS^XZ^XA^FDAB^FS^XZ\r\n"));
    EXPECT_EQ(trabalhos[2].dados, QByteArray("^XA^FD100001^FS^XZ\r\n"));
    EXPECT_TRUE(mensagens.empty());
    // Printing also stamps the layout with its date of use, and all three kinds of layout must do
    // so.
    EXPECT_EQ(banco
                  .adminValue(QStringLiteral("SELECT count(*) FROM vemra_ven.layout_exp WHERE id_layout_exp IN "
                                             "(80, 81, 82) AND data_utilizacao IS NOT NULL"))
                  .toInt(),
              3);
}

// The pause between labels runs on the module's monotonic clock: the test holds it still and moves it. Two jobs
// queued 10 ms apart print in order, the second only once 800 ms have passed on that clock since the first.
TEST_F(Trabalhador, JobsQueuedTenMillisecondsApartPrintInOrderWithThePause) {
    // Puts the real clock back even when an ASSERT leaves the test early. It is declared before
    // the worker and so destroyed after it: the worker ends while the manual clock is still in
    // force.
    struct RelogioManual {
        RelogioManual() { vemra::setManualWorkerClock(true); }
        ~RelogioManual() { vemra::setManualWorkerClock(false); }
    } relogio;
    // Waits, in real time and for at most 15 seconds, until the worker is asleep in its pause.
    // Moving the clock before that could spend the time before the pause begins, and nobody would
    // move it again.
    const auto emPausa = [] {
        QElapsedTimer limite;
        limite.start();
        while (vemra::workerSleepers() != 1 && limite.elapsed() < 15000) QThread::msleep(1);
        return vemra::workerSleepers() == 1;
    };
    auto t = trabalhador(800ms);
    ASSERT_TRUE(t->enfileira(job(82, QStringLiteral("1"))));
    vemra::advanceWorkerClock(10ms);
    ASSERT_TRUE(t->enfileira(job(82, QStringLiteral("2"))));
    ASSERT_EQ(impressora.trabalhos(1).size(), 1u);
    // The second job waits in the pause; 799 ms later it still waits, at 800 ms it prints.
    ASSERT_TRUE(emPausa());
    // The clock moves by these calls alone, so 799 and 1 make exactly the 800 ms, however slow the
    // machine is.
    vemra::advanceWorkerClock(799ms);
    EXPECT_EQ(vemra::workerSleepers(), 1);
    // With a limit of 0 ms this is a look at the present state: a second label already printed
    // would make the size 2.
    EXPECT_EQ(impressora.trabalhos(1, 0).size(), 1u);
    vemra::advanceWorkerClock(1ms);
    ASSERT_TRUE(t->aguardaOcioso(20s));
    const auto trabalhos = impressora.trabalhos(2);
    ASSERT_EQ(trabalhos.size(), 2u);
    EXPECT_EQ(trabalhos[0].dados, QByteArray("^XA^FD1^FS^XZ\r\n"));
    EXPECT_EQ(trabalhos[1].dados, QByteArray("^XA^FD2^FS^XZ\r\n"));
}

TEST_F(Trabalhador, ASecondCopyThatIsNotPrintedTakesItsMarkBackAndKeepsItsRecord) {
    auto t = trabalhador();
    // There is no layout 999, so this second copy fails at printing.
    labels::TEtiqueta e = job(999, QStringLiteral("100001"));
    e.seta2ViaImpressa = true;
    e.idLoteEntrada = 1.0;
    e.idMotivoSegundaVia = 1.0;
    e.nomeTerminal = QStringLiteral("TESTE");
    // The same second copy with printing turned off: it is left unprinted by choice and not by a
    // fault.
    labels::TEtiqueta semImpressao = e;
    semImpressao.imprimeTesteira = false;
    ASSERT_TRUE(t->enfileira(e));
    ASSERT_TRUE(t->enfileira(semImpressao));
    ASSERT_TRUE(t->aguardaOcioso(20s));
    EXPECT_EQ(
        banco.adminValue(QStringLiteral("SELECT segunda_via FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 1"))
            .toInt(),
        0);
    // The two jobs leave one record between them, with the station and the reason; taking the mark
    // back does not remove it.
    EXPECT_EQ(
        banco
            .adminValue(QStringLiteral("SELECT count(*) || '/' || min(estacao) || '/' || min(id_motivo_segunda_via)"
                                       " FROM vemra_pcp.segunda_via WHERE id_lote_entrada = 1"))
            .toString(),
        QStringLiteral("1/TESTE/1"));
    // One message for two jobs: the one that was not meant to print has nothing to report. The
    // list is read without the lock because the worker is idle and no longer adds to it.
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].texto, QStringLiteral("Verifique a existência do Layout Informado(999)!"));
    EXPECT_EQ(mensagens[0].fonte, 20);
}

TEST_F(Trabalhador, NumbersBoxesUnlessExemptAndReportsTextLayoutFaults) {
    banco.admin(
        QStringLiteral("UPDATE vemra_pcp.parametro_numero_etiqueta SET formato_numero_caixa = NULL, "
                       "imprime_empresa = 1 WHERE codigo_empresa = 1;"
                       "UPDATE vemra_pcp.linha_producao SET codigo_fabrica = 7 WHERE id_linha_producao = 1;"
                       "SELECT setval('vemra_pcp.sq_numero_caixa', 500)"));
    auto t = trabalhador();
    labels::TEtiqueta numerada = job(82, QString());
    // Two labels from one job reach the printer as two connections, each with a number of its own.
    numerada.qtdEtiquetas = 2;
    numerada.idLinhaProducao = 1;
    // A job that brings a text in place of a number keeps it: both labels say "isento" and take
    // nothing from the sequence.
    labels::TEtiqueta isenta = job(82, QStringLiteral("isento"));
    isenta.qtdEtiquetas = 2;
    isenta.idLinhaProducao = 1;
    ASSERT_TRUE(t->enfileira(numerada));
    ASSERT_TRUE(t->enfileira(isenta));
    ASSERT_TRUE(t->enfileira(job(83, QStringLiteral("1"))));  // DATA is not offered to text layouts
    ASSERT_TRUE(t->aguardaOcioso(20s));
    const auto trabalhos = impressora.trabalhos(4);
    // Two numbered and two exempt labels. The layout with DATA fails before anything is sent, so
    // it adds a message and no connection.
    ASSERT_EQ(trabalhos.size(), 4u);
    // After setval at 500 the next number is 501. It is filled to eight digits, and the factory
    // code 7 of the production line follows in three: 00000501 and 007.
    EXPECT_EQ(trabalhos[0].dados, QByteArray("^XA^FD00000501007^FS^XZ\r\n"));
    EXPECT_EQ(trabalhos[1].dados, QByteArray("^XA^FD00000502007^FS^XZ\r\n"));
    EXPECT_EQ(trabalhos[2].dados, QByteArray("^XA^FDisento^FS^XZ\r\n"));
    EXPECT_EQ(trabalhos[3].dados, QByteArray("^XA^FDisento^FS^XZ\r\n"));
    ASSERT_EQ(mensagens.size(), 1u);
    // The beginning is compared, up to the name of the layout at fault; the lines are parted by
    // carriage returns.
    EXPECT_TRUE(
        mensagens[0].texto.startsWith(QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de "
                                                     "Impressão !\r83 - DATA!\r\r")))
        << mensagens[0].texto.toStdString();
    EXPECT_EQ(mensagens[0].fonte, 9);
}

TEST(MascaraNumero, FormatsLikeTheCompaniesMasks) {
    // A 0 is a place that must be filled and a # one that may stay away, so 7 under "0#0" gives
    // "07". Other characters are kept as they are. A number longer than its mask is not cut:
    // 123456 under "000" keeps its six digits.
    const struct {
        qint64 numero;
        const char* mascara;
        const char* esperado;
    } casos[] = {{123, "00000000", "00000123"},
                 {123, "#####", "123"},
                 {123456, "000", "123456"},
                 {42, "AB-0000", "AB-0042"},
                 {7, "0#0", "07"}};
    for (const auto& c : casos)
        EXPECT_EQ(labels::FormataMascaraNumero(c.numero, QString::fromLatin1(c.mascara)), QLatin1String(c.esperado))
            << c.mascara;
}

// A barcode whose value is empty is left out of the label, which prints; the operator hears of it once.
TEST_F(Trabalhador, ALabelPrintedWithoutItsEmptyBarcodeIsToldOnce) {
    banco.admin(QStringLiteral(
        "INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) "
        "VALUES (84, 'SEM GTIN', 1, 1, 'SELECT :NUMERO_CAIXA::text AS caixa, NULL::text AS gtin', "
        "'^XA^FD<<CAIXA>>^FS^BY2^BCN,80,Y,N,N,D^FD<<GTIN>>^FS^XZ')"));
    auto t = trabalhador();
    ASSERT_TRUE(t->enfileira(job(84, QStringLiteral("7"))));
    ASSERT_TRUE(t->enfileira(job(84, QStringLiteral("8"))));
    ASSERT_TRUE(t->aguardaOcioso(20s));
    const auto trabalhos = impressora.trabalhos(2);
    ASSERT_EQ(trabalhos.size(), 2u);
    // What goes is the barcode command itself. The ^BY2 before it stays, and the field is left
    // with no data, so the rest of the label keeps its form.
    EXPECT_EQ(trabalhos[1].dados, QByteArray("^XA^FD8^FS^BY2^FD^FS^XZ\r\n"));
    std::lock_guard trava(mutex);
    // Two labels lacked the barcode and one message came. It names the placeholder and the layout,
    // so the operator can tell which product data to look for.
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_TRUE(mensagens[0].texto.contains(QLatin1String("<<GTIN>>"))) << mensagens[0].texto.toStdString();
    EXPECT_TRUE(mensagens[0].texto.contains(QLatin1String("(84 - SEM GTIN)")));
}

TEST_F(Trabalhador, ShutdownFinishesTheCurrentJobDropsTheRestAndTakesNoMore) {
    auto t = trabalhador(800ms);
    // The 800 ms pause holds back jobs 2 and 3 on the real clock, which leaves time to stop the
    // worker after the first has been taken.
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(t->enfileira(job(82, QString::number(i))));
    while (t->naFila() == 3) std::this_thread::sleep_for(1ms);  // the first job has started
    t->encerra();
    // Once stopped, the worker answers false; the caller learns that the label will not be
    // printed.
    EXPECT_FALSE(t->enfileira(job(82, QStringLiteral("4"))));
    // Asks for two jobs so that the wait runs its full 1500 ms. That is longer than the pause, so
    // a second label that had not been dropped would have arrived by then.
    const auto trabalhos = impressora.trabalhos(2, 1500);
    ASSERT_EQ(trabalhos.size(), 1u);
    EXPECT_EQ(trabalhos[0].dados, QByteArray("^XA^FD1^FS^XZ\r\n"));
    t.reset();  // destroying a stopped worker is harmless
}

}  // namespace
