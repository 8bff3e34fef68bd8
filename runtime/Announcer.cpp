// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Polite, so that a reader that heeds it says the text after the control the
// focus moved to, not over it (Orca 48 speaks every announcement at once).
void announce(QWidget& window, const QString& text)
{
    QAccessibleAnnouncementEvent event(&window, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#else

void announce(QWidget& window, const QString& text)
{
    auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(&window);
    announcer->announce(text);
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Shown and hidden again before anything is painted: the reader presents a
// notification as it appears, so every text is said, the same one too.
void Announcer::announce(const QString& text)
{
    setAccessibleName(text);
    show();
    hide();
}

#endif
