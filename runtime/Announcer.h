// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// Has a screen reader say a short text as a notice of the window, each time,
// the same text too; nothing shows. Qt 6.8 and later announce by themselves
// (Orca 45.2 and later speak it); an older Qt cannot, and the text is then
// said by an Announcer.
void announce(QWidget& window, const QString& text);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// An empty spot of its window in the notification role, named by the text,
// that appears and disappears at once. It is hidden between texts, so that a
// review of the window never meets it.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void announce(const QString& text);
};
#endif
