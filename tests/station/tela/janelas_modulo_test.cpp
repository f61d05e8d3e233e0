// Every window of the module, found in its sources, opened on the offscreen display in the three languages: no key
// answers two controls. A new window cannot escape: the test fails until it is opened here.
#include "../../forms/atalhos.h"
#include "../retorno/retorno_apoio.h"
#include "devices/portaserial.h"
#include "devices/tela/configuracaoporta.h"
#include "entry/erro.h"
#include "entry/inconsistencia.h"
#include "estacao.h"
#include "forms/mensagem.h"
#include "forms/mensagempadrao.h"
#include "forms/mensagenspesagem.h"
#include "forms/pesquisaglobal5.h"
#include "forms/pesquisaoutras.h"
#include "forms/preview.h"
#include "forms/verificasenha.h"
#include "labels/tela/impressaograf.h"
#include "labels/tela/impressaografenviar.h"
#include "labels/tela/pesagemquarteioimpressora.h"
#include "labels/tela/portaimpressao.h"
#include "orders/controleparada.h"
#include "orders/pesagemdesossa.h"
#include "orders/pesagemdesossaimpressao.h"
#include "rastreio/tela/telarastreio.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "station/tela/pesagemdesossadetalheestorno.h"
#include "station/tela/pesagemdesossaleituraetiqueta.h"
#include "station/tela/pesagemretorno.h"
#include "station/tela/retornodialogos.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

namespace {

// The classes of the module's sources and the classes each derives from.
std::map<QString, QStringList> classesDasFontes() {
    // Keyed by class name alone, so declarations of the same name in different files share one
    // entry.
    std::map<QString, QStringList> bases;
    // Only a class with a base list matches: the text between the colon and the brace may not
    // contain a semicolon, which leaves out forward declarations. From "class A final : public B,
    // public C {" the captures are "A" and "public B, public C ".
    const QRegularExpression declaracao(QStringLiteral("\\bclass\\s+(\\w+)(?:\\s+final)?\\s*:\\s*([^{;]+)\\{"));
    // Needs the access word in front of the name. A qualified name is kept whole, so it is later
    // looked up with its namespace.
    const QRegularExpression base(QStringLiteral("(?:public|protected|private)\\s+([\\w:]+)"));
    QDirIterator arquivos(QStringLiteral(VEMRA_SOURCE_DIR "/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                          QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile f(arquivos.next());
        // An unreadable file is passed over; the test's check on the number of windows catches a
        // tree that was not read at all.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = declaracao.globalMatch(texto); m.hasNext();) {
            const auto achado = m.next();
            // Creates the entry even when no base is captured, as for "enum class E : int {"; such
            // a name has an empty list and so is not a window.
            QStringList& daClasse = bases[achado.captured(1)];
            for (auto b = base.globalMatch(achado.captured(2)); b.hasNext();) daClasse << b.next().captured(1);
        }
    }
    return bases;
}

// The module's windows: every class that is, through its bases, a dialog or a main window.
std::set<QString> janelasDasFontes() {
    const auto bases = classesDasFontes();
    // Answers already worked out, so a base shared by many windows is followed only once.
    std::map<QString, bool> janela;
    // A std::function rather than a plain lambda, because it calls itself by name.
    std::function<bool(const QString&)> eJanela = [&](const QString& classe) {
        // The search ends at these two Qt names. Another class that the sources do not declare,
        // such as QWidget, falls through to the lookup below and gives false.
        if (classe == QLatin1String("QDialog") || classe == QLatin1String("QMainWindow")) return true;
        const auto b = bases.find(classe);
        if (b == bases.end()) return false;
        if (const auto j = janela.find(classe); j != janela.end()) return j->second;
        janela[classe] = false;  // a cycle of names is not a window
        bool resposta = false;
        // One base that leads to a window is enough, and once it is found the remaining bases are
        // not followed. The recursion changes only janela, so the iterator into bases stays valid.
        for (const QString& pai : b->second) resposta = resposta || eJanela(pai);
        return janela[classe] = resposta;
    };
    std::set<QString> janelas;
    // Only names declared in the sources are tried, so QDialog and QMainWindow themselves are not
    // in the result.
    for (const auto& [classe, pais] : bases)
        if (eJanela(classe)) janelas.insert(classe);
    return janelas;
}

class JanelasModuloTest : public testsupport::EstacaoBase {
protected:
    // Runs before the test body, so the data is in place when the factories build windows that
    // read the database.
    JanelasModuloTest() { admin(testsupport::kCaixaRetornoNaOrdem); }

    using Fabrica = std::function<std::unique_ptr<QWidget>()>;

    // How each window is opened; a base class names the window that opens it with its controls.
    struct Abertura {
        // Empty for a base class; the test skips such entries when it opens windows.
        Fabrica fabrica;
        // Null for a window that is opened directly.
        const char* baseDe = nullptr;
    };

    // Maps each window class to the way it is opened. Nothing is built here: the factories run
    // later, once per language. They outlive this call, so they may hold on to fixture members and
    // to the database, but a local such as pedido has to be captured by value.
    std::map<QString, Abertura> aberturas() {
        db::Database& banco = database.main();
        PedidoEstorno pedido;
        pedido.idOrdemProducao = 1003;
        pedido.empresa = 1;
        pedido.usuario = QStringLiteral("OPERADOR");
        const auto base = [](const char* janela) { return Abertura{{}, janela}; };
        // Wraps a lambda that returns a pointer to a concrete window; Fabrica converts the result
        // to a QWidget pointer.
        const auto so = [](auto f) { return Abertura{Fabrica(std::move(f)), nullptr}; };
        // A map keeps a single entry per key, so a name listed twice would lose one of its entries
        // without any error.
        return {
            {"TJanela5", base("TF_Mensagem")},
            {"TF_Global_Form5", base("TF_Single_Form5")},
            {"TF_Single_Form5", base("TF_PesagemQuarteioImpressora")},
            {"TF_Consult_Form5", base("TF_PesagemDesossa")},
            {"TF_DetailGrid5", base("TF_PesagemDesossaDetalhe")},
            {"TF_Print_Form5", base("TF_PesagemDesossaImpressao")},
            {"TFilter5", base("TF_VerificaSenha")},
            {"TCF_Login", base("TF_LoginLiberacaoPesagemDesossa")},
            {"TCF_MensagensPesagemDesossa", base("TF_MensagensPesagemDesossa")},
            {"TCF_PesagemDesossa", base("TF_PesagemDesossa")},
            {"TCF_PesagemDesossaDetalhe", base("TF_PesagemDesossaDetalhe")},
            {"TCF_PesagemDesossaImpressao", base("TF_PesagemDesossaImpressao")},
            {"ConfiguracaoPortaSerial",
             so([this] { return std::make_unique<ConfiguracaoPortaSerial>(portaLeitor, nullptr); })},
            {"TF_Erro", so([] { return std::make_unique<TF_Erro>(); })},
            {"TF_ProcessarContabilizacaoInconsistencia",
             so([] { return std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(); })},
            {"TF_Mensagem", so([] { return std::make_unique<TF_Mensagem>(); })},
            {"TF_MensagemPadrao", so([] { return std::make_unique<TF_MensagemPadrao>(); })},
            {"TF_ImpressaoEtiquetasMensagem", so([] { return std::make_unique<TF_ImpressaoEtiquetasMensagem>(); })},
            {"TF_MensagensPesagemDesossa",
             so([this] { return std::make_unique<TF_MensagensPesagemDesossa>(&rejeicao, nullptr); })},
            {"TF_VerificaSenha", so([] { return std::make_unique<TF_VerificaSenha>(); })},
            {"TF_LoginLiberacaoPesagemDesossa", so([] { return std::make_unique<TF_LoginLiberacaoPesagemDesossa>(); })},
            {"TF_PesquisaGlobal5", so([] { return std::make_unique<TF_PesquisaGlobal5>(); })},
            {"TF_PesquisaGlobal2", so([] { return std::make_unique<TF_PesquisaGlobal2>(); })},
            {"TF_PesquisaGlobal", so([] { return std::make_unique<TF_PesquisaGlobal>(); })},
            {"TF_PesquisaGlobal5Report", so([] { return std::make_unique<TF_PesquisaGlobal5Report>(); })},
            {"TF_Preview", so([] {
                 auto preview = std::make_unique<TF_Preview>();
                 // Callbacks that do nothing are enough, since the test opens the preview but
                 // starts no export.
                 preview->exportaPdf = [] {};  // with its exports
                 preview->exportaPlanilha = [] {};
                 return preview;
             })},
            {"TF_PesagemDesossa", so([] { return std::make_unique<TF_PesagemDesossa>(); })},
            {"TF_ControleParadaProducao", so([] { return std::make_unique<TF_ControleParadaProducao>(); })},
            {"TF_PesagemDesossaImpressao",
             so([this] { return std::make_unique<TF_PesagemDesossaImpressao>(entrada); })},
            {"TF_PesagemDesossaDetalhe",
             so([this, &banco] { return std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &banco); })},
            {"TF_Rastreio", so([&banco] { return std::make_unique<TF_Rastreio>(banco); })},
            {"TF_PesagemDesossaDetalheEstorno",
             so([&banco, pedido] { return std::make_unique<TF_PesagemDesossaDetalheEstorno>(banco, pedido); })},
            {"TF_PesagemDesossaLeituraEtiqueta",
             so([] { return std::make_unique<TF_PesagemDesossaLeituraEtiqueta>(); })},
            {"TF_PesagemDesossaRetorno", so([this, &banco] {
                 // Worked out on each call, so every opening gets fresh data for the devices and
                 // the database.
                 const AberturaRetorno a = testsupport::aberturaRetorno(dispositivos, banco, QString());
                 return std::make_unique<TF_PesagemDesossaRetorno>(banco, entrada, a, dispositivos);
             })},
            {"TF_PesagemDesossaRetornoEstorno", so([&banco] {
                 return std::make_unique<TF_PesagemDesossaRetornoEstorno>(banco, 1003, QVariant(1),
                                                                          QStringLiteral("S"));
             })},
            {"TF_Impressao2Via", so([this, &banco] {
                 // The lot's id is looked up by its box number when the window is opened, so the
                 // box must already be in the database.
                 const double lote = database
                                         .adminValue(QStringLiteral("SELECT id_lote_entrada FROM vemra_pcp.lote_entrada"
                                                                    " WHERE numero_caixa = '800001'"))
                                         .toDouble();
                 return std::make_unique<TF_Impressao2Via>(banco, lote);
             })},
            {"TF_PesagemQuarteioImpressora", so([] { return std::make_unique<TF_PesagemQuarteioImpressora>(); })},
            {"TF_PortaImpressao", so([] { return std::make_unique<TF_PortaImpressao>(); })},
            {"TF_ImpressaoEtiquetaInternaGRF",
             so([&banco] { return std::make_unique<TF_ImpressaoEtiquetaInternaGRF>(banco); })},
            {"TF_ImpressaoEtiquetaInternaGRF_Enviar", so([&banco] {
                 // Built inside the factory because the window takes the list over by move, and
                 // the factory is called again for the next language.
                 std::vector<labels::ArquivoGrf> arquivos{{1, QStringLiteral("LOGO.GRF"), QStringLiteral("Logotipo")}};
                 return std::make_unique<TF_ImpressaoEtiquetaInternaGRF_Enviar>(banco, std::move(arquivos),
                                                                                QStringLiteral("LPT1"));
             })},
        };
    }

    // Stands in for the station that the rejection messages report to. It does nothing, and as a
    // fixture member it outlives the windows that receive its address.
    struct Rejeicao : TEstacaoRejeicao {
        void setCancelou(bool) override {}
        void GravaLog(const QString&) override {}
    } rejeicao;
    PortaSerial portaLeitor;
    // Declared before dispositivos, which is built from it.
    SeletorBalanca seletor;
    DispositivosBalanca dispositivos{seletor};
};

TEST_F(JanelasModuloTest, EveryWindowOfTheModuleAnswersEachKeyWithOneControlInTheThreeLanguages) {
    // The reversal windows in aberturas() are given the same order number, 1003.
    entra(1003);
    const std::set<QString> janelas = janelasDasFontes();
    // With an empty set the loop below would check nothing and pass, so the test stops here
    // instead.
    ASSERT_GT(janelas.size(), 20u) << "the sources were not read";
    auto tabela = aberturas();
    for (const QString& janela : janelas) {
        const auto a = tabela.find(janela);
        if (a == tabela.end()) {
            // Reported without stopping, so one run lists all the windows that still need an
            // entry.
            ADD_FAILURE() << janela.toStdString() << " is a window of the module that this test does not open";
            continue;
        }
        if (a->second.baseDe) {
            // Only one step is checked at a time. TF_Global_Form5 names TF_Single_Form5, which has
            // its own turn in this loop and names TF_PesagemQuarteioImpressora, the one with a
            // factory.
            EXPECT_TRUE(tabela.count(QString::fromLatin1(a->second.baseDe)) && janelas.count(a->second.baseDe))
                << janela.toStdString() << " is opened through " << a->second.baseDe;
        }
    }
    // The opposite direction: an entry whose class was removed, or no longer derives from a
    // window, fails too.
    for (const auto& [nome, abertura] : tabela)
        EXPECT_TRUE(janelas.count(nome)) << nome.toStdString() << " is no longer a window of the module";

    // A message a window shows as it opens (a device it cannot reach, an empty list) is closed and the window
    // checked all the same.
    QPointer<QWidget> aberta;
    // A modal message runs its own event loop and would block the factory or show() for good; the
    // timer still fires inside that loop and closes it.
    QTimer fechaMensagens;
    QObject::connect(&fechaMensagens, &QTimer::timeout, [&aberta] {
        QWidget* modal = QApplication::activeModalWidget();
        // The window under test may itself be modal and must stay open. While a factory runs
        // aberta is null, because the previous window is gone, so a message raised in a
        // constructor is closed as well.
        if (modal && modal != aberta) modal->close();
    });
    // Keeps repeating, so several messages in a row are closed one after another.
    fechaMensagens.start(50);
    for (const char* sufixo : {"", "es", "en"}) {
        // Built before the windows of this pass, since they must be created with the language
        // already in place.
        atalhos::Idioma idioma{QString::fromLatin1(sufixo)};
        SCOPED_TRACE(*sufixo ? sufixo : "pt");
        if (*sufixo) {
            // Without a loaded catalogue the pass would only repeat the texts of the first
            // language and prove nothing.
            ASSERT_GT(idioma.catalogos(), 0);
        }
        for (const auto& [nome, abertura] : tabela) {
            // Calling an empty std::function throws.
            if (!abertura.fabrica) continue;
            SCOPED_TRACE(nome.toStdString());
            std::unique_ptr<QWidget> w = abertura.fabrica();
            // Set before show(), so that the timer can tell this window from a message it raises.
            aberta = w.get();
            w->show();
            // Lets the work queued by showing the window finish, so the keys are checked on its
            // settled controls.
            QCoreApplication::processEvents();
            // Compared with an empty list rather than by size, so a failure prints the conflicts
            // themselves.
            EXPECT_EQ(atalhos::conflitos(w.get()), QStringList());
            w->hide();
            // Destroyed before the next window is built, which also clears aberta; the events
            // still pending are then handled so that they do not reach into the next check.
            w.reset();
            QCoreApplication::processEvents();
        }
    }
}

}  // namespace
