// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the look-up of the look-alike fonts needs from the platform's fonts.

// Makes the look-alikes known to Qt where they travel with the program: on
// Windows, which has none of them, from the "fonts" folder beside it, for
// this program only. On Linux the desktop's installed fonts serve.
void addBundledFonts();

// The foundry that only the family's OpenType files carry, when it has files
// of another format too; empty otherwise. Qt tells a family's files apart
// only by their foundries, and does not say their format.
QString openTypeOnlyFoundry(const QString& family);
