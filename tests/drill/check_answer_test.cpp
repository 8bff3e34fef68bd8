#include "Drill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

struct VerdictCase {
    const char* name;
    std::u16string_view first;
    std::u16string_view second;
    std::u16string_view target;
    Verdict verdict;
};

// Keeps test names short and stable in ctest.
void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckAnswerVerdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(CheckAnswerVerdict, JudgesTheSum)
{
    const VerdictCase& c = GetParam();
    const auto result = Drill().CheckAnswer(c.first, c.second, c.target);
    ASSERT_TRUE(result.ok()) << static_cast<int>(result.failure());
    EXPECT_EQ(result.value(), c.verdict);
}

// The verdict depends on the three texts only, not on where the drill stands.
TEST_P(CheckAnswerVerdict, IgnoresThePosition)
{
    const VerdictCase& c = GetParam();
    Drill drill;
    drill.FillFirstAddends();
    const auto before = drill.CheckAnswer(c.first, c.second, c.target);
    (void)drill.NextFirstAddend();
    (void)drill.NextFirstAddend();
    const auto after = drill.CheckAnswer(c.first, c.second, c.target);
    ASSERT_TRUE(before.ok());
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(before.value(), after.value());
}

INSTANTIATE_TEST_SUITE_P(
    Drill, CheckAnswerVerdict,
    testing::Values(
        VerdictCase{"EightAndTwo", u"8", u"2", u"10", Verdict::Correct},
        VerdictCase{"EightAndThree", u"8", u"3", u"10", Verdict::Wrong},
        VerdictCase{"TenAndZero", u"10", u"0", u"10", Verdict::Correct},
        VerdictCase{"ZeroAndTen", u"0", u"10", u"10", Verdict::Correct},
        VerdictCase{"OtherTargetRight", u"3", u"4", u"7", Verdict::Correct},
        VerdictCase{"OtherTargetWrong", u"3", u"7", u"11", Verdict::Wrong},
        VerdictCase{"LargestSum", u"32767", u"0", u"32767", Verdict::Correct},
        VerdictCase{"SmallestSum", u"-32768", u"0", u"-32768", Verdict::Correct},
        VerdictCase{"BlanksAndSigns", u" +8", u"02\t", u"10 ", Verdict::Correct}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::u16string_view first;
    std::u16string_view second;
    std::u16string_view target;
    DrillFailure failure;
};

// Keeps test names short and stable in ctest.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckAnswerFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CheckAnswerFailure, ReportsTheFirstFailingStep)
{
    const FailureCase& c = GetParam();
    const auto result = Drill().CheckAnswer(c.first, c.second, c.target);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure(), c.failure);
}

INSTANTIATE_TEST_SUITE_P(
    Drill, CheckAnswerFailure,
    testing::Values(
        FailureCase{"BothAddendsBad", u"x", u"y", u"10", DrillFailure::SecondAddendUnreadable},
        FailureCase{"AllEmpty", u"", u"", u"", DrillFailure::SecondAddendUnreadable},
        FailureCase{"SecondBad", u"8", u"two", u"10", DrillFailure::SecondAddendUnreadable},
        FailureCase{"FirstBad", u"eight", u"2", u"10", DrillFailure::FirstAddendUnreadable},
        FailureCase{"FirstBadTargetBad", u"", u"2", u"x", DrillFailure::FirstAddendUnreadable},
        FailureCase{"SumTooLargeTargetBad", u"32767", u"1", u"x", DrillFailure::SumOutOfRange},
        FailureCase{"SumTooSmall", u"-32768", u"-1", u"10", DrillFailure::SumOutOfRange},
        FailureCase{"TargetBad", u"8", u"2", u"ten", DrillFailure::TargetUnreadable},
        FailureCase{"TargetOutOfRange", u"8", u"2", u"32768", DrillFailure::TargetUnreadable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckAnswer, LeavesTheDrillUnchanged)
{
    Drill drill;
    drill.FillFirstAddends();
    (void)drill.NextFirstAddend();
    (void)drill.RecordCorrect();
    (void)drill.RecordWrong();
    (void)drill.RecordWrong();
    const auto addends = drill.FirstAddends();

    (void)drill.CheckAnswer(u"8", u"2", u"10");
    (void)drill.CheckAnswer(u"8", u"3", u"10");
    (void)drill.CheckAnswer(u"x", u"y", u"z");

    EXPECT_EQ(drill.FirstAddends(), addends);
    EXPECT_EQ(drill.ExerciseNumber(), 1);
    EXPECT_EQ(drill.CorrectCount(), 1);
    EXPECT_EQ(drill.WrongCount(), 2);
}

} // namespace
