// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"
#include "WindowTitle.h"

namespace {

// The titles of the two windows as built, on a given platform: the exercise
// window is designed with a blank title bar, the title window with a title.
struct TitleCase {
    const char* name;
    const char* platform;
    const char* exercise;
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << c.platform;
}

constexpr TitleCase titleCases[] = {
    {"Wayland", "wayland", "Talvoren: ζευγάρια με άθροισμα 10", "Form2"},
    {"WaylandEgl", "wayland-egl", "Talvoren: ζευγάρια με άθροισμα 10", "Form2"},
    {"X11", "xcb", " ", "Form2"},
    {"Offscreen", "offscreen", " ", "Form2"},
};

class WindowTitle : public Program, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(WindowTitle, BlankDesignedTitleIsNamedOnlyOnWayland)
{
    const TitleCase& c = GetParam();
    Form2& title = toTitle();
    nameBlankTitle(form1(), QString::fromLatin1(c.platform));
    nameBlankTitle(title, QString::fromLatin1(c.platform));
    EXPECT_EQ(form1().windowTitle(), QString::fromUtf8(c.exercise));
    EXPECT_EQ(title.windowTitle(), QString::fromUtf8(c.title));
}

INSTANTIATE_TEST_SUITE_P(Platforms,
                         WindowTitle,
                         ::testing::ValuesIn(titleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& c) { return c.param.name; });

} // namespace
