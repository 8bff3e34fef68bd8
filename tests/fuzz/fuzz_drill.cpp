// Feeds arbitrary texts to Drill::NumberFromText and Drill::CheckAnswer and
// compares each answer with a reference reading written a different way.
//
// Input layout: little-endian UTF-16 code units (an odd last byte is dropped).
// The code unit U+FFFF separates the first addend, the second addend and the
// target, in that order; after the second separator everything, further
// U+FFFF included, belongs to the target. Missing texts are empty.

#include "Drill.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using Texts = std::array<std::u16string, 3>;
using Outcome = std::variant<Verdict, DrillFailure>;

constexpr char16_t kSeparator = 0xFFFF;
constexpr long kMin = std::numeric_limits<std::int16_t>::min();
constexpr long kMax = std::numeric_limits<std::int16_t>::max();

Texts SplitTexts(const std::uint8_t* data, std::size_t size)
{
    Texts texts;
    std::size_t current = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
        if (unit == kSeparator && current + 1 < texts.size()) {
            ++current;
        } else {
            texts[current] += unit;
        }
    }
    return texts;
}

// Trims and slices where the model scans once, so the two are unlikely to
// share a mistake.
std::optional<std::int16_t> ReferenceNumber(std::u16string_view text)
{
    constexpr std::u16string_view kBlanks = u" \t";
    const auto begin = text.find_first_not_of(kBlanks);
    if (begin == std::u16string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);

    const bool negative = text.front() == u'-';
    if (negative || text.front() == u'+') {
        text.remove_prefix(1);
    }
    const auto isAsciiDigit = [](char16_t c) { return u'0' <= c && c <= u'9'; };
    if (text.empty() || !std::all_of(text.begin(), text.end(), isAsciiDigit)) {
        return std::nullopt;
    }

    // Without its leading zeros a number in range has at most five digits,
    // which std::stol takes without overflow.
    const auto significant = text.find_first_not_of(u'0');
    text = significant == std::u16string_view::npos ? std::u16string_view(u"0")
                                                    : text.substr(significant);
    if (text.size() > 5) {
        return std::nullopt;
    }
    std::string narrow;
    for (const char16_t c : text) {
        narrow += static_cast<char>(c);
    }
    const long magnitude = std::stol(narrow);
    const long value = negative ? -magnitude : magnitude;
    if (value < kMin || value > kMax) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

Outcome ReferenceCheck(const Texts& texts)
{
    const auto second = ReferenceNumber(texts[1]);
    if (!second) {
        return DrillFailure::SecondAddendUnreadable;
    }
    const auto first = ReferenceNumber(texts[0]);
    if (!first) {
        return DrillFailure::FirstAddendUnreadable;
    }
    const long sum = long{*first} + long{*second};
    if (sum < kMin || sum > kMax) {
        return DrillFailure::SumOutOfRange;
    }
    const auto target = ReferenceNumber(texts[2]);
    if (!target) {
        return DrillFailure::TargetUnreadable;
    }
    return sum == *target ? Verdict::Correct : Verdict::Wrong;
}

void PrintHex(const char* name, std::u16string_view text)
{
    std::fprintf(stderr, "  %-6s:", name);
    for (const char16_t unit : text) {
        std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
    }
    std::fprintf(stderr, "\n");
}

[[noreturn]] void Disagree(const char* what, const Texts& texts)
{
    std::fprintf(stderr, "fuzz_drill: %s disagrees with the reference\n", what);
    PrintHex("first", texts[0]);
    PrintHex("second", texts[1]);
    PrintHex("target", texts[2]);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Texts texts = SplitTexts(data, size);

    for (const auto& text : texts) {
        if (Drill::NumberFromText(text) != ReferenceNumber(text)) {
            Disagree("NumberFromText", texts);
        }
    }

    const Drill drill;
    const auto result = drill.CheckAnswer(texts[0], texts[1], texts[2]);
    const Outcome outcome = result.ok() ? Outcome(result.value()) : Outcome(result.failure());
    if (outcome != ReferenceCheck(texts)) {
        Disagree("CheckAnswer", texts);
    }
    return 0;
}
