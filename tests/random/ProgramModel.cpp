// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramModel.h"

#include "ReferenceNumber.h"

#include <QStringView>

#include <algorithm>

namespace model {

namespace {

constexpr int firstAddends[] = {8, 5, 3, 9, 1, 4, 0, 6, 2, 7, 10, 4};
constexpr int lowest = -32768;
constexpr int highest = 32767;
constexpr int stripFrames = 7;

// An alternating display takes its first source at odd ticks.
Source alternate(int ticks)
{
    return ticks % 2 == 1 ? Source::First : Source::Second;
}

} // namespace

std::optional<int> readNumber(const QString& text)
{
    const QStringView view(text);
    return referenceNumber({view.utf16(), static_cast<std::size_t>(view.size())});
}

Check judge(const QString& first, const QString& second, const QString& target)
{
    const auto a = readNumber(first);
    const auto b = readNumber(second);
    const auto c = readNumber(target);
    if (!a || !b || !c)
        return Check::Refused;
    const int sum = *a + *b;
    if (sum < lowest || sum > highest)
        return Check::Refused;
    return sum == *c ? Check::Correct : Check::Wrong;
}

void PeriodicTimer::switchOn(Ms now)
{
    if (on_)
        return;
    on_ = true;
    due_ = now + interval_;
}

int PeriodicTimer::ticksUntil(Ms end)
{
    if (!on_ || due_ > end)
        return 0;
    const int ticks = static_cast<int>((end - due_) / interval_) + 1;
    due_ += ticks * interval_;
    return ticks;
}

ProgramModel::ProgramModel()
{
    credits.switchOn(now);
}

void ProgramModel::check(Check verdict)
{
    switch (verdict) {
    case Check::Refused:
        return;
    case Check::Correct:
        banner = Banner::Correct;
        puppies.switchOn(now);
        correct = std::min(correct + 1, highest);
        correctTally = QString::number(correct);
        strip.switchOn(now);
        return;
    case Check::Wrong:
        strip.switchOff();
        stripFrame = -1;
        banner = Banner::Wrong;
        puppyPicture = Source::First;
        puppies.switchOff();
        wrong = std::min(wrong + 1, highest);
        wrongTally = QString::number(wrong);
        return;
    }
}

void ProgramModel::newAttempt()
{
    first = QString::number(firstAddends[attempts % std::size(firstAddends)]);
    ++attempts;
    second = QString();
    puppyPicture = Source::None;
    puppies.switchOff();
    banner = Banner::Neutral;
    stripFrame = -1;
    strip.switchOff();
}

void ProgramModel::emptyAnswer()
{
    second = QString();
}

void ProgramModel::toTitle()
{
    shown = Shown::Title;
    if (!titleLoaded) {
        titleLoaded = true;
        title.switchOn(now);
    }
}

void ProgramModel::toExercise()
{
    shown = Shown::Exercise;
}

void ProgramModel::advance(Ms span)
{
    now += span;
    if (const int ticks = puppies.ticksUntil(now)) {
        puppyTicks += ticks;
        puppyPicture = alternate(puppyTicks);
    }
    if (const int ticks = credits.ticksUntil(now)) {
        creditTicks += ticks;
        creditsCaption = alternate(creditTicks);
    }
    if (const int ticks = strip.ticksUntil(now)) {
        stripTicks += ticks;
        stripFrame = (stripTicks - 1) % stripFrames;
    }
    if (const int ticks = title.ticksUntil(now)) {
        titleTicks += ticks;
        titlePicture = alternate(titleTicks);
        titleText = titlePicture;
    }
}

Ms ProgramModel::nextTick() const
{
    Ms next = credits.due();
    for (const PeriodicTimer* timer : {&puppies, &strip, &title}) {
        if (timer->on())
            next = std::min(next, timer->due());
    }
    return next;
}

} // namespace model
