/*
 * Takes the module through its life: load, synchronise with the host's connection, open the
 * production entry screen, unload. The local clock is replaced to place the computer at chosen
 * distances from the server. Opening modally compares the two clocks first, while opening without
 * waiting does not.
 */
#include "entry/library.h"
#include "common/clock.h"
#include "entry/datamodule.h"
#include "entry/erro.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

TEST(Relogio, ThreeHoursEitherWayIsAcceptedBeyondIsRefused) {
    struct Case {
        double days;
        bool accepted;
    };
    // Three hours are 0.125 of a day, and that limit itself is accepted. 0.1251 is about 9 seconds
    // more and is refused, in both directions.
    for (const Case c : {Case{0, true}, Case{0.125, true}, Case{-0.125, true}, Case{0.1251, false},
                         Case{-0.1251, false}, Case{2, false}})
        EXPECT_EQ(relogioAceitavel(c.days), c.accepted) << c.days;
}

class ModuloTest : public ::testing::Test {
protected:
    void SetUp() override {
        CarregaModulo();
        host = database.connectAs(QStringLiteral("OPERADOR"));
        SincronizaModulo(host);
    }
    void TearDown() override {
        vemra::setLocalClock({});
        DescarregaModulo();
    }
    testsupport::TestDatabase database;
    pg_conn* host = nullptr;
};

TEST_F(ModuloTest, OpeningModallyChecksTheServerClock) {
    QString seen;
    vemra::setLocalClock([] { return QDateTime::currentDateTime().addSecs(-4 * 3600); });
    testsupport::whenModal([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) seen = box->text();
        // Closing the window ends the modal loop; otherwise AbreEntradaProducao would not return.
        w->close();
    });
    AbreEntradaProducao(true);
    EXPECT_EQ(seen, "Data/hora do servidor é muito diferente do computador local.");

    // Just inside the tolerance, on the same calendar day as the server (the entry screen starts on the local
    // date, and a day that differs from the server's is a case of its own).
    const int dentro = QTime::currentTime().secsTo(QTime(23, 59, 59)) > 3 * 3600 ? 3 * 3600 - 30 : -(3 * 3600 - 30);
    // The shift is 2 h 59 min 30 s. At 10:00 it goes forward to 12:59:30; at 22:00, with under
    // three hours left in the day, it goes back to 19:00:30.
    vemra::setLocalClock([dentro] { return QDateTime::currentDateTime().addSecs(dentro); });
    testsupport::whenModal([&](QWidget* w) {
        seen = w->windowTitle();
        testsupport::screenshot(w, QStringLiteral("entrada_producao"));
        w->close();
    });
    AbreEntradaProducao(true);
    EXPECT_EQ(seen, "Entrada Produção");
}

TEST_F(ModuloTest, OpeningWithoutWaitingSkipsTheClockAndLeavesTheScreenOpen) {
    vemra::setLocalClock([] { return QDateTime::currentDateTime().addDays(-2); });
    AbreEntradaProducao(false);
    QWidget* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Entrada Produção")) tela = w;
    ASSERT_NE(tela, nullptr);
    // The guard turns null when the window is destroyed, so it can be tested after the unload
    // where the plain pointer could not.
    QPointer<QWidget> guard(tela);
    // TearDown unloads again after this, so DescarregaModulo has to bear a second call with the
    // module already gone.
    DescarregaModulo();  // LibExit takes every window of the module with it
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
}

}  // namespace
