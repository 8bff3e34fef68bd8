// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// X11 repeats a held key as a release and a new press with the same time
// stamp, and Qt marks that press as a repeat only when it is already queued
// at the release: on a busy machine the repeats come as fresh presses. Made
// once by the runtime, this filter sees every key event of the program and
// drops a press that repeats the release before it when the press would
// press a button, so one physical press is one press, also on a button of
// the window the first press opened. Typing into a text box still repeats.
class KeyRepeat final : public QObject {
public:
    KeyRepeat();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};
