#pragma once

#include <QFont>
#include <QStringView>

// The designed typefaces are not on a Linux desktop; each is drawn with an
// installed look-alike that has Greek glyphs (fonts-liberation2,
// fonts-urw-base35). They are found with fontconfig directly: Qt, asked for
// a family that is not installed, would search all installed fonts for
// fall-backs each time it loads a font. The search also leaves fontconfig
// listing only the look-alikes, when they are all installed, to Qt too, and
// without the desktop's family substitutions: fontconfig weighs every font it
// lists, and runs every substitution rule, each time Qt loads a font. So the
// search must come before Qt's first font.

// Starts the search on a worker thread, where fontconfig also reads its
// configuration and font cache while the program sets up its windows' style
// and texts. Call it once the QApplication is made (beside Qt's own start,
// each slows the other) and before the first window, so that Qt finds
// fontconfig ready.
void findLookAlikeFonts();

// The font to ask Qt for to draw a designed typeface: an installed
// look-alike, or the designed name when none is installed. Waits for the
// worker's search, or searches here if the worker has not started.
QFont lookAlikeFont(QStringView designFamily);

// The font of a window or control that names none: the designed default,
// MS Sans Serif 8, in its look-alike.
QFont defaultFormFont();
