// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyRepeat.h"

#include "Controls.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool pressesButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

KeyRepeat::KeyRepeat()
{
    QCoreApplication::instance()->installEventFilter(this);
}

// A time stamp of 0 says nothing: events made by a program carry it.
bool KeyRepeat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->timestamp() != 0 && key->timestamp() == releasedAt_ && key->key() == releasedKey_ &&
               pressesButton(key->key()) && qobject_cast<CommandButton*>(watched);
    }
    return false;
}
