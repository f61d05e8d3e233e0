#include "orders/ociosidade.h"

#include "common/clock.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

namespace {

TEST(Ociosidade, KeysAndMouseButtonsAreActivityTimersAndMovesAreNot) {
    const QPointF ponto(1, 1);
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent soltaTecla(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QMouseEvent esquerdo(QEvent::MouseButtonPress, ponto, ponto, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent direito(QEvent::MouseButtonPress, ponto, ponto, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent duplo(QEvent::MouseButtonDblClick, ponto, ponto, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, ponto, ponto, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QTimerEvent timer(1);
    QEvent pinta(QEvent::Paint);
    for (const QEvent* e : {static_cast<QEvent*>(&tecla), static_cast<QEvent*>(&esquerdo),
                            static_cast<QEvent*>(&direito), static_cast<QEvent*>(&duplo)})
        EXPECT_TRUE(DetectorOciosidade::ehAtividade(e)) << e->type();
    for (const QEvent* e : {static_cast<QEvent*>(&soltaTecla), static_cast<QEvent*>(&move),
                            static_cast<QEvent*>(&timer), static_cast<QEvent*>(&pinta)})
        EXPECT_FALSE(DetectorOciosidade::ehAtividade(e)) << e->type();
}

// The detector on a clock the test moves (its timer on the project's clock, moved along with it); the
// application's real events count as activity.
class OciosidadeTest : public ::testing::Test {
protected:
    vemra::ManualClock relogio;
    qint64 agora = 1000;
    DetectorOciosidade detector{nullptr, [this] { return agora; }};
    QSignalSpy ocioso{&detector, &DetectorOciosidade::ocioso};
};

TEST_F(OciosidadeTest, FiresAfterAWholeIntervalWithoutInputAndAgainAfterTheNext) {
    detector.setIntervalo(120000);
    detector.instala();
    agora += 119999;
    detector.verifica();
    EXPECT_EQ(ocioso.count(), 0);

    QLineEdit campo;
    campo.show();
    QTest::keyClick(&campo, Qt::Key_5);  // through the application, as the operator types
    agora += 60000;
    detector.verifica();
    EXPECT_EQ(ocioso.count(), 0);  // the count started again at the key press
    agora += 60000;
    detector.verifica();
    EXPECT_EQ(ocioso.count(), 1);
    detector.verifica();
    EXPECT_EQ(ocioso.count(), 1);  // the next one needs another whole interval
    agora += 120000;
    detector.verifica();
    EXPECT_EQ(ocioso.count(), 2);

    QTest::mouseClick(&campo, Qt::RightButton);
    agora += 119000;
    detector.verifica();
    EXPECT_EQ(ocioso.count(), 2);
}

TEST_F(OciosidadeTest, ItsOwnTimerChecksAtTheEndOfTheInterval) {
    detector.setIntervalo(40);
    detector.instala();
    agora += 39;
    relogio.advance(39);
    EXPECT_EQ(ocioso.count(), 0);
    agora += 1;
    relogio.advance(1);
    EXPECT_EQ(ocioso.count(), 1);
}

TEST_F(OciosidadeTest, NothingIsWatchedBeforeInstallingOrAfterRemoving) {
    detector.setIntervalo(100);
    agora += 1000;
    detector.verifica();
    detector.instala();
    detector.remove();
    agora += 1000;
    detector.verifica();
    relogio.advance(150);
    EXPECT_EQ(ocioso.count(), 0);
}

// A screen with key preview uses some keys up before its controls see them (the station's function keys); they
// still count, because the detector sees them on their way to the window.
TEST_F(OciosidadeTest, KeysAScreenUsesUpStillCount) {
    struct ComeTeclas : QObject {
        bool eventFilter(QObject* alvo, QEvent* evento) override {
            return alvo->isWidgetType() && evento->type() == QEvent::KeyPress;
        }
    } tela;
    detector.setIntervalo(1000);
    detector.instala();
    qApp->installEventFilter(&tela);  // installed later: it sees events first
    QLineEdit campo;
    campo.show();
    campo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&campo));
    agora += 900;
    QTest::keyClick(campo.windowHandle(), Qt::Key_F5);
    agora += 900;
    detector.verifica();
    EXPECT_EQ(ocioso.count(), 0);
    qApp->removeEventFilter(&tela);
}

TEST(Ociosidade, ADetectorDestroyedWithItsWindowStopsWatching) {
    QPointer<DetectorOciosidade> detector;
    {
        QWidget janela;
        detector = new DetectorOciosidade(&janela);
        detector->instala();
    }
    EXPECT_TRUE(detector.isNull());
    QLineEdit campo;
    campo.show();
    QTest::keyClick(&campo, Qt::Key_1);  // no filter of a destroyed detector is left in the application
}

}  // namespace
