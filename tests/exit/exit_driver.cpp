// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program as built: once the exercise window is up, ends
// the program the way TALVOREN_EXIT_BY says, as a pupil would: "end" goes to
// the title window and presses ΤΕΛΟΣ, "close" closes the exercise window
// through its frame.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QWidget* window(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return widget;
    }
    std::fprintf(stderr, "exit_driver: no window %s\n", name);
    std::_Exit(3);
}

void press(const char* windowName, const char* buttonName)
{
    auto* button = window(windowName)->findChild<QPushButton*>(QLatin1String(buttonName));
    if (!button) {
        std::fprintf(stderr, "exit_driver: no button %s.%s\n", windowName, buttonName);
        std::_Exit(3);
    }
    button->click();
}

void endProgram()
{
    const QByteArray how = qgetenv("TALVOREN_EXIT_BY");
    if (how == "end") {
        press("Form1", "Command3");
        press("Form2", "Command2");
    } else if (how == "close") {
        window("Form1")->close();
    } else {
        std::fputs("exit_driver: set TALVOREN_EXIT_BY to end or close\n", stderr);
        std::_Exit(3);
    }
}

// Runs inside the application's constructor; the press waits for the event loop.
void scheduleEnd()
{
    QTimer::singleShot(0, endProgram);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleEnd)
