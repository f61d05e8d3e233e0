#pragma once

#include <QDateTime>
#include <functional>

// The workstation's clock, which tests can set.
namespace vemra {

QDateTime localNow();
// Replaces the clock (an empty function restores the real one).
void setLocalClock(std::function<QDateTime()> clock);

}  // namespace vemra
