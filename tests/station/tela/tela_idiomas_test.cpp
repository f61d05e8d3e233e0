// The station in the operator's language on the real screen: what the operator reads, not only what the
// catalogues hold.
#include "../../forms/atalhos.h"
#include "common/numbers.h"
#include "estacao.h"
#include "forms/mensagenspesagem.h"
#include "labels/tela/pesagemquarteioimpressora.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::esperarAte;

// One row per language. The title, the scale words and the entry mode are compared whole. The
// selector, refusal and minimum texts are looked for inside a longer caption, so their leading and
// trailing spaces count. The suffix is read as Latin-1, the other fields as UTF-8.
struct Idioma {
    const char* sufixo;
    const char* titulo;
    const char* produtoDaOrdem;  // in the order selector
    const char* estavel;
    const char* movimento;
    const char* leitor;  // the entry mode
    const char* recusa;  // the weight refusal, its words around the numbers
    const char* abaixo;
};

const Idioma kIdiomas[] = {
    {"es", "Detalles Entrada Producción", " Producto: ", "Estable", "En movimiento", "Lector", "Peso Inválido !!! ",
     " debajo del peso mínimo "},
    {"en", "Production Entry Details", " Product: ", "Stable", "Moving", "Reader", "Invalid Weight !!! ",
     " below the minimum weight "},
};

class TelaIdiomasTest : public testsupport::EstacaoBase {
protected:
    // The language is chosen before the screen opens, as the host does.
    void abre(const Idioma& idioma) {
        catalogos = std::make_unique<atalhos::Idioma>(QString::fromLatin1(idioma.sufixo));
        ASSERT_GT(catalogos->catalogos(), 0);
        entra(1001);
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &database.main());
        tela->show();
        // A maximized or full-screen state is cleared first, so that the fixed size on the next
        // line takes effect.
        tela->setWindowState(Qt::WindowNoState);
        tela->resize(1366, 768);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    }
    // Sends one reading and waits until the gross weight on the display shows it, so that later
    // checks see its effect. Pass a weight the display does not already show, or the wait ends at
    // once.
    void pesa(double kg, bool estavel = true) {
        balanca.escrever(testsupport::leitura(kg, estavel));
        ASSERT_TRUE(esperarAte([&] { return tela->Label8->text() == formatWeight(kg); })) << kg;
        QCoreApplication::processEvents();
    }
    // The product typed and the weighing opened on the scale, the automatic weighing off.
    void pesagemAberta() {
        QTest::keyClicks(tela->Edit3, QStringLiteral("1001"));
        QTest::keyClick(tela->Edit3, Qt::Key_Tab);
        ASSERT_TRUE(esperarAte([&] { return tela->controlador().estado().tela.aberta; }));
        // A click toggles the box, so it is clicked only when checked; otherwise it would turn the
        // automatic weighing on.
        if (tela->CheckBox1->isChecked()) tela->CheckBox1->click();
    }
    // The window goes before the catalogues it was opened under, also when a failed assertion
    // leaves a loop midway. After a complete loop both pointers are already empty and the resets
    // do nothing.
    ~TelaIdiomasTest() override {
        tela.reset();
        catalogos.reset();
    }

    std::unique_ptr<atalhos::Idioma> catalogos;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
};

TEST_F(TelaIdiomasTest, TheStationsCaptionsOrderSelectorAndScaleWordsAreInTheOperatorsLanguage) {
    for (const Idioma& idioma : kIdiomas) {
        SCOPED_TRACE(idioma.sufixo);
        abre(idioma);
        EXPECT_EQ(tela->windowTitle(), QString::fromUtf8(idioma.titulo));
        ASSERT_GT(tela->cmbOrdemProducao->count(), 0);
        EXPECT_TRUE(tela->cmbOrdemProducao->itemText(0).contains(QString::fromUtf8(idioma.produtoDaOrdem)))
            << tela->cmbOrdemProducao->itemText(0).toStdString();
        // The Spanish " Producto: " does not contain " Produto: ", so this catches an untranslated
        // caption in both languages.
        EXPECT_FALSE(tela->cmbOrdemProducao->itemText(0).contains(QStringLiteral(" Produto: ")));
        EXPECT_EQ(tela->modos[mLeitor]->text(), QString::fromUtf8(idioma.leitor));
        pesagemAberta();
        pesa(40, false);
        EXPECT_EQ(tela->lblEstadoPeso->text(), QString::fromUtf8(idioma.movimento));
        // Less the tares of 3.300 and 4.000 this is 45.000 net, above the minimum of 30.000, so
        // the state reads stable and not out of limits.
        pesa(52.3);
        EXPECT_EQ(tela->lblEstadoPeso->text(), QString::fromUtf8(idioma.estavel));
        EXPECT_EQ(atalhos::conflitos(tela.get()), QStringList());
        testsupport::screenshot(tela.get(), QStringLiteral("estacao_idioma_") + QString::fromLatin1(idioma.sufixo));
        // Both are released before the next turn: assigning in abre builds the new catalogues
        // before the old ones are destroyed.
        tela.reset();
        catalogos.reset();
    }
}

// The weight refusal of the confirmation with its numbers, in the operator's language.
TEST_F(TelaIdiomasTest, TheWeightRefusalIsInTheOperatorsLanguage) {
    QTemporaryDir spool;
    qputenv("VEMRA_PASTA_IMPRESSAO", spool.path().toUtf8());
    for (const Idioma& idioma : kIdiomas) {
        SCOPED_TRACE(idioma.sufixo);
        abre(idioma);
        pesagemAberta();
        pesa(20);  // 12.700 net, below the minimum of 30.000
        QString recusa, botoes;
        // Stays false if the refusal never opens, so a missing window fails the test too.
        bool fechouComF4 = false;
        // Armed before F5, because the handler has to act while the window is open. The texts are
        // copied out here and checked after it has closed.
        testsupport::whenModal([&](QWidget* w) {
            auto* janela = qobject_cast<TF_MensagensPesagemDesossa*>(w);
            if (!janela) {
                w->close();
                return;
            }
            recusa = janela->Label1->text();
            botoes = janela->B_Continuar->text() + u'|' + janela->B_Cancelar->text();
            // The refusal's keys are the same in every language: F4 cancels.
            QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela, Qt::Key_F4);
            fechouComF4 = !janela->isVisible();
            // Closes the window if F4 did not, so the test fails instead of waiting on it.
            if (!fechouComF4) w->close();
        });
        QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela.get(), Qt::Key_F5);
        EXPECT_TRUE(fechouComF4);
        // Only the key names and their order are checked: the joined text must begin with F5, and
        // the bar pins F4 to the start of the second caption.
        EXPECT_TRUE(botoes.startsWith(QStringLiteral("<F5> ")) && botoes.contains(QStringLiteral("|<F4> ")))
            << botoes.toStdString();
        EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(idioma.recusa))) << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(QString::fromUtf8(idioma.abaixo))) << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(QStringLiteral("12.7"))) << recusa.toStdString();
        tela.reset();
        catalogos.reset();
    }
    qunsetenv("VEMRA_PASTA_IMPRESSAO");
}

// Every message of every catalogue of the module has its translation.
TEST(Catalogos, NoEntryIsUnfinished) {
    QStringList faltam;
    QDirIterator arquivos(QStringLiteral(VEMRA_SOURCE_DIR "/src"), {QStringLiteral("*.ts")}, QDir::Files,
                          QDirIterator::Subdirectories);
    // The first alternative finds an empty translation, marked or not, such as a self-closed
    // element; the second finds an entry still marked unfinished although it has text.
    const QRegularExpression vazia(
        QStringLiteral("<translation( type=\"unfinished\")?\\s*(/>|>\\s*</translation>)|"
                       "type=\"unfinished\""));
    int lidos = 0;
    while (arquivos.hasNext()) {
        const QString caminho = arquivos.next();
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        ++lidos;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = vazia.globalMatch(texto); m.hasNext();) {
            const auto achado = m.next();
            faltam << caminho.mid(caminho.indexOf(QStringLiteral("/src/")) + 1) + QStringLiteral(":") +
                          QString::number(texto.left(achado.capturedStart()).count(u'\n') + 1);
        }
    }
    // Without this a wrong folder would read nothing and pass with an empty list.
    EXPECT_GE(lidos, 2);
    EXPECT_EQ(faltam, QStringList());
}

}  // namespace
