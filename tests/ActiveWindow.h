// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// Makes the window the active one at once, as a window manager does when it
// shows one; null leaves no window active. Qt 6.5 deprecates this in favour
// of activateWindow(), which offscreen only asks and takes effect later.
inline void makeActive(QWidget* window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}
