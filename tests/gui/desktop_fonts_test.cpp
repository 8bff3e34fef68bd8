// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows follow the desktop's font configuration, every file of it: here
// a small one of the test's own, in fontconfig/, whose one rule turns
// antialiasing off.

#include "ProgramFixture.h"

#include <QFontInfo>

namespace {

class DesktopFonts : public Program {
protected:
    // Read when Qt first lists the fonts; nothing has asked for a font before.
    static void SetUpTestSuite()
    {
        qputenv("FONTCONFIG_PATH", DESKTOP_FONT_CONFIG);
        qputenv("FONTCONFIG_FILE", DESKTOP_FONT_CONFIG "/fonts.conf");
        qputenv("XDG_CACHE_HOME", FONT_CACHE_HOME);
    }
};

TEST_F(DesktopFonts, TheirRulesReachTheWindowsText)
{
    const Label& sign = *form1().Label3;
    EXPECT_EQ(QFontInfo(sign.font()).family(), "Liberation Sans");
    const QColor ink = sign.palette().color(QPalette::WindowText);
    const QColor background = sign.palette().color(QPalette::Window);
    const QImage image = const_cast<Label&>(sign).grab().toImage();
    int inked = 0;
    int shaded = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            inked += c == ink;
            shaded += c != ink && c != background;
        }
    }
    EXPECT_GT(inked, 0) << sign.text().toStdString();
    EXPECT_EQ(shaded, 0) << "pixels between ink and background, as antialiasing draws them";
}

} // namespace
