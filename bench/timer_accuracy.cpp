// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CorrectAnswer.h"
#include "FormRuntime.h"
#include "Program.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t intervalCount = 200;
constexpr double stripIntervalMs = 180.0;

// Nearest-rank percentile of values sorted in ascending order.
double percentile(const std::vector<double>& sorted, double p)
{
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

void report(const std::vector<std::chrono::steady_clock::time_point>& ticks)
{
    std::vector<double> distances;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const std::chrono::duration<double, std::milli> interval = ticks[i] - ticks[i - 1];
        distances.push_back(std::abs(interval.count() - stripIntervalMs));
    }
    std::sort(distances.begin(), distances.end());
    std::printf("median_ms %.3f\n", percentile(distances, 50));
    std::printf("p99_ms %.3f\n", percentile(distances, 99));
    std::printf("max_ms %.3f\n", distances.back());
    std::fflush(stdout);
}

} // namespace

// The program on real timers, started as its entry starts it and answered
// rightly; a second connection to the strip's timer notes when each tick arrives.
int main(int, char* argv[])
{
    std::vector<std::chrono::steady_clock::time_point> ticks;
    return runProgram(argv[0], [&ticks](FormRuntime& runtime) {
        Form1& form1 = *runtime.instance<Form1>();
        QObject::connect(form1.Timer3, &Timer::timeout, [&runtime, &ticks] {
            ticks.push_back(std::chrono::steady_clock::now());
            if (ticks.size() == intervalCount + 1) {
                report(ticks);
                runtime.EndProgram();
            }
        });
        answerCorrectly(runtime, form1);
    });
}
