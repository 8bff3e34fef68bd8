// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drill.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

constexpr std::array<std::int16_t, 12> firstAddendTable = {8, 5, 3, 9, 1, 4, 0, 6, 2, 7, 10, 4};

constexpr std::int32_t lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int16_t>::max();

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

DrillResult<std::int16_t> increment(std::int16_t& tally)
{
    if (tally == highest)
        return DrillResult<std::int16_t>::fromFailure(DrillFailure::TallyFull);
    ++tally;
    return DrillResult<std::int16_t>::fromValue(tally);
}

} // namespace

void Drill::FillFirstAddends()
{
    firstAddends_ = firstAddendTable;
}

std::int16_t Drill::NextFirstAddend()
{
    if (exerciseNumber_ == static_cast<std::int16_t>(firstAddends_.size()))
        exerciseNumber_ = 0;
    ++exerciseNumber_;
    return firstAddends_[static_cast<std::size_t>(exerciseNumber_ - 1)];
}

DrillResult<Verdict> Drill::CheckAnswer(std::u16string_view firstAddendText,
                                        std::u16string_view secondAddendText,
                                        std::u16string_view targetText) const
{
    using Result = DrillResult<Verdict>;

    const auto second = NumberFromText(secondAddendText);
    if (!second)
        return Result::fromFailure(DrillFailure::SecondAddendUnreadable);
    const auto first = NumberFromText(firstAddendText);
    if (!first)
        return Result::fromFailure(DrillFailure::FirstAddendUnreadable);
    // Summed in 32 bits so an overflow is reported instead of wrapping.
    const std::int32_t sum = std::int32_t{*second} + std::int32_t{*first};
    if (sum < lowest || sum > highest)
        return Result::fromFailure(DrillFailure::SumOutOfRange);
    const auto target = NumberFromText(targetText);
    if (!target)
        return Result::fromFailure(DrillFailure::TargetUnreadable);
    return Result::fromValue(sum == *target ? Verdict::Correct : Verdict::Wrong);
}

DrillResult<std::int16_t> Drill::RecordCorrect()
{
    return increment(correctCount_);
}

DrillResult<std::int16_t> Drill::RecordWrong()
{
    return increment(wrongCount_);
}

std::u16string Drill::NumberToText(std::int16_t value)
{
    // Widened first: -32768 has no positive int16 counterpart.
    std::int32_t magnitude = value < 0 ? -std::int32_t{value} : std::int32_t{value};
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        digits.insert(digits.begin(), u'-');
    return digits;
}

std::optional<std::int16_t> Drill::NumberFromText(std::u16string_view text)
{
    std::size_t i = 0;
    const std::size_t end = text.size();

    while (i < end && isBlank(text[i]))
        ++i;

    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    const std::size_t digitsStart = i;
    std::int32_t magnitude = 0;
    for (; i < end && isDigit(text[i]); ++i) {
        // Once past 32768 the text is out of range whatever follows; stop growing
        // so that any number of digits cannot overflow.
        if (magnitude <= -lowest)
            magnitude = magnitude * 10 + (text[i] - u'0');
    }
    if (i == digitsStart)
        return std::nullopt;

    while (i < end && isBlank(text[i]))
        ++i;
    if (i != end)
        return std::nullopt;

    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value < lowest || value > highest)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}
