/*
 * Plays the demo from end to end: a separate simulator process stands in for the scale and the
 * reader, the module's entry points are called as a host would call them, and the start button
 * opens the station window. The window is modal, so a callback registered beforehand inspects it
 * and closes it, and hands the net weight back through a captured string that is checked once the
 * click returns.
 */
#include "dispositivos.h"
#include "entry/library.h"
#include "forms/numedit.h"
#include "orders/pesagemdesossa.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace {

using testsupport::esperarAte;

// What ./run shows: the module loaded by its host, the entry screen on line 1, "I&niciar" on order 1001, and the
// demo's simulated scale (the demo script on COM7) weighing live on the station.
TEST(Demo, TheEntryScreenOpensTheStationOnOrder1001AndTheSimulatedScaleWeighsLive) {
    testsupport::TestDatabase database;
    testsupport::PastaDePortas pastas;
    qputenv("ClientName", "TESTE");
    QProcess simulador;
    simulador.setProgram(qEnvironmentVariable("VEMRA_BINARY_DIR") + QStringLiteral("/tools/simulador-dispositivos"));
    simulador.setArguments({QStringLiteral("--pty"), pastas.caminho(QStringLiteral("COM7")), QStringLiteral("--leitor"),
                            pastas.caminho(QStringLiteral("COM8")), QStringLiteral("--roteiro"),
                            QStringLiteral(VEMRA_SOURCE_DIR "/tools/simulador/demo.txt")});
    simulador.start();
    // The process starts asynchronously, so the test waits for the reader's path to appear before
    // the module looks for its devices.
    ASSERT_TRUE(esperarAte([&] { return QFileInfo::exists(pastas.caminho(QStringLiteral("COM8"))); }, 5000))
        << simulador.readAllStandardError().toStdString();

    CarregaModulo();
    SincronizaModulo(database.connectAs(QStringLiteral("OPERADOR")));
    AbreEntradaProducao(false);
    ASSERT_NE(F_PesagemDesossa, nullptr);
    ASSERT_TRUE(F_PesagemDesossa->contexto().localizaOrdem(1001));

    QString liquido;
    testsupport::whenModal(
        [&](QWidget* w) {
            auto* estacao = qobject_cast<TF_PesagemDesossaDetalhe*>(w);
            // A failed ASSERT leaves only this callback; liquido then stays empty and the check
            // after the click fails as well.
            ASSERT_NE(estacao, nullptr) << w->metaObject()->className();
            estacao->setWindowState(Qt::WindowNoState);
            estacao->resize(1366, 768);
            QTest::keyClick(estacao, Qt::Key_F1);
            estacao->controlador().estado().tela.automatica.marcada = false;
            // The demo's first piece settles at 12.450 kg: shown stable, net of the 3.3 kg trolley.
            EXPECT_TRUE(esperarAte(
                [&] { return estacao->Label8->text() == QLatin1String("12.450") && estacao->Edit2->Value() > 0; },
                10000));
            liquido = estacao->Label22->text();
            testsupport::screenshot(estacao, QStringLiteral("estacao_demo"));
            // Closing the window ends the modal loop and lets the click below return.
            estacao->close();
        },
        15000);
    F_PesagemDesossa->btnIniciar->click();
    // 12.450 gross less 3.300 tare gives 9.150.
    EXPECT_EQ(liquido, "9.150");
    DescarregaModulo();
    simulador.terminate();
    simulador.waitForFinished(5000);
    // The variable belongs to the whole process, so it is removed for the tests that follow.
    qunsetenv("ClientName");
}

}  // namespace
