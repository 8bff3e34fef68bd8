// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Gives the program's windows their icon once the first window has painted:
// reading it and handing it to the display server would otherwise come
// before the window's first picture.
void setWindowIconAfterFirstPaint();
