#include "common/clock.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vemra {
namespace {
std::function<QDateTime()>& clockFunction() {
    static std::function<QDateTime()> clock;
    return clock;
}
}  // namespace

QDateTime localNow() {
    const auto& clock = clockFunction();
    return clock ? clock() : QDateTime::currentDateTime();
}

void setLocalClock(std::function<QDateTime()> clock) {
    clockFunction() = std::move(clock);
}

namespace {

// The monotonic clock and its sleepers. A sleeper notes every move of the manual clock it sees, so that a move
// can wait until all of them have looked at it.
struct Monotonic {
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

MonotonicTime monotonicNow() {
    Monotonic& m = monotonic();
    std::lock_guard lock(m.mutex);
    return m.now();
}

void sleepUntil(MonotonicTime until) {
    Monotonic& m = monotonic();
    std::unique_lock lock(m.mutex);
    ++m.sleepers;
    std::uint64_t seenMove = m.moves - 1;
    for (;;) {
        if (seenMove != m.moves) {
            seenMove = m.moves;
            ++m.seen;
            m.changed.notify_all();
        }
        if (m.now() >= until) break;
        if (m.manual)
            m.changed.wait(lock);
        else
            m.changed.wait_until(lock, until);
    }
    --m.sleepers;
    m.changed.notify_all();
}

void setManualMonotonicClock(bool manual) {
    Monotonic& m = monotonic();
    {
        std::lock_guard lock(m.mutex);
        if (manual && !m.manual) m.manualNow = std::chrono::steady_clock::now();
        m.manual = manual;
    }
    m.changed.notify_all();
}

void advanceMonotonicClock(std::chrono::milliseconds by) {
    Monotonic& m = monotonic();
    std::unique_lock lock(m.mutex);
    m.manualNow += by;
    ++m.moves;
    m.seen = 0;
    m.changed.notify_all();
    m.changed.wait(lock, [&m] { return m.seen >= m.sleepers; });
}

int monotonicSleepers() {
    Monotonic& m = monotonic();
    std::lock_guard lock(m.mutex);
    return m.sleepers;
}

}  // namespace vemra
