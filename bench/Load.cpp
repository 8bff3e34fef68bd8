// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Load.h"
#include "PeakMemory.h"

#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono_literals;

constexpr auto settle = 1s;
constexpr auto span = 20s;

std::chrono::microseconds processorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec);
    return seconds + std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

} // namespace

void measureLoad(std::function<void()> done)
{
    QTimer::singleShot(settle, [done = std::move(done)] {
        const auto startWall = std::chrono::steady_clock::now();
        const auto startProcessor = processorTime();
        QTimer::singleShot(span, [done, startWall, startProcessor] {
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - startWall;
            const std::chrono::duration<double, std::milli> processor = processorTime() - startProcessor;
            std::printf("cpu_ms_per_s %.3f\n", processor.count() / wall.count());
            std::printf("peak_kib %ld\n", peakResidentKiB());
            std::fflush(stdout);
            done();
        });
    });
}
