// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

enum class Verdict { Correct, Wrong };

// Why a check or a tally could not be done.
enum class DrillFailure {
    SecondAddendUnreadable,
    FirstAddendUnreadable,
    SumOutOfRange,
    TargetUnreadable,
    TallyFull,
};

// Either a value or the failure; [[nodiscard]] so a caller cannot ignore it.
template <class T>
class [[nodiscard]] DrillResult {
public:
    static DrillResult fromValue(T value) { return DrillResult(State(std::in_place_index<0>, std::move(value))); }
    static DrillResult fromFailure(DrillFailure failure) { return DrillResult(State(std::in_place_index<1>, failure)); }

    bool ok() const { return state_.index() == 0; }

    T value() const
    {
        assert(ok());
        return *std::get_if<0>(&state_);
    }

    DrillFailure failure() const
    {
        assert(!ok());
        return *std::get_if<1>(&state_);
    }

private:
    using State = std::variant<T, DrillFailure>;

    explicit DrillResult(State state) : state_(std::move(state)) {}

    State state_;
};

// The exercise: a fixed sequence of first addends, the position reached in it,
// the rule that judges an answer and the tallies of correct and wrong checks.
class Drill {
public:
    Drill() = default;

    void FillFirstAddends();
    std::int16_t NextFirstAddend();

    DrillResult<Verdict> CheckAnswer(std::u16string_view firstAddendText,
                                     std::u16string_view secondAddendText,
                                     std::u16string_view targetText) const;

    DrillResult<std::int16_t> RecordCorrect();
    DrillResult<std::int16_t> RecordWrong();

    static std::u16string NumberToText(std::int16_t value);
    static std::optional<std::int16_t> NumberFromText(std::u16string_view text);

    // Index 0 holds position 1.
    const std::array<std::int16_t, 12>& FirstAddends() const { return firstAddends_; }
    std::int16_t ExerciseNumber() const { return exerciseNumber_; }
    std::int16_t CorrectCount() const { return correctCount_; }
    std::int16_t WrongCount() const { return wrongCount_; }

private:
    std::array<std::int16_t, 12> firstAddends_{};
    std::int16_t exerciseNumber_ = 0;
    std::int16_t correctCount_ = 0;
    std::int16_t wrongCount_ = 0;
};
