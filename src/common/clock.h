#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>

// The workstation's clock, which tests can set.
namespace vemra {

QDateTime localNow();
// Replaces the clock (an empty function restores the real one).
void setLocalClock(std::function<QDateTime()> clock);

// Monotonic time for the pauses of the module's own threads (the label worker's pause between labels), which
// tests can move instead of waiting.
using MonotonicTime = std::chrono::steady_clock::time_point;
MonotonicTime monotonicNow();
// Sleeps until monotonicNow() reaches `until`.
void sleepUntil(MonotonicTime until);
// The test clock: once manual, the monotonic clock stands still and moves only by advanceMonotonicClock, which
// returns once every thread sleeping in sleepUntil has seen the new time (and, when its time came, woken).
void setManualMonotonicClock(bool manual);
void advanceMonotonicClock(std::chrono::milliseconds by);
// How many threads are sleeping in sleepUntil now.
int monotonicSleepers();

}  // namespace vemra
