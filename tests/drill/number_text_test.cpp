// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

struct ToTextCase {
    std::int16_t value;
    std::u16string text;
};

TEST(NumberToText, WritesPlainDecimalDigits)
{
    const ToTextCase cases[] = {
        {0, u"0"},
        {10, u"10"},
        {32767, u"32767"},
        {-5, u"-5"},
        {-32768, u"-32768"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drill::NumberToText(c.value), c.text) << "value " << c.value;
}

TEST(NumberToText, EveryValueReadsBack)
{
    for (std::int32_t v = std::numeric_limits<std::int16_t>::min(); v <= std::numeric_limits<std::int16_t>::max();
         ++v) {
        const auto value = static_cast<std::int16_t>(v);
        ASSERT_EQ(Drill::NumberFromText(Drill::NumberToText(value)), value);
    }
}

struct FromTextCase {
    const char* name;
    std::u16string text;
    std::optional<std::int16_t> value; // nullopt: the text must be rejected
};

// Keeps test names short and stable in ctest.
void PrintTo(const FromTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberFromText : public testing::TestWithParam<FromTextCase> {};

TEST_P(NumberFromText, ReadsOrRejects)
{
    const FromTextCase& c = GetParam();
    EXPECT_EQ(Drill::NumberFromText(c.text), c.value);
}

FromTextCase Accepts(const char* name, std::u16string text, std::int16_t value)
{
    return {name, std::move(text), value};
}

FromTextCase Rejects(const char* name, std::u16string text)
{
    return {name, std::move(text), std::nullopt};
}

INSTANTIATE_TEST_SUITE_P(Accepted,
                         NumberFromText,
                         testing::Values(Accepts("Zero", u"0", 0),
                                         Accepts("Seven", u"7", 7),
                                         Accepts("Ten", u"10", 10),
                                         Accepts("Largest", u"32767", 32767),
                                         Accepts("Smallest", u"-32768", -32768),
                                         Accepts("MinusZero", u"-0", 0),
                                         Accepts("PlusSeven", u"+7", 7),
                                         Accepts("LeadingZeros", u"007", 7),
                                         Accepts("SmallestWithLeadingZeros", u"-00032768", -32768),
                                         Accepts("SpacesAround", u"  7  ", 7),
                                         Accepts("TabsAround", u"\t-12\t", -12),
                                         Accepts("MixedBlanksAround", u" \t+3 \t", 3),
                                         Accepts("TenThousandZerosThenSeven", std::u16string(10000, u'0') + u"7", 7)),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Rejected,
                         NumberFromText,
                         testing::Values(Rejects("Empty", u""),
                                         Rejects("OnlyBlanks", u" \t "),
                                         Rejects("PlusAlone", u"+"),
                                         Rejects("MinusAlone", u" - "),
                                         Rejects("Letters", u"abc"),
                                         Rejects("TrailingLetter", u"7a"),
                                         Rejects("LeadingLetter", u"a7"),
                                         Rejects("InnerBlank", u"1 2"),
                                         Rejects("BlankAfterSign", u"- 5"),
                                         Rejects("TwoSigns", u"+-5"),
                                         Rejects("TwoMinuses", u"--5"),
                                         Rejects("SignAfterDigits", u"5-"),
                                         Rejects("DecimalPoint", u"1.5"),
                                         Rejects("Comma", u"1,5"),
                                         Rejects("JustAboveLargest", u"32768"),
                                         Rejects("JustBelowSmallest", u"-32769"),
                                         Rejects("LargestThenADigit", u"327670"),
                                         Rejects("SmallestThenADigit", u"-327680"),
                                         Rejects("WrapsTo16Bits", u"65543"),
                                         Rejects("WrapsTo32Bits", u"4294967303"),
                                         Rejects("TenThousandNines", std::u16string(10000, u'9')),
                                         Rejects("NoBreakSpace", u"\u00A07"),
                                         Rejects("CarriageReturn", u"7\r"),
                                         Rejects("LineFeed", u"\n7"),
                                         Rejects("ArabicIndicDigit", u"\u0667"),
                                         Rejects("FullWidthDigit", u"\uFF11"),
                                         Rejects("UnpairedHighSurrogate", std::u16string{u'7', char16_t{0xD800}}),
                                         Rejects("UnpairedLowSurrogate", std::u16string{char16_t{0xDC00}, u'7'})),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
