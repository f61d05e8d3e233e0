#include "common/clock.h"

#include <QElapsedTimer>
#include <algorithm>

namespace vemra {
namespace {
std::function<QDateTime()>& clockFunction() {
    static std::function<QDateTime()> clock;
    return clock;
}

ManualClock*& manualClock() {
    static ManualClock* clock = nullptr;
    return clock;
}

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

qint64 monotonicNow() {
    if (const ManualClock* manual = manualClock()) return manual->now();
    return steadyNow();
}

// ---------------------------------------------------------------------------------------------- ClockTimer

ClockTimer::ClockTimer(QObject* parent) : QObject(parent) {
    connect(&real_, &QTimer::timeout, this, &ClockTimer::timeout);
}

ClockTimer::~ClockTimer() {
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
    std::erase_if(waiting_, [timer](const Waiting& w) { return w.timer == timer; });
}

bool ManualClock::waiting(const ClockTimer* timer) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [timer](const Waiting& w) { return w.timer == timer; });
}

void ManualClock::advance(qint64 milliseconds) {
    const qint64 until = now_ + std::max<qint64>(0, milliseconds);
    for (;;) {
        const auto next = std::min_element(waiting_.begin(), waiting_.end(), [](const Waiting& a, const Waiting& b) {
            return a.deadline != b.deadline ? a.deadline < b.deadline : a.order < b.order;
        });
        if (next == waiting_.end() || next->deadline > until) break;
        now_ = next->deadline;
        if (ClockTimer* timer = next->timer) {
            if (timer->isSingleShot()) {
                waiting_.erase(next);
                timer->manual_ = false;
            } else {
                // A zero interval still lets the clock move on: it falls due once per millisecond.
                next->deadline += std::max(1, timer->interval());
                next->order = order_++;
            }
            emit timer->timeout();  // may stop, restart or destroy timers: `next` is not used again
        } else {
            Waiting shot = std::move(*next);
            waiting_.erase(next);
            if (!shot.withContext || shot.context) shot.action();
        }
    }
    now_ = until;
}

}  // namespace vemra
