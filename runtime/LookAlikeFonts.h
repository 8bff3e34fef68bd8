// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringView>

// The designed typefaces are not on a Linux desktop; each is drawn with an
// installed look-alike that has Greek glyphs (fonts-liberation2,
// fonts-urw-base35). The program asks Qt for the look-alike by the name it is
// installed under: asked for a family that is not installed, Qt would search
// the installed fonts for a substitute each time it loads a font. Text that a
// look-alike lacks falls back to other installed fonts, as in any Qt program.
// Windows has none of the look-alikes: there they travel with the program.

// The font to ask Qt for to draw a designed typeface: an installed
// look-alike, or the designed name when none is installed.
QFont lookAlikeFont(QStringView designFamily);

// The font of a window or control that names none: the designed default,
// MS Sans Serif 8, in its look-alike.
QFont defaultFormFont();
