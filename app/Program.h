// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form1.h"
#include "Form2.h"
#include "FormRuntime.h"

#include <functional>

// The program's windows; the exercise window comes first and opens at start-up.
inline WindowList programWindows()
{
    return {windowClass<Form1>(), windowClass<Form2>()};
}

// Starts the program as its entry does and runs it until it ends; returns the
// exit status. The command line is not read. A benchmark passes started,
// which runs once the event loop does.
int runProgram(char* programName, const std::function<void(FormRuntime&)>& started = {});
