/*
 * Tests what the base screens have in common: the Enter and Esc keys, the toolbars, the guard
 * against a second click during a report, the preview and the change of language at run time. The
 * keyboard cases put the same four controls into several base classes, built by cria and filled by
 * preenche, and then send key events. Screens run with exec are driven by callbacks registered
 * beforehand, since exec returns only when the screen closes.
 */
#include "apoio.h"
#include "common/guard.h"
#include "db/error.h"
#include "forms/detailgrid5.h"
#include "forms/filter5.h"
#include "forms/form5.h"
#include "forms/print5.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <memory>

namespace {

// The controls of a test screen, in tab order: an edit, a memo, a grid of three columns, another edit.
struct Controles {
    // The screen's Corpo is the parent of all four widgets and deletes them, so these pointers are
    // valid only while the screen lives.
    QLineEdit* edit1;
    QPlainTextEdit* memo;
    QTableView* grade;
    QLineEdit* edit2;
};

Controles preenche(TJanela5& tela) {
    auto* layout = new QVBoxLayout(tela.Corpo);
    // Braced initialisers are evaluated from left to right, so the widgets are created in the
    // order of the fields. Qt's default tab order follows creation, and the Enter test relies on
    // it.
    Controles c{new QLineEdit(tela.Corpo), new QPlainTextEdit(tela.Corpo), new QTableView(tela.Corpo),
                new QLineEdit(tela.Corpo)};
    // Two rows by three columns, so column 2 is the last. The grid is the model's parent and
    // deletes it.
    auto* modelo = new QStandardItemModel(2, 3, c.grade);
    c.grade->setModel(modelo);
    for (QWidget* w : {static_cast<QWidget*>(c.edit1), static_cast<QWidget*>(c.memo), static_cast<QWidget*>(c.grade),
                       static_cast<QWidget*>(c.edit2)})
        layout->addWidget(w);
    return c;
}

enum class Base { Single, DetailGrid, Print, Filter };

std::unique_ptr<TJanela5> cria(Base base) {
    switch (base) {
        case Base::Single:
            return std::make_unique<TF_Single_Form5>();
        case Base::DetailGrid:
            return std::make_unique<TF_DetailGrid5>();
        case Base::Print:
            return std::make_unique<TF_Print_Form5>();
        case Base::Filter:
            return std::make_unique<TFilter5>();
    }
    // Reached just for a value outside the enum, since the switch returns for each of its four
    // names.
    return nullptr;
}

const char* nome(Base base) {
    const char* nomes[] = {"TF_Single_Form5", "TF_DetailGrid5", "TF_Print_Form5", "TFilter5"};
    // The enum value is the index, so the names must stay in the order of Base: Base::Print is 2
    // and gives "TF_Print_Form5".
    return nomes[int(base)];
}

void enter(QWidget* controle) {
    QTest::keyClick(controle, Qt::Key_Return);
}

TEST(TeclaEnter, MovesOnExceptInGridsAndInTheScreensMultiLineBoxes) {
    for (const Base base : {Base::Single, Base::DetailGrid, Base::Print, Base::Filter}) {
        SCOPED_TRACE(nome(base));
        auto tela = cria(base);
        const Controles c = preenche(*tela);
        tela->show();
        // hasFocus is false in a window that isn't active, so the focus checks below mean nothing
        // until activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));

        c.edit1->setFocus();
        enter(c.edit1);
        EXPECT_TRUE(c.memo->hasFocus()) << "an edit box passes the focus on";

        c.memo->setPlainText(QStringLiteral("linha"));
        // setPlainText leaves the cursor at the start. Without this move, Enter would give
        // "\nlinha" instead of "linha\n".
        c.memo->moveCursor(QTextCursor::End);
        enter(c.memo);
        if (base == Base::Filter) {
            EXPECT_TRUE(c.grade->hasFocus()) << "a dialog moves on from a memo too";
            EXPECT_EQ(c.memo->toPlainText(), "linha");
        } else {
            EXPECT_TRUE(c.memo->hasFocus());
            EXPECT_EQ(c.memo->toPlainText(), "linha\n");
        }

        c.grade->setFocus();
        // Starts at row 1, column 1. The first Enter goes to column 2, the last one, and the
        // second wraps to column 0 of the same row, with the focus still in the grid.
        c.grade->setCurrentIndex(c.grade->model()->index(1, 1));
        enter(c.grade);
        EXPECT_EQ(c.grade->currentIndex().column(), 2);
        enter(c.grade);
        EXPECT_EQ(c.grade->currentIndex().column(), 0) << "from the last column back to the first";
        EXPECT_EQ(c.grade->currentIndex().row(), 1);
        EXPECT_TRUE(c.grade->hasFocus());
    }
}

TEST(TeclaEsc, LeavesEveryBaseWithCancel) {
    for (const Base base : {Base::Single, Base::DetailGrid, Base::Print, Base::Filter}) {
        SCOPED_TRACE(nome(base));
        auto tela = cria(base);
        const Controles c = preenche(*tela);
        c.edit1->setFocus();
        // Registered before exec because exec blocks. The key arrives while the screen is running,
        // and its result code is what exec returns.
        apoio::quandoAtiva([&](QWidget*) { apoio::tecla(Qt::Key_Escape); });
        EXPECT_EQ(tela->exec(), mrCancel);
    }
}

TEST(TFilter5, OkAndCancelLetTheEditFinishThenCloseWithTheirResults) {
    for (const bool ok : {true, false}) {
        TFilter5 dialogo;
        const Controles c = preenche(dialogo);
        int terminou = 0;
        // Calling click() from code doesn't move the focus by itself, so this signal has to come
        // from how the dialog reacts to the button. The count must be exactly one on both paths:
        // none would lose the edit, two would run a field's handling twice.
        QObject::connect(c.edit1, &QLineEdit::editingFinished, [&] { ++terminou; });
        apoio::quandoAtiva([&](QWidget*) {
            c.edit1->setFocus();
            QTest::keyClicks(c.edit1, QStringLiteral("abc"));
            (ok ? dialogo.SpeedButton2 : dialogo.SpeedButton1)->click();
        });
        EXPECT_EQ(dialogo.exec(), ok ? mrOk : mrCancel);
        EXPECT_EQ(terminou, 1);
    }
}

TEST(BarrasDeFerramentas, EachBaseShowsItsButtons) {
    TF_Single_Form5 single;
    single.setWindowTitle(QStringLiteral("Tela simples"));
    single.Panel_ToolBar->adicionaBotao(QStringLiteral("B_Confirma"), Figura::Ok, single.B_Sair)
        ->setText(QStringLiteral("&Confirma"));
    preenche(single);
    TF_Consult_Form5 consulta;
    TF_DetailGrid5 detalhe;
    TF_Print_Form5 relatorio;
    TFilter5 filtro;
    EXPECT_EQ(consulta.B_Sair->toolTip(), "Fechar a janela");
    // isVisibleTo tells whether the button would appear if its screen were shown, so hidden
    // buttons can be checked before show().
    EXPECT_FALSE(consulta.b_grafico->isVisibleTo(&consulta));
    EXPECT_FALSE(relatorio.B_Exportar->isVisibleTo(&relatorio));
    EXPECT_FALSE(relatorio.B_Envia->isVisibleTo(&relatorio));
    EXPECT_EQ(filtro.windowTitle(), "Filter5");
    EXPECT_EQ(TF_Global_Form5().windowTitle(), "<Inserir um Título>");
    const std::pair<TJanela5*, const char*> telas[] = {{&single, "base_single"},
                                                       {&consulta, "base_consult"},
                                                       {&detalhe, "base_detailgrid"},
                                                       {&relatorio, "base_print"},
                                                       {&filtro, "base_filter"}};
    for (const auto& [tela, arquivo] : telas) {
        // Uses the screen's preferred width but at least 420: a hint of 300 gives 420, a hint of
        // 500 stays 500.
        tela->resize(std::max(tela->sizeHint().width(), 420), 220);
        tela->show();
        // Toolbar buttons never take the focus away from the control being edited.
        for (QToolButton* botao : tela->Panel_ToolBar->findChildren<QToolButton*>())
            EXPECT_EQ(botao->focusPolicy(), Qt::NoFocus) << botao->objectName().toStdString();
        testsupport::screenshot(tela, QString::fromLatin1(arquivo));
    }
}

// A report screen whose print action takes a while: the operator clicks again meanwhile.
class RelatorioLento : public TF_Print_Form5 {
public:
    int execucoes = 0;
    bool falha = false;

protected:
    void B_ImprimeClick() override {
        // Counted before the nested clicks, so each click that gets past the guard adds one more.
        // Without the guard, the click on B_Imprime would call this handler again without end.
        ++execucoes;
        B_Imprime->click();  // a second click while the report runs
        B_Visualiza->click();
        if (falha) throw vemra::Error(QStringLiteral("impressora desligada"));
    }
    void B_VisualizaClick() override { ++execucoes; }
};

TEST(TF_Print_Form5, AClickWhileAReportRunsIsIgnoredAndTheGuardIsReleasedAfterAnError) {
    // The exception thrown in the click handler doesn't reach the test body. It ends up in this
    // list, which is compared at the end.
    apoio::CapturaErros erros;
    RelatorioLento tela;
    tela.B_Imprime->click();
    EXPECT_EQ(tela.execucoes, 1);
    EXPECT_FALSE(tela.BotaoClicado);
    tela.falha = true;
    // The failing run is counted before it throws, so the total goes from 1 to 2. The click on
    // B_Visualiza then brings it to 3, which shows that the guard was released in spite of the
    // error.
    tela.B_Imprime->click();
    EXPECT_EQ(tela.execucoes, 2);
    EXPECT_FALSE(tela.BotaoClicado);
    tela.B_Visualiza->click();
    EXPECT_EQ(tela.execucoes, 3);
    EXPECT_EQ(erros.mensagens, QStringList{QStringLiteral("impressora desligada")});
}

TEST(TF_Print_Form5, PreviewShowsTheReportPages) {
    TF_Print_Form5 tela;
    int paginas = 0;
    testsupport::whenModal([&](QWidget* janela) {
        testsupport::screenshot(janela, QStringLiteral("base_print_preview"));
        janela->close();
    });
    // The drawing function counts its own calls, not pages. The preview may ask for the drawing
    // more than once, so the check is for at least one.
    tela.Preview(&tela, [&](QPrinter& impressora) {
        ++paginas;
        QPainter p(&impressora);
        p.drawText(100, 100, QStringLiteral("Relatório de teste"));
    });
    EXPECT_GE(paginas, 1);
}

TEST(Traducao, TheScreensFollowTheModulesLanguage) {
    TF_Print_Form5 relatorio;  // made before the language is chosen
    QTranslator espanhol;
    ASSERT_TRUE(espanhol.load(QStringLiteral(":/i18n/forms_es.qm")));
    QCoreApplication::installTranslator(&espanhol);
    QCoreApplication::sendPostedEvents();  // the language change reaches the windows made before
    EXPECT_EQ(relatorio.windowTitle(), "Reporte");
    EXPECT_EQ(relatorio.B_Visualiza->text(), "&Ver");
    EXPECT_EQ(relatorio.B_Sair->text(), "&Salir");
    // Removing the translator also posts a language change, and sending the events puts the source
    // texts back into the open window.
    QCoreApplication::removeTranslator(&espanhol);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(relatorio.windowTitle(), "Relatorio");

    QTranslator ingles;
    ASSERT_TRUE(ingles.load(QStringLiteral(":/i18n/forms_en.qm")));
    QCoreApplication::installTranslator(&ingles);
    QCoreApplication::sendPostedEvents();
    // This screen is made with the translator already installed, while relatorio has to pick up
    // the same language through the event. Both ways are checked.
    TF_DetailGrid5 detalhe;
    EXPECT_EQ(detalhe.B_Novo->text(), "&New");
    EXPECT_EQ(detalhe.B_Grava->text(), "&Grava");
    EXPECT_EQ(detalhe.B_Sair->text(), "E&xit");
    EXPECT_EQ(detalhe.Adiciona1->text(), "&Adds");
    EXPECT_EQ(detalhe.Modifica1->text(), "&Modifica");
    EXPECT_EQ(detalhe.Exclui1->text(), "&Delete");
    EXPECT_EQ(TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"), "Do you save record?");
    EXPECT_EQ(relatorio.B_Imprime->text(), "&Print");
    // Other tests in this process compare Portuguese texts, so no translator may stay installed.
    QCoreApplication::removeTranslator(&ingles);
}

}  // namespace
