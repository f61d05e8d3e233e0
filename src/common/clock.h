#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

// The workstation's clock, which tests can set.
namespace vemra {

QDateTime localNow();
// Replaces the clock (an empty function restores the real one).
void setLocalClock(std::function<QDateTime()> clock);

// ---------------------------------------------------------------------------------------------- timers

// Milliseconds that never go back: the workstation's steady clock, or a test's ManualClock while one lives.
qint64 monotonicNow();

// A timer that runs on the project's clock, for every rule that waits (chronometers, idle times, pauses,
// banners). On the real clock it is a QTimer on the thread that owns it; while a ManualClock lives, a timer
// started then falls due only when the test moves that clock past its deadline.
class ClockTimer : public QObject {
    Q_OBJECT

public:
    explicit ClockTimer(QObject* parent = nullptr);
    ~ClockTimer() override;

    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void setSingleShot(bool singleShot);
    bool isSingleShot() const { return singleShot_; }
    bool isActive() const;

    // (Re)starts the interval from now.
    void start();
    void start(int milliseconds);
    void stop();

    // Runs `action` once after `milliseconds`, unless `context` is destroyed first.
    static void singleShot(int milliseconds, QObject* context, std::function<void()> action);

signals:
    void timeout();

private:
    friend class ManualClock;
    QTimer real_;
    int interval_ = 0;
    bool singleShot_ = false;
    bool manual_ = false;  // waiting on a ManualClock
};

// The clock of a test. While it lives, monotonicNow() and localNow() read it (a clock set with setLocalClock
// still comes first) and every ClockTimer started meanwhile waits on it; nothing falls due until advance()
// moves it. One at a time, on the thread of the timers.
class ManualClock {
public:
    explicit ManualClock(QDateTime start = QDateTime::currentDateTime());
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Moves the clock forward, firing on the way every timer that falls due, in the order of their deadlines and
    // each with the clock at its own deadline (a repeating timer as often as its interval fits).
    void advance(qint64 milliseconds);
    qint64 now() const { return now_; }
    QDateTime dateTime() const { return start_.addMSecs(now_ - origin_); }

    static ManualClock* current();

private:
    friend class ClockTimer;
    struct Waiting {
        qint64 deadline;
        quint64 order;
        ClockTimer* timer;  // or a single shot:
        QPointer<QObject> context;
        bool withContext;
        std::function<void()> action;
    };
    void wait(ClockTimer* timer);
    void wait(qint64 milliseconds, QObject* context, std::function<void()> action);
    void forget(ClockTimer* timer);
    bool waiting(const ClockTimer* timer) const;

    QDateTime start_;
    qint64 origin_;
    qint64 now_;
    quint64 order_ = 0;
    std::vector<Waiting> waiting_;
};

// ---------------------------------------------------------------------------------------------- worker threads

// Monotonic time for the pauses of the module's own threads (the label worker's pause between labels), which
// tests can move instead of waiting. The interface thread's timers use ClockTimer and ManualClock above; a thread
// that sleeps uses these.
using MonotonicTime = std::chrono::steady_clock::time_point;
MonotonicTime workerNow();
// Sleeps until workerNow() reaches `until`.
void sleepUntil(MonotonicTime until);
// The test clock: once manual, the monotonic clock stands still and moves only by advanceWorkerClock, which
// returns once every thread sleeping in sleepUntil has seen the new time (and, when its time came, woken).
void setManualWorkerClock(bool manual);
void advanceWorkerClock(std::chrono::milliseconds by);
// How many threads are sleeping in sleepUntil now.
int workerSleepers();

}  // namespace vemra
