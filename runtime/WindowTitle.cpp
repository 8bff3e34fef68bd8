// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTitle.h"

#include <QWidget>

void nameBlankTitle(QWidget& window, const QString& platform)
{
    if (platform.startsWith(QLatin1String("wayland")) && window.windowTitle().trimmed().isEmpty())
        window.setWindowTitle(window.accessibleName());
}
