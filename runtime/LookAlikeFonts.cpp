// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LookAlikeFonts.h"

#include "FontFiles.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct LookAlike {
    std::u16string_view design;
    // In order of preference.
    std::array<std::u16string_view, 2> installed;
    // Qt draws a bold face that a family lacks only from an OpenType file.
    bool openType;
};

constexpr std::array<LookAlike, 3> lookAlikes{{
    {u"MS Sans Serif", {u"Liberation Sans", u"DejaVu Sans"}, false},
    {u"Palatino Linotype", {u"P052", u"DejaVu Serif"}, false},
    // Z003 has no bold face, and its Type 1 file would win.
    {u"Monotype Corsiva", {u"Z003", u"DejaVu Serif"}, true},
}};

using Families = std::array<QString, lookAlikes.size()>;

// The family as Qt names it, with the foundry of its OpenType files when
// openType asks for them; empty when it is not installed. Qt lists a family
// that comes from several foundries once for each, as "family [foundry]".
QString installedFamily(const QStringList& installed, const QString& family, bool openType)
{
    const QString fromAFoundry = family + QStringLiteral(" [");
    if (std::none_of(installed.cbegin(), installed.cend(), [&](const QString& f) {
            return f == family || f.startsWith(fromAFoundry);
        }))
        return {};
    const QString foundry = openType ? openTypeOnlyFoundry(family) : QString();
    return foundry.isEmpty() ? family : QStringLiteral("%1 [%2]").arg(family, foundry);
}

Families lookUp()
{
    addBundledFonts();
    // Lists the installed fonts, as Qt would for its first font anyway.
    const QStringList installed = QFontDatabase::families();
    Families families;
    for (std::size_t i = 0; i < lookAlikes.size(); ++i) {
        for (std::u16string_view candidate : lookAlikes[i].installed) {
            families[i] = installedFamily(installed, QStringView(candidate).toString(), lookAlikes[i].openType);
            if (!families[i].isEmpty())
                break;
        }
    }
    return families;
}

} // namespace

QFont lookAlikeFont(QStringView designFamily)
{
    static const Families found = lookUp();
    QString family = designFamily.toString();
    for (std::size_t i = 0; i < lookAlikes.size(); ++i) {
        if (designFamily == QStringView(lookAlikes[i].design) && !found[i].isEmpty())
            family = found[i];
    }
    QFont font(family);
    // As Windows drew the designed windows, whatever hinting the desktop
    // chose: glyphs fully hinted, at whole pixels. Qt then also renders each
    // glyph once, not again at each sub-pixel offset it falls at.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont defaultFormFont()
{
    QFont font = lookAlikeFont(u"MS Sans Serif");
    font.setPixelSize(11); // 8.25 points at 96 dots per inch
    return font;
}
