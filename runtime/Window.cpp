// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Window.h"

#include "FormRuntime.h"

#include <QCloseEvent>

Window::Window(FormRuntime& runtime) : runtime(runtime) {}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    runtime.EndProgram();
}
