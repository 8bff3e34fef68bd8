// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

#include <QTimer>

namespace {

class QtSchedule final : public Clock::Schedule {
public:
    QtSchedule(std::chrono::milliseconds interval, std::function<void()> tick)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
        timer_.start(interval);
    }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Clock::Schedule> QtClock::every(std::chrono::milliseconds interval, std::function<void()> tick)
{
    return std::make_unique<QtSchedule>(interval, std::move(tick));
}

class VirtualClock::VirtualSchedule final : public Clock::Schedule {
public:
    VirtualSchedule(VirtualClock& clock, std::uint64_t id) : clock_(clock), id_(id) {}
    ~VirtualSchedule() override { clock_.entries_.erase(id_); }

private:
    VirtualClock& clock_;
    std::uint64_t id_;
};

std::unique_ptr<Clock::Schedule> VirtualClock::every(std::chrono::milliseconds interval, std::function<void()> tick)
{
    const std::uint64_t id = nextId_++;
    entries_.emplace(id, Entry{now_ + interval, interval, std::move(tick)});
    return std::make_unique<VirtualSchedule>(*this, id);
}

void VirtualClock::advance(std::chrono::milliseconds span)
{
    const auto end = now_ + span;
    for (;;) {
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.due <= end && (next == entries_.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == entries_.end())
            break;
        now_ = next->second.due;
        next->second.due += next->second.interval;
        // The tick may end its own schedule, so it runs from a copy.
        const auto tick = next->second.tick;
        tick();
    }
    now_ = end;
}
