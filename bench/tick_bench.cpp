// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormRuntime.h"
#include "Program.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A timer's tick handler and the control whose look it changes.
struct Tick {
    std::string name;
    std::function<void()> handler;
    QWidget* display;
};

void registerTick(const Tick& tick)
{
    benchmark::RegisterBenchmark((tick.name + "/handler").c_str(), [tick](benchmark::State& state) {
        for (auto _ : state)
            tick.handler();
    })->Unit(benchmark::kMicrosecond);
    // repaint() paints the control's area into the window's backing store and
    // flushes it to the platform at once, as the event loop would after the tick.
    benchmark::RegisterBenchmark((tick.name + "/repaint").c_str(), [tick](benchmark::State& state) {
        for (auto _ : state) {
            tick.handler();
            tick.display->repaint();
        }
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

// The tick handlers of both windows, called directly on the whole program
// with a virtual clock, both windows shown on the offscreen platform.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    VirtualClock clock;
    FormRuntime runtime(clock);
    runtime.start(programWindows());
    Form1& form1 = *runtime.instance<Form1>();
    Form2& form2 = runtime.ShowWindow<Form2>();
    // Lay out and paint both windows once, so that no measured repaint is a first.
    QApplication::processEvents();

    const std::vector<Tick> ticks{
        {"Form1.Timer3 strip", [&form1] { form1.Timer3_Timer(); }, form1.Image4},
        {"Form1.Timer1 puppies", [&form1] { form1.Timer1_Timer(); }, form1.Image3},
        {"Form1.Timer2 credits", [&form1] { form1.Timer2_Timer(); }, form1.Label5},
        {"Form2.Timer1 pictures", [&form2] { form2.Timer1_Timer(); }, form2.c},
        {"Form2.Timer2 slogan", [&form2] { form2.Timer2_Timer(); }, form2.Text4},
    };
    for (const Tick& tick : ticks)
        registerTick(tick);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
