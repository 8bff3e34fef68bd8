// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// On Wayland the task switcher lists a window by its title, and where the
// desktop draws no title bars Qt draws the window's own with that title. A
// window designed with a blank title bar takes its accessible name as its
// title there; on other platforms (X11) the bar stays blank as designed.
void nameBlankTitle(QWidget& window, const QString& platform);
