// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

namespace {

class RewardStripTest : public Program {
protected:
    // The frame image whose picture the strip shows, or -1 when it is empty.
    int shownFrame()
    {
        const Picture shown = form1().Image4->picture();
        if (shown.isNull())
            return -1;
        const Image* frames[] = {form1().Image5,
                                 form1().Image6,
                                 form1().Image7,
                                 form1().Image8,
                                 form1().Image9,
                                 form1().Image10,
                                 form1().Image11};
        // Frames that share an asset share one picture: tell them apart by
        // the frame index the strip moved past.
        const int frame = (form1().strip().FrameIndex() + 6) % 7;
        return samePicture(shown, frames[frame]->picture()) ? frame : -2;
    }

    // Frames shown at each of the next ticks.
    std::vector<int> nextFrames(int ticks)
    {
        std::vector<int> shown;
        for (int i = 0; i < ticks; ++i) {
            advance(180);
            shown.push_back(shownFrame());
        }
        return shown;
    }
};

TEST_F(RewardStripTest, FirstRunShowsTheSevenFramesInOrderEvery180Milliseconds)
{
    correctAnswer();
    advance(179);
    EXPECT_EQ(shownFrame(), -1);
    advance(1);
    EXPECT_EQ(shownFrame(), 0);
    EXPECT_EQ(nextFrames(9), (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1, 2}));
}

TEST_F(RewardStripTest, TheFlashFollowsTheTwoPictures)
{
    const Picture dim = form1().Image5->picture();
    const Picture bright = form1().Image6->picture();
    ASSERT_NE(dim.cacheKey(), bright.cacheKey());
    correctAnswer();
    std::string flashes;
    for (int tick = 0; tick < 14; ++tick) {
        advance(180);
        flashes += samePicture(form1().Image4->picture(), bright) ? 'B' : 'A';
    }
    EXPECT_EQ(flashes, "ABABBAAABABBAA");
}

TEST_F(RewardStripTest, AStopKeepsTheFrameIndexForTheNextRun)
{
    correctAnswer();
    advance(3 * 180); // frames 0, 1 and 2
    wrongAnswer();
    EXPECT_EQ(shownFrame(), -1);
    EXPECT_EQ(form1().strip().FrameIndex(), 3);
    advance(5000);
    EXPECT_EQ(form1().strip().FrameIndex(), 3);

    correctAnswer();
    advance(179);
    EXPECT_EQ(shownFrame(), -1);
    advance(1);
    EXPECT_EQ(shownFrame(), 3);
}

TEST_F(RewardStripTest, AStopAfterTheLastFrameRestartsAtTheFirst)
{
    correctAnswer();
    advance(7 * 180);
    click(form1().Command2);
    EXPECT_EQ(form1().strip().FrameIndex(), 0);
    correctAnswer();
    EXPECT_EQ(nextFrames(2), (std::vector<int>{0, 1}));
}

TEST_F(RewardStripTest, TwoCorrectChecksInARowNeitherRestartNorSkip)
{
    correctAnswer();
    advance(2 * 180 + 90);
    check();
    EXPECT_EQ(nextFrames(3), (std::vector<int>{2, 3, 4}));
}

TEST_F(RewardStripTest, ANewAttemptWhileStoppedKeepsItEmptyAndTheIndexAlone)
{
    correctAnswer();
    advance(4 * 180);
    wrongAnswer();
    click(form1().Command2);
    advance(1000);
    EXPECT_EQ(shownFrame(), -1);
    EXPECT_EQ(form1().strip().FrameIndex(), 4);
}

TEST_F(RewardStripTest, TheIndexStaysWithinTheSevenFramesOverManyTicks)
{
    correctAnswer();
    for (int tick = 1; tick <= 1000; ++tick) {
        advance(180);
        ASSERT_EQ(form1().strip().FrameIndex(), tick % 7);
    }
}

} // namespace
