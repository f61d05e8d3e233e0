/*
 * Works the order entry screen and the stop window as an operator would, by clicks and keys, and
 * checks both what they show and what they write to the test database. A modal window blocks the
 * click that opens it, so a test first arms whenModal with what is to happen in the window and
 * only then acts; windows that open from within another are armed inside the outer handler.
 * TelaTest holds the database and the screen, which mostra creates once the test has prepared its
 * rows. ParadaOciosaTest adds a stop window of its own whose clocks are plain variables, so that
 * idle time passes without waiting.
 */
#include "../forms/atalhos.h"
#include "common/clock.h"
#include "db/database.h"
#include "forms/preview.h"
#include "forms/verificasenha.h"
#include "orders/controleparada.h"
#include "orders/gradeordens.h"
#include "orders/ociosidade.h"
#include "orders/pesagemdesossa.h"
#include "orders/pesagemdesossaimpressao.h"
#include "testdb.h"
#include "texto.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <memory>

namespace {

using testsupport::whenModal;

// The text colour the grid gives to closed orders; the others stay black.
const QColor kCinza(128, 128, 128);
// A button's Alt letter presses it the way Qt animates a click: a moment later.
constexpr int kClique = 250;

// The text of a message box, which is then answered (Yes when it asks, else OK).
std::function<void(QWidget*)> responde(QString* texto, QString* titulo = nullptr) {
    // The answer runs later, while the box is open, and writes through these pointers, so the
    // strings must outlive the action that opens it. Either pointer may be null when the text does
    // not matter.
    return [texto, titulo](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caixa, nullptr) << w->metaObject()->className();
        if (texto) *texto = caixa->text();
        if (titulo) *titulo = caixa->windowTitle();
        // Looking for a Yes button lets one handler serve both questions and plain warnings: the
        // question is agreed to, the warning merely closed.
        if (QAbstractButton* sim = caixa->button(QMessageBox::Yes))
            sim->click();
        else
            caixa->accept();
    };
}

// The entry screen on the demo plant of today at workstation "TESTE", as OPERADOR.
class TelaTest : public ::testing::Test {
protected:
    TelaTest() {
        // The workstation's name is taken from this variable, so it is set before any screen
        // exists. Stops are recorded under it, and the stop window shows it as "Desossa TESTE".
        qputenv("ClientName", "TESTE");
        // Where the release login finds the server: the shared connection's parameters.
        db::Database& banco = database.main();
        // The open handle is taken out, the parameters are replaced and the same handle is put
        // back, so the tests keep working on the connection they already had.
        pg_conn* conexao = banco.handle();
        banco.detach();
        banco.setParams({QStringLiteral("SERVER NAME=") + qEnvironmentVariable("VEMRA_TEST_PGHOST"),
                         QStringLiteral("PORT=") + qEnvironmentVariable("VEMRA_TEST_PGPORT"),
                         QStringLiteral("DATABASE NAME=") + database.name()});
        banco.attach(conexao);
    }
    ~TelaTest() override {
        // The screen goes first, while the workstation's name and the database it works on are
        // still there. The variable belongs to the whole process, so it is removed again for the
        // tests that follow.
        tela.reset();
        qunsetenv("ClientName");
    }

    void mostra() {
        // Showing the screen can itself open a modal window, for a refused search or a stop left
        // open. A test that expects one has to arm whenModal before calling this.
        tela = std::make_unique<TF_PesagemDesossa>();
        tela->show();
    }
    void escolheLinha(const QString& descricao) {
        const int i = tela->DBLookupComboBox2->findText(descricao);
        ASSERT_GE(i, 0) << descricao.toStdString();
        // Setting the index by program does not emit activated, which Qt keeps for a choice made
        // by the user, so the signal is sent by hand.
        tela->DBLookupComboBox2->setCurrentIndex(i);
        emit tela->DBLookupComboBox2->activated(i);
    }
    ModeloOrdens* modelo() { return tela->cxGrid1->modelo(); }
    QString celula(int linha, const QString& campo) {
        // The text as the grid displays it, with its formatting: a quantity of 2400 reads "2,400".
        return modelo()->indiceDaLinha(linha, modelo()->colunaDe(campo)).data().toString();
    }
    QColor cor(int linha) { return modelo()->indiceDaLinha(linha).data(Qt::ForegroundRole).value<QColor>(); }
    QString admin(const QString& sql) { return database.adminValue(sql).toString(); }

    // Declared before the screen, so it is built earlier and destroyed later than the screen that
    // uses it.
    testsupport::ModuleDatabase database;
    std::unique_ptr<TF_PesagemDesossa> tela;
};

TEST_F(TelaTest, TheEntryScreenListsTodaysOrdersOfTheDefaultLineColouredByState) {
    mostra();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Entrada Produção"));
    EXPECT_EQ(F_PesagemDesossa, tela.get());
    EXPECT_EQ(tela->DBLookupComboBox2->currentText(), "DESOSSA BOVINOS - LINHA 1");
    EXPECT_EQ(tela->AdrockDateTimeEdit1->date(), QDate::currentDate());
    ASSERT_EQ(modelo()->rowCount(), 6);
    EXPECT_EQ(celula(0, QStringLiteral("DESCRICAO_PRODUTO")), "TRASEIRO BOVINO COM OSSO");
    EXPECT_EQ(celula(0, QStringLiteral("QUANTIDADE")), "2,400");
    EXPECT_EQ(celula(5, QStringLiteral("SITUACAO_TABELA_PCP")), "Encerrada");
    EXPECT_EQ(cor(5), kCinza);  // the closed order
    EXPECT_EQ(cor(0), QColor(Qt::black));
    // The sum comes as a bare number, without the thousands separator that the cells carry.
    EXPECT_EQ(tela->cxGrid1->soma(QStringLiteral("QUANTIDADE")), "5640");
    EXPECT_TRUE(tela->cxGrid1->colunaVisivel(QStringLiteral("PLACA")));
    EXPECT_FALSE(tela->cxGrid1->colunaVisivel(QStringLiteral("SITUACAO_OP")));
    EXPECT_TRUE(tela->btnIniciar->isEnabled());
    // isVisibleTo asks whether the control itself is hidden within the screen, whatever the state
    // of the window on the desktop.
    EXPECT_TRUE(tela->pnlParar->isVisibleTo(tela.get()));  // the company controls stops
    EXPECT_TRUE(tela->controleParada()->TimerOcioso->instalado());
    EXPECT_TRUE(tela->B_Encerra->isVisibleTo(tela.get()));
    EXPECT_FALSE(tela->B_EncerrarOP->isVisibleTo(tela.get()));
    EXPECT_FALSE(tela->pnlFiltraSituacao->isVisibleTo(tela.get()));
    EXPECT_EQ(tela->memoObservacao->toPlainText(),
              "Carcaças do abate de ontem. Conferir temperatura antes de desossar.");
    QCoreApplication::processEvents();  // the layout follows the hidden controls
    testsupport::screenshot(tela.get(), QStringLiteral("entrada_producao_desossa"));

    // An industry line changes the screen's shape: the orders are grouped by O.P., the O.P.'s
    // situation takes the place of the truck plate among the columns, and the filter and the
    // button that deactivates an O.P. appear.
    escolheLinha(QStringLiteral("INDUSTRIALIZADOS"));
    EXPECT_TRUE(tela->pnlFiltraSituacao->isVisibleTo(tela.get()));
    EXPECT_TRUE(tela->B_EncerrarOP->isVisibleTo(tela.get()));
    EXPECT_TRUE(modelo()->agrupado());
    EXPECT_EQ(modelo()->grupos(), (QStringList{"105 - LINGUIÇA TOSCANA - LOTE 1", "106 - LINGUIÇA TOSCANA - LOTE 2"}));
    EXPECT_TRUE(tela->cxGrid1->colunaVisivel(QStringLiteral("SITUACAO_OP")));
    EXPECT_FALSE(tela->cxGrid1->colunaVisivel(QStringLiteral("PLACA")));
    // Ticking this box lets one more O.P. into the list, so the two groups become three.
    tela->chkProgramada->click();
    EXPECT_EQ(modelo()->grupos().size(), 3);
    QCoreApplication::processEvents();
    testsupport::screenshot(tela.get(), QStringLiteral("entrada_producao_industria"));
}

TEST_F(TelaTest, IniciarOpensTheStationOnTheChosenOrderWhichMayMoveIt) {
    // The station comes from its own library; here a plain dialog stands where it opens, reading the context
    // and moving the order the way the station does.
    const auto antes = TF_PesagemDesossa::criaEstacao;
    double ordemVista = 0;
    // The factory is a static member shared by every screen of the process. This replacement holds
    // references to locals of the test, so it must not outlive it and is put back at the end.
    TF_PesagemDesossa::criaEstacao = [&](QWidget* dono) -> QDialog* {
        auto* entrada = qobject_cast<TF_PesagemDesossa*>(dono);
        ordemVista = entrada->contexto().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble();
        EXPECT_TRUE(entrada->contexto().localizaOrdem(1001));
        return new QDialog(dono);
    };
    mostra();
    ASSERT_TRUE(tela->contexto().localizaOrdem(1003));
    EXPECT_EQ(tela->cxGrid1->visao()->currentIndex().row(), 2);  // the grid follows
    // Armed before the click, because the click returns only after the dialog has been closed.
    whenModal([](QWidget* w) { w->close(); });
    tela->btnIniciar->click();
    EXPECT_EQ(ordemVista, 1003);
    // The order chosen inside the station stays chosen after it closes.
    EXPECT_EQ(tela->contexto().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1001);
    EXPECT_EQ(tela->cxGrid1->visao()->currentIndex().row(), 0);

    QString recusa;
    ASSERT_TRUE(tela->contexto().localizaOrdem(1005));  // started by production control, never activated
    whenModal(responde(&recusa));
    tela->btnIniciar->click();
    // The text is compared whole, including the space at its end.
    EXPECT_EQ(
        recusa,
        QStringLiteral("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "));
    TF_PesagemDesossa::criaEstacao = antes;
}

TEST_F(TelaTest, IniciarWithoutAnOrderReadsTheListAgain) {
    mostra();
    // Changing the date searches at once, so the list is already empty on the next line.
    tela->AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));  // a day without orders
    ASSERT_EQ(modelo()->rowCount(), 0);
    // Production control programs a table for that day while the screen shows the empty list.
    database.admin(QStringLiteral(
        "UPDATE vemra_pcp.tabela_pcp SET data_programacao = current_date - 10 WHERE id_tabela_pcp = 101"));
    // A double click on the grid does the same as the button. With no order to open it reads the
    // list again instead of warning, and so finds the table moved to that day in the meantime.
    emit tela->cxGrid1->duploClique();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GT(modelo()->rowCount(), 0);
    EXPECT_TRUE(tela->btnIniciar->isEnabled());
}

TEST_F(TelaTest, WhenTheFirstSearchIsRefusedPararIsNotOffered) {
    // With this parameter the search asks for a production place registered for the user, and
    // OPERADOR has none.
    database.admin(QStringLiteral("UPDATE vemra_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1"));
    QString recusa;
    // The refusal comes up while the screen is being shown, so its answer is armed before mostra.
    whenModal(responde(&recusa));
    mostra();
    EXPECT_EQ(recusa, QStringLiteral("Nenhum \"Local de Produção\" cadastrado para o usuário OPERADOR.\n"
                                     " Informe o Local de Produção nos Parâmetros para continuar !"));
    // The refused search leaves no line to stop, so the button is hidden and the idle time is not
    // watched either.
    EXPECT_FALSE(tela->pnlParar->isVisibleTo(tela.get()));
    EXPECT_FALSE(tela->controleParada()->TimerOcioso->instalado());
    QString aviso;
    // Here no window is expected, unlike in the other tests, which is why the call passes its own
    // time and a false. The empty text afterwards shows that nothing came up.
    whenModal(responde(&aviso), 1000, false);
    tela->btnParar->click();  // a warning would be a modal window inside the click, answered there
    EXPECT_EQ(aviso, QString());
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FROM vemra_pcp.controle_parada_producao")), "0");
}

// A future date is refused once: when it is chosen in the calendar, not on the days the calendar's keys pass on
// the way (here tomorrow, on the way to the day after), not once more for the focus the search takes, and not
// again when the operator leaves the date.
TEST_F(TelaTest, AFutureDateIsRefusedOnce) {
    // The three ways a date gets into the field: the arrow keys in the calendar, a click on a day,
    // and a date set directly. Each one runs on a new screen.
    enum class Escolha { TeclasDoCalendario, CliqueNoCalendario, NaData };
    for (const Escolha escolha : {Escolha::TeclasDoCalendario, Escolha::CliqueNoCalendario, Escolha::NaData}) {
        SCOPED_TRACE(static_cast<int>(escolha));
        mostra();
        QApplication::setActiveWindow(tela.get());
        QDateEdit* data = tela->AdrockDateTimeEdit1;
        data->setFocus();
        QStringList mensagens;
        // A repeating timer takes the place of whenModal here, because the number of messages is
        // what counts. It goes on ticking in the message box's own event loop, closes each box it
        // meets and notes its text, so a second refusal would be listed as well.
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                mensagens << caixa->text();
                caixa->accept();
            }
        });
        vigia.start(20);
        int dias = 1;
        if (escolha == Escolha::NaData) {
            data->setDate(QDate::currentDate().addDays(1));
        } else {
            // Six pixels from the right edge lies the arrow that drops the calendar down.
            QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 6, data->height() / 2));
            QWidget* calendario = data->calendarWidget();
            ASSERT_TRUE(QTest::qWaitFor([&] { return calendario->isVisible(); }));
            auto* grade = calendario->findChild<QTableView*>();
            ASSERT_NE(grade, nullptr);
            if (escolha == Escolha::CliqueNoCalendario) {
                // The calendar opens on the field's date, which is still today.
                const QModelIndex hoje = grade->currentIndex();
                // The seven day columns are the last ones (a week-number column may come first): after the
                // week's last day, tomorrow is the first day column of the next row.
                const int ultima = grade->model()->columnCount() - 1;
                // With a week-number column there are eight columns, so ultima is 7 and the first
                // day column is 7 - 6 = 1. Without it ultima is 6 and the first day column is 0.
                const QModelIndex amanha = hoje.column() < ultima ? hoje.siblingAtColumn(hoje.column() + 1)
                                                                  : grade->model()->index(hoje.row() + 1, ultima - 6);
                QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(amanha).center());
            } else {
                // The first key passes over tomorrow, already a future date, and must stay silent.
                // Enter then chooses the day after, so the field ends two days ahead.
                QTest::keyClick(grade, Qt::Key_Right);
                QTest::keyClick(grade, Qt::Key_Right);
                QTest::keyClick(grade, Qt::Key_Return);
                dias = 2;
            }
        }
        // Gives a message that comes late the time to appear and be counted, here and again after
        // the focus has moved.
        QTest::qWait(300);
        // The refused date stays in the field; the message does not put the old one back.
        EXPECT_EQ(data->date(), QDate::currentDate().addDays(dias));
        tela->cxGrid1->visao()->setFocus();  // leaving the date
        QTest::qWait(300);
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("Data ordem não pode ser maior que a atual !")});
        tela.reset();
    }
}

TEST_F(TelaTest, ASupervisorsReleaseClosesTheOrderAndARefusalDoesNothing) {
    mostra();
    ASSERT_TRUE(tela->contexto().localizaOrdem(1004));
    // Builds the handler for a given password, so a refused and an accepted login can differ in
    // nothing else.
    const auto login = [](const QString& senha) {
        return [senha](QWidget* w) {
            auto* liberacao = qobject_cast<TF_LoginLiberacaoPesagemDesossa*>(w);
            ASSERT_NE(liberacao, nullptr) << w->metaObject()->className();
            liberacao->Edit1->setText(QStringLiteral("SUPERVISOR"));
            liberacao->Edit2->setText(senha);
            liberacao->SpeedButton2Click();
        };
    };
    // A wrong password ends the login window without a release: no message follows and no line is
    // added to the log.
    whenModal(login(QStringLiteral("errada")));
    tela->B_Encerra->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no message for a refused release
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log")), "0");

    // By keys: Alt+E ("&Encerrar Ordem"), the supervisor's name and password typed, Enter.
    bool pedida = false;
    // Unlike the handler above, this one types the password and confirms with Enter, as the
    // operator's supervisor would.
    whenModal([&pedida](QWidget* w) {
        auto* liberacao = qobject_cast<TF_LoginLiberacaoPesagemDesossa*>(w);
        ASSERT_NE(liberacao, nullptr) << w->metaObject()->className();
        pedida = true;
        liberacao->Edit1->setText(QStringLiteral("SUPERVISOR"));
        QTest::keyClicks(liberacao->Edit2, testsupport::passwordOf(QStringLiteral("SUPERVISOR")));
        QTest::keyClick(liberacao->Edit2, Qt::Key_Return);
    });
    QApplication::setActiveWindow(tela.get());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela.get(), Qt::Key_E, Qt::AltModifier);
    // The button reacts to its letter a moment later, so at first no window is open yet. Waiting
    // for pedida as well keeps the wait from ending before the login has even appeared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pedida && !QApplication::activeModalWidget(); }, 3000));
    // The log keeps both names: who was working and who released the closing.
    EXPECT_EQ(admin(QStringLiteral("SELECT username || '|' || usuario_liberacao FROM vemra_pec.pesagem_desossa_log")),
              "OPERADOR|SUPERVISOR");
    // The search after the closing reads all orders anew, yet the same order stays the chosen one.
    EXPECT_EQ(tela->contexto().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1004);
    EXPECT_EQ(tela->contexto().ordem(QStringLiteral("SITUACAO")).toString(), "A");  // the list was searched again
    EXPECT_EQ(cor(3), kCinza);
    EXPECT_TRUE(tela->b_imprime->isEnabled());
}

TEST_F(TelaTest, FinalizarDeactivatesAnIndustryOrderAfterConfirmingAndWarnsWhenItChanged) {
    mostra();
    escolheLinha(QStringLiteral("INDUSTRIALIZADOS"));
    // Order 1007 belongs to O.P. 105. The question names the O.P. and not the order, and the whole
    // table is deactivated.
    ASSERT_TRUE(tela->contexto().localizaOrdem(1007));
    QString pergunta;
    whenModal(responde(&pergunta));
    tela->B_EncerrarOP->click();
    EXPECT_EQ(pergunta, QStringLiteral("Deseja desativar a Entrada da Produção da O.P. 105 ? "));
    EXPECT_EQ(admin(QStringLiteral("SELECT vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(105)")), "D");
    EXPECT_EQ(tela->contexto().ordem(QStringLiteral("SITUACAO_OP")).toString(), "Desativada");

    // Table 106 was reactivated by production control after the list was read.
    ASSERT_TRUE(tela->contexto().localizaOrdem(1009));
    // Written behind the screen's back: the list still shows the situation it read earlier, while
    // the history now has a newer entry.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao)"
                       " VALUES (106, 'A')"));
    QString aviso, titulo;
    // The warning opens while the Yes of the question is still being handled, so its answer has to
    // be armed before Yes is clicked.
    whenModal([&](QWidget* w) {
        whenModal(responde(&aviso, &titulo));
        responde(nullptr)(w);
    });
    tela->B_EncerrarOP->click();
    EXPECT_EQ(titulo, QStringLiteral("Atenção!"));
    EXPECT_EQ(aviso, QStringLiteral("A OP 106 pode ter sido alterada por outro programa e não está com a situação "
                                    "correta! Para prosseguir é necessário atualizar a tela."));
    EXPECT_EQ(tela->contexto().ordem(QStringLiteral("SITUACAO_OP")).toString(), "Ativa");  // searched again
    // The refused change wrote nothing: the newest situation is still the one set by production
    // control.
    EXPECT_EQ(admin(QStringLiteral("SELECT vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(106)")), "A");
}

TEST_F(TelaTest, PararOpensAStopThatClosesOnlyWithACategoryAndAReason) {
    // Drives the window's flash and chronometer: advance lets their time pass at once, without a
    // real wait.
    vemra::ManualClock relogio;
    mostra();
    bool mostrou = false;
    whenModal([&](QWidget* w) {
        auto* parada = qobject_cast<TF_ControleParadaProducao*>(w);
        ASSERT_NE(parada, nullptr) << w->metaObject()->className();
        // Checked after the click. Without it the expectations in this handler would pass
        // unnoticed if the window never opened.
        mostrou = true;
        EXPECT_EQ(parada->lblOperador->text(), "OPERADOR");
        EXPECT_EQ(parada->lblEstacao->text(), "Desossa TESTE");
        EXPECT_EQ(parada->lblLinha->text(), "DESOSSA BOVINOS - LINHA 1");
        ASSERT_EQ(parada->tilesCategoria().size(), 5u);
        QString aviso;
        // Closing without a reason is refused with a warning that opens inside close, so the
        // answer comes first. The window must still be there afterwards.
        whenModal(responde(&aviso));
        parada->close();
        EXPECT_EQ(aviso, QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!"));
        EXPECT_TRUE(parada->isVisible());

        TileParada* intervalo = parada->tilesCategoria()[1];
        ASSERT_EQ(intervalo->texto(), "INTERVALO");
        QTest::mouseClick(intervalo, Qt::LeftButton);
        ASSERT_EQ(parada->tilesMotivo().size(), 3u);
        QTest::mouseClick(parada->tilesMotivo()[0], Qt::LeftButton);  // "Almoço"
        relogio.advance(1100);                                        // the flash is over and the chronometer ticked
        EXPECT_EQ(parada->tilesMotivo()[0]->estado(), TileParada::Estado::Escolhido);
        // Only the beginning is compared, as the last digit depends on the seconds that have
        // really gone by; up to nine are accepted.
        EXPECT_TRUE(parada->lblCronometro->text().startsWith(QStringLiteral("00:00:0")));
        testsupport::screenshot(parada, QStringLiteral("controle_parada"));
        parada->SpeedButton1->click();
    });
    tela->btnParar->click();
    EXPECT_TRUE(mostrou);
    // The parts are the O.P., the origin, the reason and whether the stop has ended. concat_ws
    // leaves out null values, so a missing part would give a shorter text and not an empty field.
    EXPECT_EQ(admin(QStringLiteral("SELECT concat_ws('|', id_tabela_pcp, origem_parada, id_categoria_parada_motivo,"
                                   " data_hora_final IS NOT NULL) FROM vemra_pcp.controle_parada_producao")),
              "101|0|9|t");
}

// Gloves, no mouse, no touch screen: "&Parar", the categories and reasons and "&Voltar" by keys only. A reason
// belongs to the category chosen with it: choosing another category by key asks for a reason again.
TEST_F(TelaTest, AStopIsChosenAndEndedWithTheKeysOnly) {
    mostra();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    QStringList avisos;
    // Sends a key to whichever control of the stop window has the focus, or to the window itself.
    // After an Alt letter it waits, because the button is pressed only when its animation ends.
    const auto teclaNaParada = [](TF_ControleParadaProducao* parada, int tecla, Qt::KeyboardModifiers mods = {}) {
        // The desktop gives the stop window back its activation after a message, as a window manager does.
        if (QApplication::activeWindow() != parada) QApplication::setActiveWindow(parada);
        QWidget* foco = parada->focusWidget();
        QTest::keyClick(foco ? foco : parada, Qt::Key(tecla), mods);
        if (mods & Qt::AltModifier) QTest::qWait(kClique);
    };
    // A warning over the stop window is answered with Enter, as the operator does.
    const auto avisoPorTecla = [&avisos] {
        // Needs a timer of its own, since the warning opens during the wait inside teclaNaParada.
        // It looks every 10 ms until a message box is there.
        auto* espera = new QTimer(qApp);
        QObject::connect(espera, &QTimer::timeout, [espera, &avisos] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa) return;
            // The timer is stopped before the wait for the box to become active. That wait handles
            // events, and a timer still running would find the same box again and note its text
            // twice.
            espera->deleteLater();
            espera->stop();
            avisos << caixa->text();
            EXPECT_TRUE(QTest::qWaitForWindowActive(caixa));
            QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, Qt::Key_Return);
        });
        espera->start(10);
    };
    QString escolhidos;
    whenModal([&](QWidget* w) {
        auto* parada = qobject_cast<TF_ControleParadaProducao*>(w);
        ASSERT_NE(parada, nullptr) << w->metaObject()->className();
        ASSERT_TRUE(QTest::qWaitForWindowActive(parada));
        ASSERT_EQ(parada->tilesCategoria().size(), 5u);
        EXPECT_EQ(parada->focusWidget(), parada->tilesCategoria()[0]);  // the keys start on the first category

        avisoPorTecla();
        // The first of two attempts to leave without a complete choice; each adds one warning to
        // avisos.
        teclaNaParada(parada, Qt::Key_V, Qt::AltModifier);  // nothing chosen yet
        ASSERT_TRUE(parada->isVisible());

        // Down to "INTERVALO", Enter: its reasons come and the keys go to the first of them. The tile with the
        // keys is told from the others by its colour, not by a pixel or two of frame.
        teclaNaParada(parada, Qt::Key_Down);
        EXPECT_EQ(parada->focusWidget(), parada->tilesCategoria()[1]);
        {
            // Compares the tile holding the keys with one that does not. Lightness runs from 0 to
            // 255, so a difference above 100 can be seen at a distance.
            const QColor comFoco = parada->tilesCategoria()[1]->palette().color(QPalette::Window);
            const QColor semFoco = parada->tilesCategoria()[2]->palette().color(QPalette::Window);
            EXPECT_GT(std::abs(comFoco.lightness() - semFoco.lightness()), 100) << comFoco.name().toStdString();
            EXPECT_GE(parada->tilesCategoria()[1]->lineWidth(), 5);
        }
        teclaNaParada(parada, Qt::Key_Return);
        EXPECT_EQ(parada->controle().categoriaEscolhida(), parada->tilesCategoria()[1]->item().id);
        ASSERT_EQ(parada->tilesMotivo().size(), 3u);
        EXPECT_EQ(parada->focusWidget(), parada->tilesMotivo()[0]);
        // Moving to a reason does not choose it; only Space does, and then the recorded choice is
        // checked by id and not by text.
        teclaNaParada(parada, Qt::Key_Right);
        teclaNaParada(parada, Qt::Key_Space);  // the second reason, as a touch would choose it
        EXPECT_EQ(parada->controle().motivoEscolhido(), parada->tilesMotivo()[1]->item().id);
        // This test has no manual clock, so the flash is really waited for.
        QTest::qWait(300);  // the flash is over
        EXPECT_EQ(parada->tilesMotivo()[1]->estado(), TileParada::Estado::Escolhido);

        // Left goes back to the category; another one (by its number) forgets the reason.
        teclaNaParada(parada, Qt::Key_Left);
        // The first Left goes from the second reason to the first, the second one crosses over to
        // the category they belong to.
        teclaNaParada(parada, Qt::Key_Left);
        EXPECT_EQ(parada->focusWidget(), parada->tilesCategoria()[1]);
        teclaNaParada(parada, Qt::Key_1);
        EXPECT_EQ(parada->controle().categoriaEscolhida(), parada->tilesCategoria()[0]->item().id);
        // Zero stands for no reason chosen. Without this reset the stop could end with a reason of
        // the other category.
        EXPECT_EQ(parada->controle().motivoEscolhido(), 0);
        avisoPorTecla();
        teclaNaParada(parada, Qt::Key_V, Qt::AltModifier);
        ASSERT_TRUE(parada->isVisible());

        // The reason by its number, then Alt+V ends the stop.
        teclaNaParada(parada, Qt::Key_1);
        // The same key 1 chose a category above and chooses a reason now, so what a number means
        // depends on how far the choice has come.
        EXPECT_EQ(parada->controle().motivoEscolhido(), parada->tilesMotivo()[0]->item().id)
            << (parada->focusWidget() ? parada->focusWidget()->objectName().toStdString() : "no focus");
        // Put together from the tiles themselves, so the comparison with the database further down
        // does not depend on the names in the demo data.
        escolhidos = parada->tilesCategoria()[0]->texto() + '|' + parada->tilesMotivo()[0]->texto();
        testsupport::screenshot(parada, QStringLiteral("controle_parada_teclas"));
        teclaNaParada(parada, Qt::Key_V, Qt::AltModifier);
        EXPECT_FALSE(parada->isVisible());
        if (parada->isVisible()) parada->hide();  // the test goes on rather than wait
    });
    // The letter only starts the button's animation. The stop window opens during the wait on the
    // next line, which therefore returns only when the stop is over.
    QTest::keyClick(tela.get(), Qt::Key_P, Qt::AltModifier);  // "&Parar"
    QTest::qWait(kClique);
    // One warning for leaving with nothing chosen, one for leaving with a category but no reason,
    // and none for the final Alt+V.
    EXPECT_EQ(avisos, QStringList(2, QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!")));
    EXPECT_EQ(
        admin(QStringLiteral("SELECT concat_ws('|', c.descricao, m.descricao, p.data_hora_final IS NOT NULL)"
                             "  FROM vemra_pcp.controle_parada_producao p"
                             "  JOIN vemra_pcp.categoria_parada_motivo m"
                             "    ON m.id_categoria_parada_motivo = p.id_categoria_parada_motivo"
                             "  JOIN vemra_pcp.categoria_parada c ON c.id_categoria_parada = m.id_categoria_parada")),
        escolhidos + "|t");
}

// The entry screen with the keys only: they start in the order list, the arrows move through the orders (never
// the line or the date behind the operator's back), the line and the date change only through their opened
// selector, and Enter opens the station on the order as "I&niciar" does.
TEST_F(TelaTest, TheEntryScreenIsWorkedWithTheKeysOnly) {
    const auto antes = TF_PesagemDesossa::criaEstacao;
    double ordemAberta = 0;
    // Notes which order the station would be opened on and gives a plain dialog in its place. It
    // refers to a local of this test, so the former factory is restored in the last line.
    TF_PesagemDesossa::criaEstacao = [&](QWidget* dono) -> QDialog* {
        ordemAberta =
            qobject_cast<TF_PesagemDesossa*>(dono)->contexto().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble();
        return new QDialog(dono);
    };
    mostra();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    // Sends the key to the control that really has the focus, so a focus lost on the way makes the
    // test fail just as it would hinder the operator.
    const auto tecla = [this](int k, Qt::KeyboardModifiers m = {}) {
        if (QApplication::activeWindow() != tela.get()) QApplication::setActiveWindow(tela.get());
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : tela.get(), Qt::Key(k), m);
    };
    // Tab until the control has the keys.
    const auto tabAte = [&](QWidget* alvo) {
        // Thirty steps at most: a control that Tab cannot reach makes the test fail instead of
        // looping for good.
        for (int i = 0; i < 30 && QApplication::focusWidget() != alvo; ++i) tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), alvo);
    };
    QTreeView* lista = tela->cxGrid1->visao();
    EXPECT_EQ(QApplication::focusWidget(), lista);
    const QString linha = tela->DBLookupComboBox2->currentText();
    const QDate data = tela->AdrockDateTimeEdit1->date();
    // Two steps down from the first row lead to row 2, order 1003, and the context follows the
    // grid as the grid follows the context.
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Down);
    EXPECT_EQ(lista->currentIndex().row(), 2);
    EXPECT_EQ(tela->contexto().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);

    tabAte(tela->DBLookupComboBox2);
    // While the list is closed these keys must not change the line, since each change would search
    // the orders again without the operator noticing. The same holds for the date below.
    for (const int k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End}) tecla(k);
    EXPECT_EQ(tela->DBLookupComboBox2->currentText(), linha);
    tabAte(tela->AdrockDateTimeEdit1);
    for (const int k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageUp}) tecla(k);
    EXPECT_EQ(tela->AdrockDateTimeEdit1->date(), data);

    // Passing through the other controls has not disturbed the chosen order.
    tabAte(lista);
    EXPECT_EQ(tela->contexto().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);
    ASSERT_TRUE(tela->btnIniciar->isEnabled());
    QString aberta;
    whenModal([&aberta](QWidget* w) {
        // The class name shows that the dialog of the factory opened and not a message box.
        aberta = QString::fromLatin1(w->metaObject()->className());
        w->close();
    });
    tecla(Qt::Key_Return);
    EXPECT_EQ(aberta, "QDialog");
    EXPECT_EQ(ordemAberta, 1003);

    // The selectors open on the operator's key.
    tabAte(tela->DBLookupComboBox2);
    tecla(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(tela->DBLookupComboBox2->view()->isVisible());
    // Escape closes the list and leaves the line as it was; only a choice made in the opened list
    // counts.
    QTest::keyClick(tela->DBLookupComboBox2->view(), Qt::Key_Escape);
    EXPECT_EQ(tela->DBLookupComboBox2->currentText(), linha);
    tabAte(tela->AdrockDateTimeEdit1);
    tecla(Qt::Key_F4);
    QWidget* calendario = tela->AdrockDateTimeEdit1->calendarWidget();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calendario->isVisible(); }, 2000));
    QTest::keyClick(calendario, Qt::Key_Escape);
    EXPECT_EQ(tela->AdrockDateTimeEdit1->date(), data);
    TF_PesagemDesossa::criaEstacao = antes;
}

// No key answers two controls in a window of the order list, in any of the three languages.
TEST_F(TelaTest, EveryKeyOfTheOrderListsWindowsAnswersOneControl) {
    mostra();
    ASSERT_TRUE(tela->contexto().localizaOrdem(1001));
    for (const char* sufixo : {"", "es", "en"}) {
        // Sets the language for one pass of the loop. It is created before the report and the
        // preview, so both are built in that language, and it goes away with them at the end of
        // the pass.
        atalhos::Idioma idioma{QString::fromLatin1(sufixo)};
        SCOPED_TRACE(*sufixo ? sufixo : "pt");
        EXPECT_EQ(atalhos::conflitos(tela.get()), QStringList());
        EXPECT_EQ(atalhos::conflitos(tela->controleParada()), QStringList());
        TF_PesagemDesossaImpressao relatorio(tela->contexto(), tela.get());
        relatorio.show();
        EXPECT_EQ(atalhos::conflitos(&relatorio), QStringList());
        TF_Preview preview(&relatorio);  // with its exports
        // Functions that do nothing are enough: the preview only needs to have its exports when it
        // is shown, so that their keys are compared too.
        preview.exportaPdf = [] {};
        preview.exportaPlanilha = [] {};
        preview.show();
        EXPECT_EQ(atalhos::conflitos(&preview), QStringList());
        // Alt+L must belong to one control in Portuguese and Spanish and to none in English, where
        // the captions give other letters. The test on the second character tells "en" from "es".
        EXPECT_EQ(atalhos::daJanela(&preview).count(QStringLiteral("Alt+L")),
                  *sufixo == 'e' && sufixo[1] == 'n' ? 0u : 1u);
    }
}

TEST_F(TelaTest, AStopLeftOpenMustBeFinishedWhenTheScreenOpens) {
    // A stop without an end time, at this same workstation, begun by somebody else earlier in the
    // day.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
                       " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
                       " VALUES (70, 1, 101, 'TESTE', current_date + time '07:30', 'SUPERVISOR', 0)"));
    QString desde;
    // The window comes up while the entry screen is being shown, and mostra returns only after the
    // stop has been given its reason.
    whenModal([&](QWidget* w) {
        auto* parada = qobject_cast<TF_ControleParadaProducao*>(w);
        ASSERT_NE(parada, nullptr);
        desde = parada->lblParadoDesde->text();
        parada->lblDescricaoCategoriaParadaClick(parada->tilesCategoria()[0]);
        parada->lblDescricaoMotivoClick(parada->tilesMotivo()[0]);
        parada->close();
    });
    mostra();
    // The time shown is the one stored in the row, not the moment the window opened.
    EXPECT_EQ(desde, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + " 07:30:00");
    // The stop was begun by SUPERVISOR, but the row ends up with the name of the operator who
    // finished it. Joined with || a boolean reads "true", while concat_ws elsewhere in these tests
    // gives "t".
    EXPECT_EQ(admin(QStringLiteral("SELECT operador || '|' || (data_hora_final IS NOT NULL)"
                                   " FROM vemra_pcp.controle_parada_producao")),
              "OPERADOR|true");
    EXPECT_TRUE(tela->isVisible());
}

// The stop window on its own, with the server's clock and the idle clock in the test's hands.
class ParadaOciosaTest : public TelaTest {
protected:
    // The clocks stand before the window, so they exist when it is built and outlive it. The
    // window reads them through the two functions it is given, so a test moves time by changing
    // the variables.
    vemra::ManualClock relogio;
    qint64 agora = 0;
    QDateTime servidor{QDate::currentDate(), QTime(10, 5, 0)};
    TF_ControleParadaProducao parada{nullptr, [this] { return servidor; }, [this] { return agora; }};
};

TEST_F(ParadaOciosaTest, TheIdleTimeOpensAStopDatedFromWhenTheStationWentIdle) {
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.parametros SET tempo_ocioso_ctrl_paradas = 2"
                       " WHERE codigo_empresa = 1"));
    parada.gerenciarParada(TPrograma::EntradaProducao, 1);
    // The parameter is in minutes and the interval in milliseconds: 2 x 60 x 1000 = 120000.
    EXPECT_EQ(parada.TimerOcioso->intervalo(), 120000);
    // One second short of the interval, so nothing may be recorded yet.
    agora += 119000;
    parada.TimerOcioso->verifica();
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FROM vemra_pcp.controle_parada_producao")), "0");

    // Exactly 120000 ms have now passed, and reaching the limit is enough.
    agora += 1000;
    QString primeiroTique;
    whenModal([&](QWidget* w) {
        ASSERT_EQ(w, &parada);
        // The stop is dated back by the idle time: 10:05:00 less two minutes is 10:03:00. With the
        // server at 10:05:01 the chronometer therefore starts at 00:02:01 and not at zero.
        servidor = servidor.addSecs(1);
        relogio.advance(1100);
        primeiroTique = parada.lblCronometro->text();
        agora += 10 * 60000;
        parada.TimerOcioso->verifica();  // idle again while the window shows: no second stop
        parada.lblDescricaoCategoriaParadaClick(parada.tilesCategoria()[0]);
        parada.lblDescricaoMotivoClick(parada.tilesMotivo()[1]);
        parada.close();
    });
    parada.TimerOcioso->verifica();
    EXPECT_EQ(primeiroTique, "00:02:01");
    // All start times are joined into one text, so a second stop would show up after a comma.
    EXPECT_EQ(admin(QStringLiteral("SELECT string_agg(to_char(data_hora_inicio, 'HH24:MI:SS'), ',')"
                                   " FROM vemra_pcp.controle_parada_producao")),
              "10:03:00");
}

TEST_F(ParadaOciosaTest, WithoutAnActiveOrderIdlenessRecordsNothingAndParar_Warns) {
    parada.gerenciarParada(TPrograma::EntradaProducao, 2);
    agora += 60 * 60000;
    parada.TimerOcioso->verifica();
    EXPECT_FALSE(parada.isVisible());
    QString aviso;
    whenModal(responde(&aviso));
    parada.ativaParadaProducao();
    EXPECT_EQ(aviso, QStringLiteral("ATENÇÃO! Não existe Ordem de Produção Ativa."));
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FROM vemra_pcp.controle_parada_producao")), "0");
}

TEST_F(ParadaOciosaTest, LogoffAsksAndLeavesTheStopOpen) {
    int encerrou = 0;
    // Takes the place of ending the application, so the test can count the requests and go on.
    parada.encerraAplicacao = [&] { ++encerrou; };
    parada.setIdTabelaPCP(101);
    whenModal([&](QWidget*) {
        QString pergunta;
        // The first question is answered No and must end nothing. The second, answered Yes by
        // responde, ends the application exactly once.
        whenModal([&](QWidget* w) {
            pergunta = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        parada.B_LogoffClick();
        EXPECT_EQ(pergunta, QStringLiteral("Confirma o Logoff da Aplicação?"));
        EXPECT_EQ(encerrou, 0);
        whenModal(responde(nullptr));
        parada.B_LogoffClick();
        EXPECT_EQ(encerrou, 1);
        // Since the replaced function ended nothing, the window is still open and has to be left
        // in the regular way, with a category and a reason.
        parada.lblDescricaoCategoriaParadaClick(parada.tilesCategoria()[0]);
        parada.lblDescricaoMotivoClick(parada.tilesMotivo()[0]);
        parada.close();
    });
    parada.gerenciarParada(TPrograma::EntradaProducao, 1);
    parada.ativaParadaProducao();
}

TEST_F(ParadaOciosaTest, LogoffEndsThisApplicationWithTheStopStillOpen) {
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
                       " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
                       " VALUES (70, 1, 101, 'TESTE', current_date + time '07:30', 'OPERADOR', 0)"));
    // Here encerraAplicacao is left as it is, so the confirmed logoff really ends the
    // application's event loops, the one of this window included.
    whenModal([&](QWidget*) {
        whenModal(responde(nullptr));
        parada.B_LogoffClick();
    });
    parada.gerenciarParada(TPrograma::EntradaProducao, 1);  // shows the open stop until the logoff
    EXPECT_FALSE(parada.isVisible());
    // The idle time is no longer watched after the logoff, so no new stop can begin on the way
    // out.
    EXPECT_FALSE(parada.TimerOcioso->instalado());
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FROM vemra_pcp.controle_parada_producao"
                                   " WHERE data_hora_final IS NULL")),
              "1");
    // The application's loops were told to end: no further modal loop runs.
    QEventLoop laco;
    // Once the application has been told to quit, Qt refuses to start another loop in this thread
    // and exec returns -1 at once.
    EXPECT_EQ(laco.exec(), -1);
}

}  // namespace
