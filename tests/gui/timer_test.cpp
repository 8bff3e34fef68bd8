// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include <QObject>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

namespace {

// A timer on the virtual clock that notes the time of each tick.
struct TickLog {
    TickLog(VirtualClock& clock, std::chrono::milliseconds interval, std::string name, std::string& log)
        : timer(&owner, clock, interval)
    {
        QObject::connect(&timer, &Timer::timeout, [&clock, &log, name] {
            log += name + "@" + std::to_string(clock.now().count()) + " ";
        });
    }
    QObject owner;
    Timer timer;
};

TEST(Timer, FirstTickComesOneIntervalAfterSwitchingOnAndNoneWhileOff)
{
    VirtualClock clock;
    std::string log;
    TickLog t(clock, 180ms, "t", log);
    clock.advance(1000ms);
    EXPECT_EQ(log, "");

    t.timer.setEnabled(true);
    clock.advance(179ms);
    EXPECT_EQ(log, "");
    clock.advance(400ms);
    EXPECT_EQ(log, "t@1180 t@1360 t@1540 ");

    t.timer.setEnabled(false);
    clock.advance(1000ms);
    EXPECT_EQ(log, "t@1180 t@1360 t@1540 ");
}

TEST(Timer, SwitchingOnARunningTimerKeepsItsPhase)
{
    VirtualClock clock;
    std::string log;
    TickLog t(clock, 800ms, "t", log);
    t.timer.setEnabled(true);
    clock.advance(500ms);
    t.timer.setEnabled(true);
    clock.advance(1200ms);
    EXPECT_EQ(log, "t@800 t@1600 ");
}

TEST(Timer, SwitchingOnAgainAfterAStopStartsAFreshInterval)
{
    VirtualClock clock;
    std::string log;
    TickLog t(clock, 800ms, "t", log);
    t.timer.setEnabled(true);
    clock.advance(1000ms);
    t.timer.setEnabled(false);
    clock.advance(100ms);
    t.timer.setEnabled(true);
    clock.advance(800ms);
    EXPECT_EQ(log, "t@800 t@1900 ");
}

TEST(Timer, TicksOfSeveralTimersComeInTimeOrder)
{
    VirtualClock clock;
    std::string log;
    TickLog slow(clock, 2000ms, "slow", log);
    TickLog fast(clock, 800ms, "fast", log);
    slow.timer.setEnabled(true);
    fast.timer.setEnabled(true);
    clock.advance(4000ms);
    EXPECT_EQ(log, "fast@800 fast@1600 slow@2000 fast@2400 fast@3200 slow@4000 fast@4000 ");
}

TEST(Timer, ATickMayStopAnotherTimerDueAtTheSameMoment)
{
    VirtualClock clock;
    QObject owner;
    Timer first(&owner, clock, 1000ms);
    Timer second(&owner, clock, 1000ms);
    int secondTicks = 0;
    QObject::connect(&first, &Timer::timeout, [&] { second.setEnabled(false); });
    QObject::connect(&second, &Timer::timeout, [&] { ++secondTicks; });
    first.setEnabled(true);
    second.setEnabled(true);
    clock.advance(3000ms);
    EXPECT_EQ(secondTicks, 0);
    EXPECT_FALSE(second.isEnabled());
}

TEST(Timer, ATickMayStopItsOwnTimer)
{
    VirtualClock clock;
    QObject owner;
    Timer timer(&owner, clock, 100ms);
    int ticks = 0;
    QObject::connect(&timer, &Timer::timeout, [&] {
        ++ticks;
        timer.setEnabled(false);
    });
    timer.setEnabled(true);
    clock.advance(1000ms);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clock.scheduleCount(), 0u);
}

TEST(Timer, IntervalZeroNeverTicks)
{
    VirtualClock clock;
    std::string log;
    TickLog t(clock, 0ms, "t", log);
    t.timer.setEnabled(true);
    clock.advance(1000ms);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(t.timer.isEnabled());
}

TEST(Timer, ADestroyedTimerLeavesTheClock)
{
    VirtualClock clock;
    {
        QObject owner;
        Timer timer(&owner, clock, 100ms);
        timer.setEnabled(true);
        EXPECT_EQ(clock.scheduleCount(), 1u);
    }
    EXPECT_EQ(clock.scheduleCount(), 0u);
    clock.advance(1000ms);
}

} // namespace
