// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A colour laid out 0x00BBGGRR: low byte red, then green, then blue.
using ColorRef = std::uint32_t;

constexpr int redOf(ColorRef color)
{
    return color & 0xFF;
}

constexpr int greenOf(ColorRef color)
{
    return (color >> 8) & 0xFF;
}

constexpr int blueOf(ColorRef color)
{
    return (color >> 16) & 0xFF;
}
