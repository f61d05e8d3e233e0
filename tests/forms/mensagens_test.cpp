/*
 * Opens the message windows for real and checks what they show, how they are answered and whether
 * they beep. Showing one blocks until it closes, so each test first hands apoio::quandoAtiva a
 * lambda that reads the open window and then clicks or presses a key to end it. What the lambda
 * saw goes into locals that are checked once the blocking call returns. The fixture swaps the beep
 * for a counter, and the last test covers the choice between sound file and beep on its own.
 */
#include "apoio.h"
#include "forms/mensagem.h"
#include "forms/mensagempadrao.h"
#include "forms/painelmensagem.h"
#include "forms/som.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <atomic>
#include <thread>

namespace {

// The sound path set here names a file that does not exist, so the error sound falls back to the
// beep, which the test can count in bipes.
class MensagemTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("VEMRA_SOM_ERRO", QByteArray("/nonexistent/Erro.wav"));
        vemra::setBipe([this] { ++bipes; });
    }
    void TearDown() override {
        // The handler captures this, so it has to go before the fixture is destroyed; a later beep
        // would otherwise write to a dead counter.
        vemra::setBipe({});
        qunsetenv("VEMRA_SOM_ERRO");
    }
    int bipes = 0;
};

TEST_F(MensagemTest, CaptionModeHidesTheSummaryAndAnswersByItsButtonsAndF5) {
    const struct {
        const char* como;
        std::function<void(TF_Mensagem&)> responde;
        int resultado;
    } casos[] = {
        {"F5 with the OK button hidden", [](TF_Mensagem&) { apoio::tecla(Qt::Key_F5); }, mrOk},
        {"&Sim", [](TF_Mensagem& m) { m.SpeedButton2->click(); }, mrOk},
        {"&Não", [](TF_Mensagem& m) { m.SpeedButton3->click(); }, mrCancel},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        // The fixture lives for the whole table, so the count starts again for each case.
        bipes = 0;
        TF_Mensagem janela;
        janela.Panel1->setCaption(QStringLiteral("Peso abaixo do mínimo da ordem!"));
        janela.Panel1->setTamanhoFonte(15);
        janela.SpeedButton1->hide();
        janela.Label(2)->show();
        // Both flags start at the value the test rejects. If the lambda never ran, the checks
        // below would fail instead of passing by default.
        bool resumoVisivel = true, linhasVisiveis = true;
        apoio::quandoAtiva([&](QWidget*) {
            // Visibility has to be read while the window is open, because after exec() returns its
            // children are hidden anyway. Label(2) was shown on purpose above, so this proves that
            // opening the window hides it again.
            resumoVisivel =
                std::any_of(janela.Labels.begin(), janela.Labels.end(), [](QLabel* l) { return l->isVisible(); });
            linhasVisiveis = janela.pnlMsgLinhas->isVisible();
            // Only one row answers mrCancel, so the picture is taken once, not three times.
            if (caso.resultado == mrCancel) testsupport::screenshot(&janela, QStringLiteral("mensagem_caption"));
            caso.responde(janela);
        });
        EXPECT_EQ(janela.exec(), caso.resultado);
        EXPECT_FALSE(resumoVisivel);
        EXPECT_FALSE(linhasVisiveis);
        EXPECT_EQ(bipes, 1) << "the error sound (a beep without its file)";
    }
}

TEST_F(MensagemTest, MostraMensagemShowsTheTextInLinesAndF5ClosesIt) {
    QString texto;
    int tamanho = 0;
    bool painelVisivel = true;
    apoio::quandoAtiva([&](QWidget* w) {
        auto* janela = qobject_cast<TF_Mensagem*>(w);
        ASSERT_NE(janela, nullptr);
        texto = janela->lblPnlMsg->text();
        tamanho = janela->lblPnlMsg->font().pointSize();
        painelVisivel = janela->Panel1->isVisible();
        EXPECT_TRUE(janela->testAttribute(Qt::WA_WState_Visible));
        EXPECT_TRUE(janela->windowFlags() & Qt::WindowStaysOnTopHint);
        testsupport::screenshot(janela, QStringLiteral("mensagem_linhas"));
        apoio::tecla(Qt::Key_F5);
    });
    MostraMensagem(
        QStringLiteral("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "), 27);
    // The trailing space is still there: this call shows the text as given, while
    // MostraMensagemPadrao trims it.
    EXPECT_EQ(texto, "Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! ");
    EXPECT_EQ(tamanho, 27);
    EXPECT_FALSE(painelVisivel);
}

TEST_F(MensagemTest, MostraMensagemPadraoTrimsShowsOnlyOkAndSoundsWhenAsked) {
    for (const bool som : {true, false}) {
        bipes = 0;
        QString texto;
        int tamanho = 0;
        // Starts true for the same reason as above: only a lambda that really ran can make it
        // false.
        bool simOuNao = true;
        apoio::quandoAtiva([&](QWidget* w) {
            auto* janela = qobject_cast<TF_MensagemPadrao*>(w);
            ASSERT_NE(janela, nullptr);
            texto = janela->lblMsg->text();
            tamanho = janela->lblMsg->font().pointSize();
            simOuNao = janela->btnSim->isVisible() || janela->btnNao->isVisible();
            EXPECT_EQ(janela->windowTitle(), "Mensagem");
            if (som) testsupport::screenshot(janela, QStringLiteral("mensagem_padrao"));
            apoio::tecla(Qt::Key_Return);
        });
        MostraMensagemPadrao(QStringLiteral("  ATENÇÃO! Não existe(m) pesagem(s) para esta operação.\n "), 24, som);
        // Both the leading spaces and the final newline and space are gone.
        EXPECT_EQ(texto.toStdString(), "ATENÇÃO! Não existe(m) pesagem(s) para esta operação.");
        EXPECT_EQ(tamanho, 24);
        EXPECT_FALSE(simOuNao);
        EXPECT_EQ(bipes, som ? 1 : 0);
    }
}

TEST_F(MensagemTest, AWorkerThreadsMessageOpensOnTheScreensThread) {
    QThread* threadDaJanela = nullptr;
    apoio::quandoAtiva([&](QWidget* w) {
        threadDaJanela = w->thread();
        qobject_cast<TF_MensagemPadrao*>(w)->btnOk->click();
    });
    // Written by the worker and polled by the test thread, hence atomic.
    std::atomic<bool> terminou{false};
    std::thread trabalhador([&] {
        MostraMensagemPadrao(QStringLiteral("Impressora não respondeu."), 20, true);
        terminou = true;
    });
    // The wait keeps this thread's event loop turning, which it must do for the window to open
    // here and be answered. Joining first would block the very thread that the worker's call
    // depends on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminou.load(); }, 8000));
    trabalhador.join();
    EXPECT_EQ(threadDaJanela, QThread::currentThread());
}

TEST_F(MensagemTest, TheLabelScreensWindowTellsTheAnswerInResultado) {
    const struct {
        const char* como;
        std::function<void(TF_ImpressaoEtiquetasMensagem&)> responde;
        // Two answers are checked because the modal result alone is ambiguous: Sim and OK both end
        // with mrOk, and only resultado tells them apart, as 6 and 1. Esc gives the same pair as
        // Não, 7 and mrCancel.
        int resultado, modal;
    } casos[] = {
        {"&Sim", [](TF_ImpressaoEtiquetasMensagem& m) { m.SpeedButton2->click(); }, 6, mrOk},
        {"&Não", [](TF_ImpressaoEtiquetasMensagem& m) { m.SpeedButton3->click(); }, 7, mrCancel},
        {"Esc", [](TF_ImpressaoEtiquetasMensagem&) { apoio::tecla(Qt::Key_Escape); }, 7, mrCancel},
        {"&OK", [](TF_ImpressaoEtiquetasMensagem& m) { m.SpeedButton1->click(); }, 1, mrOk},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        bipes = 0;
        TF_ImpressaoEtiquetasMensagem janela;
        janela.Panel1->setCaption(QStringLiteral("Etiqueta não encontrada. Deseja imprimir outra?"));
        apoio::quandoAtiva([&](QWidget*) {
            if (caso.resultado == 6) testsupport::screenshot(&janela, QStringLiteral("impressao_etiquetas_mensagem"));
            caso.responde(janela);
        });
        EXPECT_EQ(janela.exec(), caso.modal);
        EXPECT_EQ(janela.resultado, caso.resultado);
        EXPECT_EQ(bipes, 1);
    }
}

// The smallest playable sound: a WAV header and a few silent samples.
void escreveWav(const QString& caminho) {
    // 800 zero bytes are 400 samples of 16 bits, which at 8000 samples a second last 0.05 s.
    QByteArray dados(800, '\0');
    QByteArray wav;
    // WAV numbers are stored lowest byte first, whatever the machine's own order: u32(16) appends
    // 10 00 00 00 in hex.
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](quint16 v) { wav.append(char(v & 0xFF)).append(char(v >> 8)); };
    wav.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format block and 8
    // for the data header make 36, so with 800 bytes of sound it is 836.
    u32(36 + dados.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of 2 bytes each on one channel.
    u32(16000);
    u16(2);
    u16(16);
    wav.append("data");
    u32(dados.size());
    wav.append(dados);
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(wav);
}

TEST_F(MensagemTest, TheErrorSoundPlaysItsFileOrBeepsWhenItIsMissing) {
    EXPECT_EQ(vemra::arquivoSomErro(), "/nonexistent/Erro.wav");
    // With the variable gone, the path falls back to Erro.wav in the current directory.
    qunsetenv("VEMRA_SOM_ERRO");
    EXPECT_EQ(vemra::arquivoSomErro(), QDir::current().filePath(QStringLiteral("Erro.wav")));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Erro.wav"));
    // Declared before both players, so it outlives them.
    QObject dono;
    // Both players get the same path; the only difference is that the file is written between
    // them. The first one finds nothing there and beeps.
    TPlayerSom semArquivo(arquivo, &dono);
    EXPECT_EQ(semArquivo.toca(), TPlayerSom::Tocou::Bipe);
    EXPECT_EQ(bipes, 1);
    escreveWav(arquivo);
    TPlayerSom comArquivo(arquivo, &dono);
    EXPECT_EQ(comArquivo.toca(), TPlayerSom::Tocou::Arquivo);
    QTest::qWait(100);  // playing (or failing to, without a sound card) is never an error
    // Still the one beep of the first player: the second did not fall back, not even during the
    // wait.
    EXPECT_EQ(bipes, 1);
}

}  // namespace
