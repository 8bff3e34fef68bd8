#pragma once

#include <QColor>

#include <cstdint>

// A colour laid out 0x00BBGGRR: low byte red, then green, then blue.
using ColorRef = std::uint32_t;

constexpr QRgb toRgb(ColorRef color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline QColor toQColor(ColorRef color)
{
    return QColor::fromRgb(toRgb(color));
}
