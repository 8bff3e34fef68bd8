// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class FormRuntime;

// A top-level window of the program: one instance per class, made by the
// runtime the first time the window is shown.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(FormRuntime& runtime);

    // Runs once, after the controls exist and before the window is first shown.
    virtual void Form_Load() = 0;

protected:
    // Closing any window through its frame ends the program: a hidden window
    // left behind would be out of the pupil's reach.
    void closeEvent(QCloseEvent* event) override;

    FormRuntime& runtime;
};
