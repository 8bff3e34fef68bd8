// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where the frame of a window goes when its designed client rectangle does
// not fit on the available area of its screen: as near to the design as
// the area allows, and never above or left of the area.
QPoint placeOnArea(const QRect& designed, const QRect& area);

// A window stays at its designed place where it fits on the available area
// of its screen and is moved onto that area where it does not, as on a
// small screen or at a large scale.
void placeOnScreen(QWidget& window);
