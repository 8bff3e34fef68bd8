// The look-alike fonts are found with the desktop's font settings less its
// family substitutions, here those of a small desktop configuration of the
// test's own, in fontconfig/.

#include "LookAlikeFonts.h"

#include <QFontInfo>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

// What the current configuration makes of a request for the family; -1
// where it sets nothing.
struct Settings {
    int lcdFilter = -1;
    int hintStyle = -1;
    int autohint = -1;
    int rgba = -1;
};

Settings settingsFor(const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    Settings settings;
    FcPatternGetInteger(pattern, FC_LCD_FILTER, 0, &settings.lcdFilter);
    FcPatternGetInteger(pattern, FC_HINT_STYLE, 0, &settings.hintStyle);
    FcBool autohint = FcFalse;
    if (FcPatternGetBool(pattern, FC_AUTOHINT, 0, &autohint) == FcResultMatch)
        settings.autohint = autohint;
    FcPatternGetInteger(pattern, FC_RGBA, 0, &settings.rgba);
    FcPatternDestroy(pattern);
    return settings;
}

} // namespace

TEST(FontConfiguration, KeepsTheDesktopsSettingsAndLeavesOutItsSubstitutions)
{
    // Read when the look-up starts: nothing has asked for a font before.
    qputenv("FONTCONFIG_PATH", DESKTOP_FONT_CONFIG);
    qputenv("FONTCONFIG_FILE", DESKTOP_FONT_CONFIG "/fonts.conf");
    qputenv("XDG_CACHE_HOME", FONT_CACHE_HOME);
    // The look-up leaves its configuration current, for Qt too.
    EXPECT_EQ(QFontInfo(lookAlikeFont(u"MS Sans Serif")).family(), "Liberation Sans");
    const Settings settings = settingsFor("Liberation Sans");
    EXPECT_EQ(settings.lcdFilter, FC_LCD_LIGHT) << "the main file's own rule";
    EXPECT_EQ(settings.hintStyle, FC_HINT_NONE) << "the rendering setting, not undone by a substitution file";
    EXPECT_EQ(settings.autohint, FcTrue) << "the site's own file";
    EXPECT_EQ(settings.rgba, -1) << "the generic aliases' file";
}
