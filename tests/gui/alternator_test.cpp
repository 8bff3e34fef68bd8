// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

namespace {

using AlternatingDisplays = Program;

TEST_F(AlternatingDisplays, CreditsLineShowsTheNameForSixSecondsThenEveryThree)
{
    Label* credits = form1().Label5;
    const std::pair<int, const char*> timeline[] = {
        {2999, "Kordanex"},
        {3000, "Kordanex"},
        {5999, "Kordanex"},
        {6000, "Quelna 2008"},
        {8999, "Quelna 2008"},
        {9000, "Kordanex"},
        {12000, "Quelna 2008"},
    };
    const auto start = clock.now();
    for (const auto& [at, caption] : timeline) {
        advanceTo(start, at);
        EXPECT_EQ(credits->text(), caption) << "at " << at << " ms";
    }
}

TEST_F(AlternatingDisplays, TitleWindowPictureAndTextChangeTogetherEveryTwoSeconds)
{
    advance(1234); // the title window's timers start when it is first built
    Form2& title = toTitle();
    const Picture a = title.a->picture();
    const Picture b = title.b->picture();
    const QString slogan = title.Text2->text();
    const QString web = title.Text3->text();
    const std::tuple<int, const Picture*, const QString*> timeline[] = {
        {0, &a, &slogan},
        {1999, &a, &slogan},
        {2000, &a, &slogan},
        {3999, &a, &slogan},
        {4000, &b, &web},
        {6000, &a, &slogan},
        {8000, &b, &web},
    };
    const auto start = clock.now();
    for (const auto& [at, picture, text] : timeline) {
        advanceTo(start, at);
        EXPECT_TRUE(samePicture(title.c->picture(), *picture)) << "at " << at << " ms";
        EXPECT_EQ(title.Text4->text(), *text) << "at " << at << " ms";
    }
}

TEST_F(AlternatingDisplays, TextTypedIntoTheTitleLineLastsUntilTheNextTick)
{
    Form2& title = toTitle();
    advance(1000);
    title.Text4->setFocus();
    QTest::keyClick(title.Text4, Qt::Key_End);
    type(title.Text4, "γεια");
    EXPECT_EQ(title.Text4->text(), "\" Morvanta! \"γεια");
    advance(1000);
    EXPECT_EQ(title.Text4->text(), "\" Morvanta! \"");
}

TEST_F(AlternatingDisplays, PuppiesAlternateEvery800MillisecondsAfterACorrectCheck)
{
    Form1& f = form1();
    advance(5000);
    EXPECT_TRUE(f.Image3->picture().isNull());
    answer("2");
    check();
    advance(799);
    EXPECT_TRUE(f.Image3->picture().isNull());
    const Image* expected[] = {f.Image1, f.Image2, f.Image1, f.Image2};
    for (const Image* source : expected) {
        advance(1);
        EXPECT_TRUE(samePicture(f.Image3->picture(), source->picture()));
        advance(799);
        EXPECT_TRUE(samePicture(f.Image3->picture(), source->picture()));
    }
}

// A later run goes on from the state the last run left: after an odd number
// of ticks the next run starts with the hugging puppies.
struct PuppyRun {
    int ticksInFirstRun;
    const char* firstPictureOfNextRun;
};

class PuppyRuns : public Program, public ::testing::WithParamInterface<PuppyRun> {};

void PrintTo(const PuppyRun& run, std::ostream* out)
{
    *out << run.ticksInFirstRun << " ticks";
}

TEST_P(PuppyRuns, ContinueFromThePreviousRun)
{
    Form1& f = form1();
    correctAnswer();
    advance(800 * GetParam().ticksInFirstRun);
    const std::int16_t state = f.puppies().state();
    f.B->setText("0");
    check(); // wrong: the still puppies
    EXPECT_TRUE(samePicture(f.Image3->picture(), f.Image1->picture()));
    advance(3000);
    EXPECT_EQ(f.puppies().state(), state);
    f.B->setText("2");
    check();
    EXPECT_TRUE(samePicture(f.Image3->picture(), f.Image1->picture())); // until the first tick
    advance(800);
    const auto* expected = f.findChild<Image*>(GetParam().firstPictureOfNextRun);
    EXPECT_TRUE(samePicture(f.Image3->picture(), expected->picture()));
}

INSTANTIATE_TEST_SUITE_P(
    Ticks,
    PuppyRuns,
    ::testing::Values(PuppyRun{1, "Image2"}, PuppyRun{2, "Image1"}, PuppyRun{3, "Image2"}, PuppyRun{6, "Image1"}),
    [](const auto& info) { return std::to_string(info.param.ticksInFirstRun) + "ticks"; });

TEST_F(AlternatingDisplays, ANewAttemptLeavesThePuppiesEmptyUntil800MillisecondsAfterTheNextCorrectCheck)
{
    Form1& f = form1();
    correctAnswer();
    advance(1000);
    click(f.Command2);
    advance(5000);
    EXPECT_TRUE(f.Image3->picture().isNull());
    type(f.B, "5");
    check();
    advance(799);
    EXPECT_TRUE(f.Image3->picture().isNull());
    advance(1);
    EXPECT_FALSE(f.Image3->picture().isNull());
}

} // namespace
