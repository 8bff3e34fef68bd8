// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>
#include <optional>

// What the two windows should show after a run of events, worked out by the
// tests' own rules rather than by the program's code.
namespace model {

using Ms = std::chrono::milliseconds;

// A number as a pupil may write it: blanks (space or tab) around, one sign,
// ASCII digits, and a value that fits in 16 bits.
std::optional<int> readNumber(const QString& text);

enum class Check { Refused, Correct, Wrong };

// A check of first + second against the target; refused when a text cannot
// be read or the sum leaves 16 bits.
Check judge(const QString& first, const QString& second, const QString& target);

// A timer whose first tick comes one interval after it is switched on;
// switching on a running timer keeps its phase.
class PeriodicTimer {
public:
    explicit PeriodicTimer(Ms interval) : interval_(interval) {}

    void switchOn(Ms now);
    void switchOff() { on_ = false; }
    bool on() const { return on_; }
    Ms due() const { return due_; }
    // Counts the ticks up to and including end.
    int ticksUntil(Ms end);

private:
    Ms interval_;
    bool on_ = false;
    Ms due_{0};
};

enum class Shown { Exercise, Title };
enum class Banner { Neutral, Correct, Wrong };
// The first source of an alternating display, the second, or nothing.
enum class Source { None, First, Second };

struct ProgramModel {
    ProgramModel();

    void check(Check verdict);
    void newAttempt();
    void emptyAnswer();
    void toTitle();
    void toExercise();
    void advance(Ms span);
    // The next moment any running timer ticks.
    Ms nextTick() const;

    Ms now{0};
    Shown shown = Shown::Exercise;
    bool titleLoaded = false;

    int correct = 0;
    int wrong = 0;
    int attempts = 0;
    Banner banner = Banner::Neutral;

    PeriodicTimer puppies{Ms(800)};
    PeriodicTimer credits{Ms(3000)};
    PeriodicTimer strip{Ms(180)};
    // Both timers of the title window: one interval, started together.
    PeriodicTimer title{Ms(2000)};
    int puppyTicks = 0;
    int creditTicks = 0;
    int stripTicks = 0;
    int titleTicks = 0;

    Source puppyPicture = Source::None;
    // The frame the strip shows, -1 for none.
    int stripFrame = -1;
    Source creditsCaption = Source::First;
    Source titlePicture = Source::First;

    // The texts the program writes; unknown once the pupil has typed into
    // the box, until the program writes it again.
    std::optional<QString> first = QString();
    std::optional<QString> second = QString();
    std::optional<QString> target = QStringLiteral("10");
    std::optional<QString> correctTally = QString();
    std::optional<QString> wrongTally = QString();
    std::optional<Source> titleText = Source::First;
};

} // namespace model
