// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program (by startup_time hook) to time its start-up: when
// its first top-level window has painted and the pixels have reached the
// display server, prints the milliseconds since launch (first_paint_ms) and
// the peak resident memory (peak_kib, VmHWM), and ends the process.

#include "FirstPaint.h"
#include "PeakMemory.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Runs inside the application's constructor, before the program's own code.
void timeFirstPaint()
{
    watchFirstPaint([] {},
                    [launch = launchTime()] {
                        std::printf(
                            "first_paint_ms %.2f\npeak_kib %ld\n", millisecondsSince(launch), peakResidentKiB());
                    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(timeFirstPaint)
