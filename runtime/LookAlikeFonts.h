#pragma once

#include <QString>
#include <QStringView>

// The designed typefaces are not on a Linux desktop; each is drawn with an
// installed look-alike that has Greek glyphs (fonts-liberation2,
// fonts-urw-base35). They are found with fontconfig directly: Qt, asked for
// a family that is not installed, would search all installed fonts for
// fall-backs each time it loads a font.

// The family to ask Qt for to draw a designed typeface: an installed
// look-alike, or the designed name when none is installed.
QString lookAlikeFamily(QStringView designFamily);
