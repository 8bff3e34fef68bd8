// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' own reading of a number as a pupil may write it: blanks (space
// or tab) around, one sign, ASCII digits, a value that fits in 16 bits. It
// trims and slices where the drill scans once, so the two are unlikely to
// share a mistake.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

inline std::optional<std::int16_t> referenceNumber(std::u16string_view text)
{
    constexpr std::u16string_view blanks = u" \t";
    const auto begin = text.find_first_not_of(blanks);
    if (begin == std::u16string_view::npos)
        return std::nullopt;
    text = text.substr(begin, text.find_last_not_of(blanks) - begin + 1);

    const bool negative = text.front() == u'-';
    if (negative || text.front() == u'+')
        text.remove_prefix(1);
    const auto isAsciiDigit = [](char16_t c) { return u'0' <= c && c <= u'9'; };
    if (text.empty() || !std::all_of(text.begin(), text.end(), isAsciiDigit))
        return std::nullopt;

    // Without its leading zeros a number in range has at most five digits,
    // which std::stol takes without overflow.
    const auto significant = text.find_first_not_of(u'0');
    text = significant == std::u16string_view::npos ? std::u16string_view(u"0") : text.substr(significant);
    if (text.size() > 5)
        return std::nullopt;
    std::string narrow;
    for (const char16_t c : text)
        narrow += static_cast<char>(c);
    const long magnitude = std::stol(narrow);
    const long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}
