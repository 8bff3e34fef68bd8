// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormRuntime.h"
#include "WindowDescription.h"

// A window built from its description; the window classes reach their
// controls by the names the description gives them.
class Form : public Window {
    Q_OBJECT
public:
    Form(FormRuntime& runtime, const WindowDescription& description);

protected:
    // A control the description lacks stops the program here, with its name,
    // in every build.
    template <class Control>
    Control* control(const char* name) const
    {
        auto* found = findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!found)
            qFatal("%s: the description has no %s named %s",
                   qPrintable(objectName()),
                   Control::staticMetaObject.className(),
                   name);
        return found;
    }
};
