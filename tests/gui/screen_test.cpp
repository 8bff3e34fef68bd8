// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "Placement.h"

#include <QScreen>

void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}

// ctest runs these at twice the usual scale (QT_SCALE_FACTOR=2) on a
// screen of 1280 by 1024 pixels, 640 by 512 for the windows.

namespace {

TEST(Placement, AWindowThatDoesNotFitGoesAsNearToItsDesignAsTheAreaAllows)
{
    struct Case {
        const char* name;
        QRect designed;
        QRect area;
        QPoint frame;
    } cases[] = {
        {"fits", {187, 77, 685, 535}, {0, 0, 1280, 1024}, {187, 77}},
        {"too far right", {187, 77, 685, 535}, {0, 0, 853, 683}, {168, 77}},
        {"too low", {187, 300, 685, 535}, {0, 0, 1280, 683}, {187, 148}},
        {"larger than the area", {187, 77, 685, 535}, {0, 0, 640, 512}, {0, 0}},
        {"above an area below a panel", {187, 10, 685, 535}, {0, 30, 1280, 994}, {187, 30}},
        {"left of a second screen's area", {187, 77, 685, 535}, {1280, 0, 1280, 1024}, {1280, 77}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(placeOnArea(k.designed, k.area), k.frame) << k.name;
}

using LargeScale = Program;

TEST_F(LargeScale, WindowsLargerThanTheScreenStartAtItsTopLeftCorner)
{
    const QRect area = form1().screen()->availableGeometry();
    ASSERT_EQ(area, QRect(0, 0, 640, 512));
    EXPECT_EQ(form1().frameGeometry().topLeft(), area.topLeft());
    EXPECT_EQ(form1().size(), QSize(685, 535));
    Form2& title = toTitle();
    EXPECT_EQ(title.frameGeometry().topLeft(), area.topLeft());
    EXPECT_EQ(title.size(), QSize(700, 561));
}

} // namespace
