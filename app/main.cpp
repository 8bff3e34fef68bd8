// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

int main(int, char* argv[])
{
    return runProgram(argv[0]);
}
