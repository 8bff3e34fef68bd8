// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"
#include "WindowDescription.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <string_view>

QString toQString(std::u16string_view text);

QColor toQColor(ColorRef color);

// A font of a description, sized in pixels at 96 dpi so that the layout does
// not depend on the screen.
QFont toQFont(const FontDescription& font);

// Builds the window and its controls from the description: the window and
// every control are named as described, the controls are Qt children of the
// window, and the first control of the tab order holds the window's focus.
void buildWindow(QWidget& window, const WindowDescription& description, Clock& clock);
