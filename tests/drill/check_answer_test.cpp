// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace {

// What a check gives: a verdict, or the failure of the first step that fails.
using Outcome = std::variant<Verdict, DrillFailure>;

Outcome outcomeOf(const DrillResult<Verdict>& result)
{
    return result.ok() ? Outcome(result.value()) : Outcome(result.failure());
}

struct CheckCase {
    const char* name;
    std::u16string_view first;
    std::u16string_view second;
    std::u16string_view target;
    Outcome outcome;
};

// Keeps test names short and stable in ctest.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckAnswer : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckAnswer, JudgesTheThreeTexts)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(outcomeOf(Drill().CheckAnswer(c.first, c.second, c.target)), c.outcome);
}

// The outcome depends on the three texts only, not on where the drill stands.
TEST_P(CheckAnswer, IgnoresThePosition)
{
    const CheckCase& c = GetParam();
    Drill drill;
    drill.FillFirstAddends();
    const Outcome before = outcomeOf(drill.CheckAnswer(c.first, c.second, c.target));
    (void)drill.NextFirstAddend();
    (void)drill.NextFirstAddend();
    EXPECT_EQ(outcomeOf(drill.CheckAnswer(c.first, c.second, c.target)), before);
}

INSTANTIATE_TEST_SUITE_P(
    Drill,
    CheckAnswer,
    testing::Values(CheckCase{"EightAndTwo", u"8", u"2", u"10", Verdict::Correct},
                    CheckCase{"EightAndThree", u"8", u"3", u"10", Verdict::Wrong},
                    CheckCase{"TenAndZero", u"10", u"0", u"10", Verdict::Correct},
                    CheckCase{"ZeroAndTen", u"0", u"10", u"10", Verdict::Correct},
                    CheckCase{"OtherTargetRight", u"3", u"4", u"7", Verdict::Correct},
                    CheckCase{"OtherTargetWrong", u"3", u"7", u"11", Verdict::Wrong},
                    CheckCase{"LargestSum", u"32767", u"0", u"32767", Verdict::Correct},
                    CheckCase{"SmallestSum", u"-32768", u"0", u"-32768", Verdict::Correct},
                    CheckCase{"BlanksAndSigns", u" +8", u"02\t", u"10 ", Verdict::Correct},
                    CheckCase{"BothAddendsBad", u"x", u"y", u"10", DrillFailure::SecondAddendUnreadable},
                    CheckCase{"AllEmpty", u"", u"", u"", DrillFailure::SecondAddendUnreadable},
                    CheckCase{"SecondBad", u"8", u"two", u"10", DrillFailure::SecondAddendUnreadable},
                    CheckCase{"FirstBad", u"eight", u"2", u"10", DrillFailure::FirstAddendUnreadable},
                    CheckCase{"FirstBadTargetBad", u"", u"2", u"x", DrillFailure::FirstAddendUnreadable},
                    CheckCase{"SumTooLargeTargetBad", u"32767", u"1", u"x", DrillFailure::SumOutOfRange},
                    CheckCase{"SumTooSmall", u"-32768", u"-1", u"10", DrillFailure::SumOutOfRange},
                    CheckCase{"TargetBad", u"8", u"2", u"ten", DrillFailure::TargetUnreadable},
                    CheckCase{"TargetOutOfRange", u"8", u"2", u"32768", DrillFailure::TargetUnreadable}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
