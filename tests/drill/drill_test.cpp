// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drill.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

TEST(NewDrill, StartsAtNoExerciseWithEmptyTallies)
{
    const Drill drill;
    EXPECT_EQ(drill.ExerciseNumber(), 0);
    EXPECT_EQ(drill.CorrectCount(), 0);
    EXPECT_EQ(drill.WrongCount(), 0);
}

TEST(NewDrill, FillPutsEightFirstAndFourLast)
{
    Drill drill;
    drill.FillFirstAddends();
    EXPECT_EQ(drill.FirstAddends().front(), 8);
    EXPECT_EQ(drill.FirstAddends().back(), 4);
}

TEST(NewDrill, RefillingAUsedDrillKeepsPositionAndTallies)
{
    Drill drill;
    drill.FillFirstAddends();
    for (int i = 0; i < 5; ++i)
        (void)drill.NextFirstAddend();
    (void)drill.RecordCorrect();
    (void)drill.RecordCorrect();
    (void)drill.RecordWrong();

    drill.FillFirstAddends();

    EXPECT_EQ(drill.ExerciseNumber(), 5);
    EXPECT_EQ(drill.CorrectCount(), 2);
    EXPECT_EQ(drill.WrongCount(), 1);
    EXPECT_EQ(drill.NextFirstAddend(), 4); // position 6 follows
}

TEST(Sequence, TwentyFourCallsWrapAfterTwelve)
{
    // The n-th call's value; the exercise number after it is ((n - 1) mod 12) + 1.
    constexpr std::array<std::int16_t, 24> expected = {
        8, 5, 3, 9, 1, 4, 0, 6, 2, 7, 10, 4, 8, 5, 3, 9, 1, 4, 0, 6, 2, 7, 10, 4,
    };
    Drill drill;
    drill.FillFirstAddends();
    for (int call = 1; call <= 24; ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call);
        EXPECT_EQ(drill.NextFirstAddend(), expected[static_cast<std::size_t>(call - 1)]);
        EXPECT_EQ(drill.ExerciseNumber(), (call - 1) % 12 + 1);
    }
}

// Both tallies follow the same rule; each case names one tally and the other.
struct TallyCase {
    const char* name;
    DrillResult<std::int16_t> (Drill::*record)();
    std::int16_t (Drill::*count)() const;
    DrillResult<std::int16_t> (Drill::*recordOther)();
    std::int16_t (Drill::*countOther)() const;
};

// Keeps test names short and stable in ctest.
void PrintTo(const TallyCase& c, std::ostream* os)
{
    *os << c.name;
}

class Tally : public testing::TestWithParam<TallyCase> {
protected:
    DrillResult<std::int16_t> Record() { return (drill.*GetParam().record)(); }
    std::int16_t Count() const { return (drill.*GetParam().count)(); }
    DrillResult<std::int16_t> RecordOther() { return (drill.*GetParam().recordOther)(); }
    std::int16_t CountOther() const { return (drill.*GetParam().countOther)(); }

    Drill drill;
};

TEST_P(Tally, CountsOneByOneLeavingTheOtherAlone)
{
    for (std::int16_t expected = 1; expected <= 3; ++expected) {
        const auto result = Record();
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value(), expected);
        EXPECT_EQ(Count(), expected);
        EXPECT_EQ(CountOther(), 0);
    }
}

TEST_P(Tally, StopsAtTheLargestNumberWhileTheOtherGoesOn)
{
    for (int i = 1; i <= 32767; ++i)
        ASSERT_TRUE(Record().ok()) << "call " << i;
    ASSERT_EQ(Count(), 32767);

    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto full = Record();
        ASSERT_FALSE(full.ok());
        EXPECT_EQ(full.failure(), DrillFailure::TallyFull);
        EXPECT_EQ(Count(), 32767);
    }

    const auto other = RecordOther();
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.value(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Drill,
    Tally,
    testing::Values(
        TallyCase{"Correct", &Drill::RecordCorrect, &Drill::CorrectCount, &Drill::RecordWrong, &Drill::WrongCount},
        TallyCase{"Wrong", &Drill::RecordWrong, &Drill::WrongCount, &Drill::RecordCorrect, &Drill::CorrectCount}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
