/*
 * Supplies the current time and timed waits from either the real clock or one that a test moves by
 * hand. Timers register with the ManualClock alive when they start, and advance() fires them on
 * the caller's thread; otherwise they run on QTimer. Worker threads have a separate clock, guarded
 * by a mutex, where sleepers and the thread that moves the time signal each other through one
 * condition variable. Moving one clock does not move the other.
 */
#include "common/clock.h"

#include <QElapsedTimer>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vemra {
namespace {
// Returned by reference so that reading and replacing share one object, built on first use.
std::function<QDateTime()>& clockFunction() {
    static std::function<QDateTime()> clock;
    return clock;
}

// Not an owner: the ManualClock enters itself here when built and leaves when destroyed.
ManualClock*& manualClock() {
    static ManualClock* clock = nullptr;
    return clock;
}

// Counts from the first call, so only differences between readings mean anything.
qint64 steadyNow() {
    static const QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}
}  // namespace

QDateTime localNow() {
    const auto& clock = clockFunction();
    if (clock) return clock();
    if (const ManualClock* manual = manualClock()) return manual->dateTime();
    return QDateTime::currentDateTime();
}

void setLocalClock(std::function<QDateTime()> clock) {
    clockFunction() = std::move(clock);
}

// A function set with setLocalClock changes the date and time only, never this count.
qint64 monotonicNow() {
    if (const ManualClock* manual = manualClock()) return manual->now();
    return steadyNow();
}

// ---------------------------------------------------------------------------------------------- ClockTimer

ClockTimer::ClockTimer(QObject* parent) : QObject(parent) {
    // Listeners connect to one signal whichever clock runs: the real timer is forwarded here, and
    // advance() emits it directly.
    connect(&real_, &QTimer::timeout, this, &ClockTimer::timeout);
}

ClockTimer::~ClockTimer() {
    // Removes the raw pointer a ManualClock may hold to this timer.
    stop();
}

void ClockTimer::setInterval(int milliseconds) {
    interval_ = std::max(0, milliseconds);
    real_.setInterval(interval_);
    if (manual_) start();  // as QTimer does: a running timer counts the new interval from now
}

void ClockTimer::setSingleShot(bool singleShot) {
    singleShot_ = singleShot;
    real_.setSingleShot(singleShot);
}

bool ClockTimer::isActive() const {
    if (manual_) return manualClock() && manualClock()->waiting(this);
    return real_.isActive();
}

// Stopping first keeps at most one waiting entry per timer. The clock is chosen here, so a timer
// already running on QTimer stays there when a ManualClock appears later.
void ClockTimer::start() {
    stop();
    if (ManualClock* manual = manualClock()) {
        manual_ = true;
        manual->wait(this);
    } else {
        real_.start(interval_);
    }
}

void ClockTimer::start(int milliseconds) {
    interval_ = std::max(0, milliseconds);
    real_.setInterval(interval_);
    start();
}

void ClockTimer::stop() {
    real_.stop();
    if (manual_ && manualClock()) manualClock()->forget(this);
    manual_ = false;
}

void ClockTimer::singleShot(int milliseconds, QObject* context, std::function<void()> action) {
    if (ManualClock* manual = manualClock())
        manual->wait(milliseconds, context, std::move(action));
    else if (context)
        QTimer::singleShot(milliseconds, context, std::move(action));
    else
        QTimer::singleShot(milliseconds, std::move(action));
}

// ---------------------------------------------------------------------------------------------- ManualClock

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)), origin_(steadyNow()), now_(origin_) {
    // The count starts from the real steady reading, so monotonicNow() does not jump when a test
    // clock takes over.
    Q_ASSERT(!manualClock());
    manualClock() = this;
}

ManualClock::~ManualClock() {
    // Timers still waiting here stop: they never fall due.
    for (const Waiting& w : waiting_)
        if (w.timer) w.timer->manual_ = false;
    if (manualClock() == this) manualClock() = nullptr;
}

ManualClock* ManualClock::current() {
    return manualClock();
}

void ManualClock::wait(ClockTimer* timer) {
    waiting_.push_back({now_ + timer->interval(), order_++, timer, {}, false, {}});
}

void ManualClock::wait(qint64 milliseconds, QObject* context, std::function<void()> action) {
    waiting_.push_back(
        {now_ + std::max<qint64>(0, milliseconds), order_++, nullptr, context, context != nullptr, std::move(action)});
}

void ManualClock::forget(ClockTimer* timer) {
    // Single shots carry a null timer and are therefore left in place.
    std::erase_if(waiting_, [timer](const Waiting& w) { return w.timer == timer; });
}

bool ManualClock::waiting(const ClockTimer* timer) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [timer](const Waiting& w) { return w.timer == timer; });
}

// With a repeating timer of 300 ms, advance(1000) fires at 300, 600 and 900, leaves the next
// deadline at 1200 and ends at 1000. A negative step counts as zero, which still fires what is
// already due.
void ManualClock::advance(qint64 milliseconds) {
    const qint64 until = now_ + std::max<qint64>(0, milliseconds);
    for (;;) {
        // Searched afresh each round, because a handler may have added or removed entries. Equal
        // deadlines go by the order of registration.
        const auto next = std::min_element(waiting_.begin(), waiting_.end(), [](const Waiting& a, const Waiting& b) {
            return a.deadline != b.deadline ? a.deadline < b.deadline : a.order < b.order;
        });
        if (next == waiting_.end() || next->deadline > until) break;
        // Set before the handler runs, so a timer it starts counts from this deadline and may
        // still fall due within the same advance.
        now_ = next->deadline;
        if (ClockTimer* timer = next->timer) {
            if (timer->isSingleShot()) {
                // Removed before the signal, so the handler sees the timer inactive and can start
                // it again.
                waiting_.erase(next);
                timer->manual_ = false;
            } else {
                // A zero interval still lets the clock move on: it falls due once per millisecond.
                next->deadline += std::max(1, timer->interval());
                // A new number puts it behind others already waiting for the same deadline.
                next->order = order_++;
            }
            emit timer->timeout();  // may stop, restart or destroy timers: `next` is not used again
        } else {
            // Moved out first, since the action may add entries and reallocate the vector.
            Waiting shot = std::move(*next);
            waiting_.erase(next);
            if (!shot.withContext || shot.context) shot.action();
        }
    }
    now_ = until;
}

// ---------------------------------------------------------------------------------------------- worker threads

namespace {

// The worker threads' clock and its sleepers. A sleeper notes every move of the manual clock it sees, so that a move
// can wait until all of them have looked at it.
struct Monotonic {
    // Guards every field below; now() must be called with it held.
    std::mutex mutex;
    std::condition_variable changed;
    bool manual = false;
    MonotonicTime manualNow{};
    int sleepers = 0;
    std::uint64_t moves = 0;
    int seen = 0;  // sleepers that have seen the last move

    MonotonicTime now() const { return manual ? manualNow : std::chrono::steady_clock::now(); }
};

Monotonic& monotonic() {
    static Monotonic m;
    return m;
}

}  // namespace

MonotonicTime workerNow() {
    Monotonic& m = monotonic();
    std::lock_guard lock(m.mutex);
    return m.now();
}

void sleepUntil(MonotonicTime until) {
    Monotonic& m = monotonic();
    std::unique_lock lock(m.mutex);
    ++m.sleepers;
    // Differs from `moves` on purpose, so the first pass counts this sleeper as having seen the
    // current time. At zero the unsigned value wraps, which is harmless for a comparison of
    // inequality.
    std::uint64_t seenMove = m.moves - 1;
    for (;;) {
        if (seenMove != m.moves) {
            seenMove = m.moves;
            ++m.seen;
            m.changed.notify_all();
        }
        if (m.now() >= until) break;
        // Manual time changes only through a notification, so no timeout is needed; real time
        // needs one at `until`.
        if (m.manual)
            m.changed.wait(lock);
        else
            m.changed.wait_until(lock, until);
    }
    --m.sleepers;
    m.changed.notify_all();
}

void setManualWorkerClock(bool manual) {
    Monotonic& m = monotonic();
    {
        std::lock_guard lock(m.mutex);
        // Only the switch from real to manual takes the current time; a repeated call keeps the
        // time reached so far.
        if (manual && !m.manual) m.manualNow = std::chrono::steady_clock::now();
        m.manual = manual;
    }
    // Wakes the sleepers so that they choose their kind of wait again under the new mode.
    m.changed.notify_all();
}

void advanceWorkerClock(std::chrono::milliseconds by) {
    Monotonic& m = monotonic();
    std::unique_lock lock(m.mutex);
    m.manualNow += by;
    ++m.moves;
    m.seen = 0;
    m.changed.notify_all();
    // Waiting releases the mutex, which the sleepers need to take note of the move. With no
    // sleepers, 0 >= 0 lets it return at once.
    m.changed.wait(lock, [&m] { return m.seen >= m.sleepers; });
}

// A call whose time has already come enters and leaves sleepUntil under one lock, so it never
// shows in this count.
int workerSleepers() {
    Monotonic& m = monotonic();
    std::lock_guard lock(m.mutex);
    return m.sleepers;
}

}  // namespace vemra
