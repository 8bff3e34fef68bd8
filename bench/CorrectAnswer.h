// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form1.h"
#include "FormRuntime.h"

#include <cstdio>
#include <cstdlib>

// Answers the exercise rightly through the window's own handlers: a new
// attempt, the complement typed into B, the check. That starts the puppies and
// the reward strip; the credits run from start-up.
inline void answerCorrectly(FormRuntime& runtime, Form1& form1)
{
    form1.Command2_Click();
    const int first = runtime.GetText(*form1.A).toInt();
    const int target = runtime.GetText(*form1.C).toInt();
    runtime.SetText(*form1.B, QString::number(target - first));
    form1.Command1_Click();
    if (!form1.Timer1->isEnabled() || !form1.Timer3->isEnabled()) {
        std::fputs("the answer was not taken as correct\n", stderr);
        std::exit(1);
    }
}
