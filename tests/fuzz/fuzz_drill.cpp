// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary texts to Drill::NumberFromText and Drill::CheckAnswer and
// compares each answer with a reference reading written a different way.
//
// Input layout: little-endian UTF-16 code units (an odd last byte is dropped).
// The code unit U+FFFF separates the first addend, the second addend and the
// target, in that order; after the second separator everything, further
// U+FFFF included, belongs to the target. Missing texts are empty.

#include "Drill.h"
#include "ReferenceNumber.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace {

using Texts = std::array<std::u16string, 3>;
using Outcome = std::variant<Verdict, DrillFailure>;

constexpr char16_t separator = 0xFFFF;
constexpr long lowest = std::numeric_limits<std::int16_t>::min();
constexpr long highest = std::numeric_limits<std::int16_t>::max();

Texts splitTexts(const std::uint8_t* data, std::size_t size)
{
    Texts texts;
    std::size_t current = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
        if (unit == separator && current + 1 < texts.size())
            ++current;
        else
            texts[current] += unit;
    }
    return texts;
}

Outcome referenceCheck(const Texts& texts)
{
    const auto second = referenceNumber(texts[1]);
    if (!second)
        return DrillFailure::SecondAddendUnreadable;
    const auto first = referenceNumber(texts[0]);
    if (!first)
        return DrillFailure::FirstAddendUnreadable;
    const long sum = long{*first} + long{*second};
    if (sum < lowest || sum > highest)
        return DrillFailure::SumOutOfRange;
    const auto target = referenceNumber(texts[2]);
    if (!target)
        return DrillFailure::TargetUnreadable;
    return sum == *target ? Verdict::Correct : Verdict::Wrong;
}

void printHex(const char* name, std::u16string_view text)
{
    std::fprintf(stderr, "  %-6s:", name);
    for (const char16_t unit : text)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
    std::fprintf(stderr, "\n");
}

[[noreturn]] void disagree(const char* what, const Texts& texts)
{
    std::fprintf(stderr, "fuzz_drill: %s disagrees with the reference\n", what);
    printHex("first", texts[0]);
    printHex("second", texts[1]);
    printHex("target", texts[2]);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Texts texts = splitTexts(data, size);

    for (const auto& text : texts) {
        if (Drill::NumberFromText(text) != referenceNumber(text))
            disagree("NumberFromText", texts);
    }

    const Drill drill;
    const auto result = drill.CheckAnswer(texts[0], texts[1], texts[2]);
    const Outcome outcome = result.ok() ? Outcome(result.value()) : Outcome(result.failure());
    if (outcome != referenceCheck(texts))
        disagree("CheckAnswer", texts);
    return 0;
}
