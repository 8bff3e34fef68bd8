// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

// Where timer ticks come from: real Qt timers in the program, a virtual
// clock that tests advance by hand.
class Clock {
public:
    // Ticks until it is destroyed.
    class Schedule {
    public:
        virtual ~Schedule() = default;
    };

    virtual ~Clock() = default;

    // Calls tick once per interval, the first time one interval from now.
    virtual std::unique_ptr<Schedule> every(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
};

class QtClock final : public Clock {
public:
    std::unique_ptr<Schedule> every(std::chrono::milliseconds interval, std::function<void()> tick) override;
};

// Time stands still until Advance is called; then every tick that falls due
// is delivered in time order, ties in the order the schedules were made.
class VirtualClock final : public Clock {
public:
    std::unique_ptr<Schedule> every(std::chrono::milliseconds interval, std::function<void()> tick) override;

    void advance(std::chrono::milliseconds span);
    std::chrono::milliseconds now() const { return now_; }
    std::size_t scheduleCount() const { return entries_.size(); }

private:
    struct Entry {
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval;
        std::function<void()> tick;
    };
    class VirtualSchedule;

    std::chrono::milliseconds now_{0};
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, Entry> entries_;
};
