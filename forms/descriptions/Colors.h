// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ColorRef.h"

// The colours both windows are painted with.
namespace colors {
constexpr ColorRef blue = 0x00FF0000;
constexpr ColorRef darkBlue = 0x00C00000;
constexpr ColorRef red = 0x000000FF;
constexpr ColorRef green = 0x0000FF00;
constexpr ColorRef yellow = 0x0000FFFF;
constexpr ColorRef lightYellow = 0x0080FFFF;
constexpr ColorRef paleYellow = 0x00C0FFFF;
constexpr ColorRef lightGreen = 0x0080FF80;
constexpr ColorRef darkGreen = 0x00004000;
constexpr ColorRef lightBlue = 0x00FFC0C0;
constexpr ColorRef darkOrange = 0x000040C0;
} // namespace colors
