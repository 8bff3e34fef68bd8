// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Lets the animations settle for a second, then measures for twenty: prints
// the processor time spent per second of wall time (all threads, user and
// system) and the peak resident memory, then calls done.
void measureLoad(std::function<void()> done);
