/*
 * Keeps one replaceable clock function that localNow consults on each call, falling back to the
 * system time when it is empty.
 */
#include "common/clock.h"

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

}  // namespace vemra
