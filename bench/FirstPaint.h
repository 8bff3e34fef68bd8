// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

// For libraries preloaded into a program to time its start-up.

// The launch time the caller put in BENCH_LAUNCH_US, microseconds of the
// real-time clock taken right before execve; ends the process without it.
std::chrono::system_clock::time_point launchTime();

double millisecondsSince(std::chrono::system_clock::time_point start);

// Watches for the first paint of a top-level window: calls begins when its
// paint event arrives and painted once the paint pass has flushed the window
// and the display server has the pixels, then ends the process, since tearing
// down is not part of starting up. To be called while the application is
// constructed (Q_COREAPP_STARTUP_FUNCTION).
void watchFirstPaint(std::function<void()> begins, std::function<void()> painted);
