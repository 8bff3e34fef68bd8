// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

// ctest runs these on a screen of twice the usual density (QT_SCALE_FACTOR=2).

namespace {

using HighDensity = Program;

QImage grabbed(QWidget& window)
{
    const QPixmap pixmap = window.grab();
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    return pixmap.toImage();
}

TEST_F(HighDensity, WindowsDoubleInPixelsWithTheirLayout)
{
    wrongAnswer();
    const QImage exercise = grabbed(form1());
    EXPECT_EQ(exercise.size(), QSize(1370, 1070));
    EXPECT_EQ(exercise.pixelColor(6, 6), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(exercise.pixelColor(2 * 110, 2 * 236), QColor(0x00, 0x00, 0xFF)) << "inside A";
    EXPECT_EQ(exercise.pixelColor(2 * 135, 2 * 150), QColor(0xFF, 0x00, 0x00)) << "red banner";
    // The two-pixel frame line is four pixels thick and still lies over the banner's edge.
    for (int y = 2 * 143; y < 2 * 145; ++y)
        EXPECT_EQ(exercise.pixelColor(400, y), QColor(0xC0, 0xC0, 0xFF)) << y;

    const QImage title = grabbed(toTitle());
    EXPECT_EQ(title.size(), QSize(1400, 1122));
    EXPECT_EQ(title.pixelColor(2 * 300, 2 * 168), QColor(0xC0, 0x40, 0x00)) << "frame over c";
}

// A picture drawn at the density of the screen, not enlarged from a
// half-size drawing: few 2x2 blocks of the displayed puppies are one colour.
TEST_F(HighDensity, PicturesAreScaledSmoothlyAtFullDensity)
{
    wrongAnswer();
    const QImage exercise = grabbed(form1());
    int blocks = 0;
    int flat = 0;
    for (int y = 2 * 100; y < 2 * 205; y += 2) {
        for (int x = 2 * 436; x < 2 * 572; x += 2) {
            const QRgb p = exercise.pixel(x, y);
            ++blocks;
            flat += p == exercise.pixel(x + 1, y) && p == exercise.pixel(x, y + 1) && p == exercise.pixel(x + 1, y + 1);
        }
    }
    EXPECT_LT(flat, blocks * 3 / 4);
}

// Text is drawn at the doubled pixel size rather than enlarged: the strokes
// of the tally heading keep sharp edges with full-colour pixels.
TEST_F(HighDensity, TextIsDrawnAtTheDoubledSize)
{
    const QImage exercise = grabbed(form1());
    EXPECT_EQ(form1().Label3->font().pixelSize(), 18);
    int blue = 0;
    const QRect heading(2 * 448, 2 * 16, 2 * 41, 2 * 25);
    for (int y = heading.top(); y <= heading.bottom(); ++y) {
        for (int x = heading.left(); x <= heading.right(); ++x)
            blue += exercise.pixelColor(x, y) == QColor(0x00, 0x00, 0xFF);
    }
    EXPECT_GT(blue, 60);
}

} // namespace
