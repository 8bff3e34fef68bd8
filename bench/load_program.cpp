// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CorrectAnswer.h"
#include "FormRuntime.h"
#include "Load.h"
#include "Program.h"

// The program as its entry starts it, answered rightly so that the strip,
// the puppies and the credits all run while the load is measured.
int main(int, char* argv[])
{
    return runProgram(argv[0], [](FormRuntime& runtime) {
        answerCorrectly(runtime, *runtime.instance<Form1>());
        measureLoad([&runtime] { runtime.EndProgram(); });
    });
}
