// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

// Tells screen readers that the windows are frames, that images are
// pictures and, where Qt cannot announce, that an announcer speaks; the frame
// lines only draw, so screen readers never meet them.
void installAccessibleRoles();

// While it lives, what happens in a hidden window or to a frame line is not
// told to assistive technology: a screen reader hears only the window the
// pupil sees. Everything else goes on to the handler installed before.
class AccessibilityFilter {
public:
    AccessibilityFilter();
    ~AccessibilityFilter();

    AccessibilityFilter(const AccessibilityFilter&) = delete;
    AccessibilityFilter& operator=(const AccessibilityFilter&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};
