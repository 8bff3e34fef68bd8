#pragma once

#include "Clock.h"
#include "WindowDescription.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <string_view>

QString toQString(std::u16string_view text);

// A font of a description, sized in pixels at 96 dpi so that the layout does
// not depend on the screen.
QFont toQFont(const FontDescription& font);

// Builds the window and its controls from the description: every control is
// a Qt child of the window named like its description. Returns the control
// that takes the focus when the window is first shown.
QWidget* buildWindow(QWidget& window, const WindowDescription& description, Clock& clock);
