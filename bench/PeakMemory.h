// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fstream>
#include <string>

// The peak resident memory (VmHWM) in KiB of the process whose status file is
// given, or -1 if it cannot be read.
inline long peakResidentKiB(const std::string& status = "/proc/self/status")
{
    std::ifstream file(status);
    for (std::string key; file >> key;) {
        long kib = 0;
        if (key == "VmHWM:" && file >> kib)
            return kib;
        file.ignore(256, '\n');
    }
    return -1;
}
