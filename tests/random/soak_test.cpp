#include "WindowList.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace {

using namespace std::chrono_literals;

// The sanitizer keeps freed memory in quarantine, so there resident memory
// says nothing about leaks.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

// A timer whose ticks are counted on their way to the window's own handler.
struct CountedTimer {
    const char* name;
    Timer* timer;
    std::chrono::milliseconds interval;
    std::function<void()> handler;
    long long ticks = 0;
};

// A whole day of virtual time with every timer of both windows running:
// not one tick lost or added, and no memory growth after the first minute.
TEST(Soak, ADayWithEveryTimerRunning)
{
    VirtualClock clock;
    FormRuntime runtime{clock};
    runtime.Start(programWindows());
    Form1& exercise = *runtime.Instance<Form1>();

    // A correct answer starts the puppies and the strip; a trip to the title
    // window and back starts the title window's timers.
    QTest::mouseClick(exercise.Command2, Qt::LeftButton);
    ASSERT_EQ(exercise.A->text(), "8");
    QTest::sendKeyEvent(QTest::Click, exercise.B, Qt::Key_2, QStringLiteral("2"), Qt::NoModifier);
    QTest::mouseClick(exercise.Command1, Qt::LeftButton);
    QTest::mouseClick(exercise.Command3, Qt::LeftButton);
    Form2& title = *runtime.Instance<Form2>();
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    ASSERT_TRUE(exercise.isVisible());
    ASSERT_TRUE(exercise.Timer1->isEnabled());
    ASSERT_TRUE(exercise.Timer3->isEnabled());

    CountedTimer timers[] = {
        {"strip", exercise.Timer3, 180ms, [&] { exercise.Timer3_Timer(); }},
        {"puppies", exercise.Timer1, 800ms, [&] { exercise.Timer1_Timer(); }},
        {"credits", exercise.Timer2, 3000ms, [&] { exercise.Timer2_Timer(); }},
        {"title pictures", title.Timer1, 2000ms, [&] { title.Timer1_Timer(); }},
        {"title texts", title.Timer2, 2000ms, [&] { title.Timer2_Timer(); }},
    };
    for (CountedTimer& counted : timers) {
        runtime.OnTick(*counted.timer, [&counted] {
            ++counted.ticks;
            counted.handler();
        });
    }

    long baseline = 0;
    long peak = 0;
    for (int minute = 1; minute <= 24 * 60; ++minute) {
        clock.Advance(1min);
        // Lets the windows repaint what the ticks changed.
        QCoreApplication::processEvents();
        if (minute == 1)
            baseline = residentKiB();
        if (minute % 60 != 0)
            continue;
        peak = std::max(peak, residentKiB());
        for (const CountedTimer& counted : timers)
            EXPECT_EQ(counted.ticks, clock.Now() / counted.interval) << counted.name << " after hour " << minute / 60;
    }

    EXPECT_EQ(timers[0].ticks, 480'000);
    EXPECT_EQ(exercise.strip().FrameIndex(), timers[0].ticks % 7);
    RecordProperty("resident_growth_kib", std::to_string(peak - baseline));
    if (!addressSanitizer) {
        EXPECT_LE(peak - baseline, 1024) << "resident memory grew from " << baseline << " KiB to " << peak << " KiB";
    }
}

} // namespace
