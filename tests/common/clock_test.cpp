#include "common/clock.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

namespace {

using vemra::ClockTimer;
using vemra::ManualClock;

// A chronometer's tick, a tile's flash and a single shot whose window closes first, on one clock the test moves:
// each falls due at its own deadline, in order, and only when the clock passes it.
TEST(ManualClock, FiresEveryDueTimerInTheOrderOfItsDeadlinesAtThatInstant) {
    ManualClock relogio(QDateTime(QDate(2026, 3, 7), QTime(10, 5, 0)));
    const qint64 inicio = relogio.now();
    QStringList disparos;
    const auto anota = [&](const char* quem) {
        disparos << QStringLiteral("%1@%2").arg(QLatin1String(quem)).arg(vemra::monotonicNow() - inicio);
    };
    ClockTimer cronometro;
    cronometro.setInterval(1000);
    QObject::connect(&cronometro, &ClockTimer::timeout, [&] { anota("tique"); });
    ClockTimer piscada;
    piscada.setSingleShot(true);
    QObject::connect(&piscada, &ClockTimer::timeout, [&] { anota("piscada"); });
    auto janela = std::make_unique<QObject>();
    QObject outra;

    cronometro.start();
    piscada.start(150);
    ClockTimer::singleShot(500, janela.get(), [&] { anota("fechada"); });
    ClockTimer::singleShot(500, &outra, [&] { anota("aviso"); });
    janela.reset();  // its single shot never runs
    EXPECT_TRUE(cronometro.isActive());
    EXPECT_TRUE(piscada.isActive());

    relogio.advance(149);
    EXPECT_EQ(disparos, QStringList());
    relogio.advance(2000);
    EXPECT_EQ(disparos, (QStringList{"piscada@150", "aviso@500", "tique@1000", "tique@2000"}));
    EXPECT_FALSE(piscada.isActive());
    EXPECT_TRUE(cronometro.isActive());
    EXPECT_EQ(relogio.now() - inicio, 2149);
    EXPECT_EQ(vemra::localNow(), QDateTime(QDate(2026, 3, 7), QTime(10, 5, 2, 149)));

    // Stopped, nothing more; started again, the interval counts from then.
    disparos.clear();
    cronometro.stop();
    relogio.advance(5000);
    EXPECT_EQ(disparos, QStringList());
    cronometro.start();
    relogio.advance(1000);
    EXPECT_EQ(disparos, QStringList{"tique@8149"});
}

// A timeout that stops its own timer, destroys another and starts a third: the clock takes the changes as they
// come, and a timer destroyed while waiting is never called.
TEST(ManualClock, TimersChangedFromATimeoutTakeEffectAtOnce) {
    ManualClock relogio;
    int primeiro = 0, segundo = 0, terceiro = 0;
    ClockTimer a, c;
    auto b = std::make_unique<ClockTimer>();
    a.setInterval(100);
    b->setInterval(100);
    c.setSingleShot(true);
    QObject::connect(&a, &ClockTimer::timeout, [&] {
        ++primeiro;
        a.stop();
        b.reset();
        c.start(50);
    });
    QObject::connect(b.get(), &ClockTimer::timeout, [&] { ++segundo; });
    QObject::connect(&c, &ClockTimer::timeout, [&] { ++terceiro; });
    a.start();
    b->start();
    relogio.advance(1000);
    EXPECT_EQ(primeiro, 1);
    EXPECT_EQ(segundo, 0);
    EXPECT_EQ(terceiro, 1);
}

// Without a test's clock the timers are the real ones; one left waiting on a test's clock when it ends is stopped.
TEST(ManualClock, OnlyTimersStartedWhileItLivesWaitOnIt) {
    ClockTimer real;
    real.setSingleShot(true);
    real.start(60000);
    int disparos = 0;
    {
        ManualClock relogio;
        ClockTimer deTeste;
        QObject::connect(&deTeste, &ClockTimer::timeout, [&] { ++disparos; });
        QObject::connect(&real, &ClockTimer::timeout, [&] { ++disparos; });
        deTeste.start(10);
        relogio.advance(120000);
        EXPECT_EQ(disparos, 12000);
        EXPECT_TRUE(real.isActive());
        deTeste.start(10);
        real.stop();
        real.start(10);  // now on the test's clock
    }
    EXPECT_FALSE(real.isActive());
    EXPECT_EQ(ManualClock::current(), nullptr);
}

TEST(ManualClock, AClockSetForTheDayStillComesFirst) {
    ManualClock relogio(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
    vemra::setLocalClock([] { return QDateTime(QDate(2026, 4, 13), QTime(9, 30)); });
    EXPECT_EQ(vemra::localNow(), QDateTime(QDate(2026, 4, 13), QTime(9, 30)));
    vemra::setLocalClock({});
    EXPECT_EQ(vemra::localNow(), QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
}

}  // namespace
