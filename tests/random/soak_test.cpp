// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"
#include "Resident.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

// A timer whose ticks are counted beside the window's own handler.
struct CountedTimer {
    const char* name;
    Timer* timer;
    std::chrono::milliseconds interval;
    long long ticks = 0;
};

// A whole day of virtual time with every timer of both windows running:
// not one tick lost or added, and no memory growth after the first minute.
TEST(Soak, ADayWithEveryTimerRunning)
{
    VirtualClock clock;
    FormRuntime runtime{clock};
    runtime.start(programWindows());
    Form1& exercise = *runtime.instance<Form1>();

    // A correct answer starts the puppies and the strip; a trip to the title
    // window and back starts the title window's timers.
    QTest::mouseClick(exercise.Command2, Qt::LeftButton);
    ASSERT_EQ(exercise.A->text(), "8");
    QTest::sendKeyEvent(QTest::Click, exercise.B, Qt::Key_2, QStringLiteral("2"), Qt::NoModifier);
    QTest::mouseClick(exercise.Command1, Qt::LeftButton);
    QTest::mouseClick(exercise.Command3, Qt::LeftButton);
    Form2& title = *runtime.instance<Form2>();
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    ASSERT_TRUE(exercise.isVisible());
    ASSERT_TRUE(exercise.Timer1->isEnabled());
    ASSERT_TRUE(exercise.Timer3->isEnabled());

    CountedTimer timers[] = {
        {"strip", exercise.Timer3, 180ms},
        {"puppies", exercise.Timer1, 800ms},
        {"credits", exercise.Timer2, 3000ms},
        {"title pictures", title.Timer1, 2000ms},
        {"title texts", title.Timer2, 2000ms},
    };
    for (CountedTimer& counted : timers)
        QObject::connect(counted.timer, &Timer::timeout, [&counted] { ++counted.ticks; });

    long baseline = 0;
    long peak = 0;
    for (int minute = 1; minute <= 24 * 60; ++minute) {
        clock.advance(1min);
        // Lets the windows repaint what the ticks changed.
        QCoreApplication::processEvents();
        if (minute == 1)
            baseline = residentKiB();
        if (minute % 60 != 0)
            continue;
        peak = std::max(peak, residentKiB());
        for (const CountedTimer& counted : timers)
            EXPECT_EQ(counted.ticks, clock.now() / counted.interval) << counted.name << " after hour " << minute / 60;
    }

    EXPECT_EQ(timers[0].ticks, 480'000);
    // The windows' own handlers ran at every one of those ticks.
    EXPECT_EQ(exercise.strip().FrameIndex(), timers[0].ticks % 7);
    EXPECT_EQ(exercise.puppies().state(), timers[1].ticks % 2);
    EXPECT_EQ(exercise.credits().state(), timers[2].ticks % 2);
    EXPECT_EQ(title.pictures().state(), timers[3].ticks % 2);
    EXPECT_EQ(title.texts().state(), timers[4].ticks % 2);
    RecordProperty("resident_growth_kib", std::to_string(peak - baseline));
    if (!addressSanitizer) {
        EXPECT_LE(peak - baseline, 1024) << "resident memory grew from " << baseline << " KiB to " << peak << " KiB";
    }
}

} // namespace
