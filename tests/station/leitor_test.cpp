// The barcode reader's line at the station, on the real controller, database and reader port: noise, as fast as the
// line takes it or at a real line's pace, while a refusal waits for the operator; noise while the operator closes
// each window; codes read in the modes that read no label; the reader after a mode change; a reader whose device
// goes away and comes back.
#include "../labels/impressoras.h"
#include "common/clock.h"
#include "devices/portaserial.h"
#include "devices/vigiaporta.h"
#include "estacao.h"
#include "station/linhaleitor.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define VEMRA_COM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEMRA_COM_ASAN 1
#endif
#endif
#ifdef VEMRA_COM_ASAN
// The address sanitizer's count of the bytes the program holds (its allocator's own interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using testsupport::esperarAte;

// The heap the program holds now: what it allocated and has not freed, without what the allocator (or the
// sanitizer's quarantine) keeps in reserve.
std::size_t heapEmUso() {
#ifdef VEMRA_COM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

void espera(int ms) {
    esperarAte([] { return false; }, ms);
}

// The operator of these cases: counts the windows and may keep each one open a while (`enquantoAberta` runs while it
// waits, before the operator closes it).
struct OperadorJanelas : testsupport::OperadorGravado {
    int janelas = 0;
    std::function<void()> enquantoAberta;
    void janela() {
        ++janelas;
        if (enquantoAberta) enquantoAberta();
    }
    void mostraMensagem(const QString& texto, int fonte) override {
        OperadorGravado::mostraMensagem(texto, fonte);
        janela();
    }
    void mensagemErro(const QString& texto, int fonte) override {
        OperadorGravado::mensagemErro(texto, fonte);
        janela();
    }
    void aviso(const QString& texto) override {
        OperadorGravado::aviso(texto);
        janela();
    }
    void erro(const QString& texto) override {
        OperadorGravado::erro(texto);
        janela();
    }
    void informacao(const QString& texto) override {
        OperadorGravado::informacao(texto);
        janela();
    }
    void caixaErro(const QString& texto) override {
        OperadorGravado::caixaErro(texto);
        janela();
    }
};

class LeitorTest : public testsupport::EstacaoTest {
protected:
    LeitorTest() {
        vista.porta = impressora.endereco();
        // The reader reaches the station as the screen hands it over.
        QObject::connect(&dispositivos, &DispositivosBalanca::codigo, &dispositivos, [this](const QString& codigo) {
            if (c) c->codigoLido(codigo);
        });
        QObject::connect(&dispositivos, &DispositivosBalanca::codigoExcedido, &dispositivos, [this] {
            if (c) c->codigoExcedido();
        });
        QObject::connect(&dispositivos, &DispositivosBalanca::codigosDescartados, &dispositivos, [this](int n) {
            if (c) c->codigosDescartados(n);
        });
        QObject::connect(&dispositivos, &DispositivosBalanca::leitorPerdido, &dispositivos,
                         [this](const QString& porta) {
                             if (c) c->leitorPerdido(porta);
                         });
        QObject::connect(&dispositivos, &DispositivosBalanca::leitorRecuperado, &dispositivos,
                         [this](const QString& porta) {
                             if (c) c->leitorRecuperado(porta);
                         });
    }
    void abreCom(double ordem) {
        entra(ordem);
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vista, janelas, dispositivos, &parada);
        c->mostrada();
    }
    // Order 1003 (boxes) in the reader mode, its check weighing skipped, the operator choosing the mode.
    void modoLeitor() {
        versaoUm();
        admin(QStringLiteral(
            "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003"));
        abreCom(1003);
        c->modoEscolhido(mLeitor);
        ASSERT_EQ(t().modo, mLeitor) << mensagens();
        janelas.mensagens.clear();
        janelas.janelas = 0;
    }
    int pesagens() {
        return database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toInt();
    }
    std::string mensagens() const { return janelas.mensagens.join(u'|').toStdString(); }
    // The count of the reader line's notice.
    int contagemAviso() const {
        static const QRegularExpression numero(QStringLiteral("(\\d+) leitura"));
        const QRegularExpressionMatch m = numero.match(c->estado().tela.avisoLeitor);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    // A box of order 1003 read from the reader is recorded.
    void proximoCodigoGravado() {
        janelas.enquantoAberta = {};
        const int antes = pesagens();
        leitor.escrever("400001\r");
        EXPECT_TRUE(esperarAte([&] { return pesagens() == antes + 1; })) << mensagens();
        EXPECT_TRUE(t().avisoLeitor.isEmpty()) << t().avisoLeitor.toStdString();
    }

    struct Memoria {
        std::size_t antes = 0;
        std::size_t maximo = 0;
        double razao() const { return double(maximo) / double(antes); }
    };
    // Random bytes into the reader's pseudo-terminal for `segundos`, from a thread of their own, at
    // `bytesPorSegundo` (0: as fast as the line takes them), ending with a line end; the station's event loop runs
    // meanwhile and its heap is sampled every quarter of a second.
    Memoria ruido(int segundos, int bytesPorSegundo) {
        using namespace std::chrono;
        std::atomic<bool> fim{false};
        std::thread escritor([&] {
            std::mt19937 aleatorio(20270211);
            const auto inicio = steady_clock::now();
            QByteArray bloco(bytesPorSegundo ? std::max(1, bytesPorSegundo / 50) : 4096, '\0');
            qint64 escritos = 0;
            while (steady_clock::now() - inicio < seconds(segundos)) {
                for (char& b : bloco) b = char(aleatorio() & 0xff);
                leitor.escrever(bloco);
                escritos += bloco.size();
                if (bytesPorSegundo)
                    std::this_thread::sleep_until(inicio + microseconds(escritos * 1000000 / bytesPorSegundo));
            }
            leitor.escrever("\r");
            fim = true;
        });
        Memoria m;
        m.antes = m.maximo = heapEmUso();
        while (!fim) {
            espera(250);
            m.maximo = std::max(m.maximo, heapEmUso());
        }
        escritor.join();
        espera(300);  // the last of it is read
        m.maximo = std::max(m.maximo, heapEmUso());
        return m;
    }
    // While the refusal of a box that is not in stock waits for the operator, the line sends noise for a minute.
    void recusaSobRuido(int bytesPorSegundo) {
        modoLeitor();
        Memoria memoria;
        bool inundou = false;
        janelas.enquantoAberta = [&] {
            if (inundou) return;
            inundou = true;
            memoria = ruido(60, bytesPorSegundo);
        };
        leitor.escrever("999999\r");
        ASSERT_TRUE(esperarAte([&] { return inundou; })) << mensagens();
        espera(300);
        EXPECT_EQ(janelas.janelas, 1) << mensagens();
        EXPECT_EQ(janelas.mensagens, QStringList{"Etiqueta não localizada no estoque!"});
        EXPECT_LE(memoria.razao(), 1.2) << memoria.antes << " -> " << memoria.maximo;
        std::cout << "heap " << memoria.antes << " -> at most " << memoria.maximo << " bytes (" << memoria.razao()
                  << "x); " << contagemAviso() << " readings dropped\n";
        // What arrived meanwhile was dropped and counted in one line.
        EXPECT_TRUE(t().avisoLeitor.startsWith(QStringLiteral("Leitor com ruído: "))) << t().avisoLeitor.toStdString();
        EXPECT_GT(contagemAviso(), 10);
        EXPECT_FALSE(database.main().inTransaction());
        proximoCodigoGravado();
    }

    OperadorJanelas janelas;
    testsupport::OuvinteImpressora impressora;
};

TEST_F(LeitorTest, AMinuteOfNoiseAsFastAsTheLineTakesItWhileARefusalWaitsLeavesOneWindowAndFlatMemory) {
    recusaSobRuido(0);
}

TEST_F(LeitorTest, AMinuteOfNoiseAt9600BaudWhileARefusalWaitsLeavesOneWindowAndFlatMemory) {
    recusaSobRuido(960);  // 9600 baud, ten bits a byte
}

TEST_F(LeitorTest, NoiseWhileTheOperatorClosesEachWindowIsToldOnceOnTheLineAndTheNextCodeIsRecorded) {
    modoLeitor();
    // The operator reads each window for a second and a half before closing it.
    janelas.enquantoAberta = [] { espera(1500); };
    ruido(8, 960);
    // The first unreadable code is refused as such; the noise that followed it while its window waited is the line's.
    EXPECT_EQ(janelas.janelas, 1) << mensagens();
    EXPECT_EQ(janelas.mensagens, QStringList{"Código de Barras Inválido!"});
    EXPECT_TRUE(t().avisoLeitor.startsWith(QStringLiteral("Leitor com ruído: "))) << t().avisoLeitor.toStdString();
    EXPECT_GT(contagemAviso(), 5);
    proximoCodigoGravado();
    // The line is well again: an unreadable code on its own is refused as ever.
    janelas.mensagens.clear();
    espera(int(LinhaLeitor::kRuidoMs) + 100);
    leitor.escrever(
        "40\x01"
        "001\r");
    ASSERT_TRUE(esperarAte([&] { return !janelas.mensagens.isEmpty(); }));
    EXPECT_EQ(janelas.mensagens, QStringList{"Código de Barras Inválido!"});
}

TEST_F(LeitorTest, ACodeReadInTheScaleOrTheManualModeIsToldAndRecordedOnceTheReaderModeIsChosen) {
    modoLeitor();
    const int antes = pesagens();
    const std::pair<int, const char*> modos[] = {
        {mBalanca, "Etiqueta lida no modo Balança: nada foi feito."},
        {mManual, "Etiqueta lida no modo Manual: nada foi feito."},
    };
    for (const auto& [modo, mensagem] : modos) {
        c->modoEscolhido(modo);
        ASSERT_EQ(t().modo, modo) << mensagens();
        janelas.mensagens.clear();
        leitor.escrever("400001\r");
        ASSERT_TRUE(esperarAte([&] { return !janelas.mensagens.isEmpty(); })) << modo;
        espera(100);
        EXPECT_EQ(janelas.mensagens.size(), 1) << mensagens();
        EXPECT_TRUE(janelas.mensagens.first().startsWith(QString::fromUtf8(mensagem))) << mensagens();
        EXPECT_TRUE(c->recusado());
        EXPECT_EQ(pesagens(), antes);
        EXPECT_EQ(database
                      .adminValue(
                          QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 90001"))
                      .toInt(),
                  0);
    }
    c->modoEscolhido(mLeitor);
    proximoCodigoGravado();
}

TEST_F(LeitorTest, AfterTheManualModeTheReaderAndScaleModeReadsTheReaderAtOnce) {
    versaoUm();
    abreCom(1001);
    c->modoEscolhido(mManual);
    ASSERT_EQ(t().modo, mManual) << mensagens();
    c->modoEscolhido(mLeitorBalanca);
    ASSERT_EQ(t().modo, mLeitorBalanca) << mensagens();
    c->automaticaClicada(false);
    janelas.mensagens.clear();
    leitor.escrever("R0000000000501A1\r");
    // The carcass side's label opens the weighing of its lot.
    ASSERT_TRUE(esperarAte([&] { return e().id_lote_entrada == 90008; })) << mensagens();
    EXPECT_TRUE(t().aberta);
    EXPECT_TRUE(e().pesagem.Pesando);
    EXPECT_TRUE(janelas.mensagens.isEmpty()) << mensagens();
}

TEST_F(LeitorTest, AReaderWhoseDeviceGoesAwayIsToldWithoutSpinningAndReadsAgainWhenItComesBack) {
    std::optional<testsupport::PseudoTerminal> proprio(std::in_place);
    pastas.ligar(QStringLiteral("COM8"), proprio->caminho());
    vemra::ManualClock relogio;
    modoLeitor();
    ASSERT_TRUE(dispositivos.leitorConectado());
    int erros = 0;
    QObject::connect(&dispositivos.portaLeitor(), &QSerialPort::errorOccurred, &dispositivos,
                     [&](QSerialPort::SerialPortError e) {
                         if (e != QSerialPort::NoError) ++erros;
                     });
    // The device goes away, and its name with it.
    proprio.reset();
    QFile::remove(pastas.caminho(QStringLiteral("COM8")));
    ASSERT_TRUE(esperarAte([&] { return !t().avisoLeitor.isEmpty(); }));
    espera(500);
    EXPECT_EQ(t().avisoLeitor, "Leitor desconectado (COM8): tentando reconectar ...");
    EXPECT_TRUE(janelas.sons.contains(1));
    EXPECT_FALSE(dispositivos.leitorConectado());
    EXPECT_LE(erros, 3);
    EXPECT_EQ(janelas.janelas, 0) << mensagens();

    // The device comes back behind the same name: the next try opens it.
    testsupport::PseudoTerminal outro;
    pastas.ligar(QStringLiteral("COM8"), outro.caminho());
    relogio.advance(VigiaPortaSerial::kIntervaloMs);
    EXPECT_TRUE(dispositivos.leitorConectado());
    EXPECT_EQ(t().avisoLeitor, "Leitor reconectado (COM8).");
    const int antes = pesagens();
    outro.escrever("400001\r");
    EXPECT_TRUE(esperarAte([&] { return pesagens() == antes + 1; })) << mensagens();
    EXPECT_TRUE(t().avisoLeitor.isEmpty());
}

}  // namespace
