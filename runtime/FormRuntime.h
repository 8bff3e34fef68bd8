// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Accessibility.h"
#include "Clock.h"
#include "Controls.h"
#include "KeyRepeat.h"
#include "Window.h"

#include <QColor>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

class FormRuntime;

// How the runtime makes the one instance of a window class.
struct WindowClass {
    const QMetaObject& type;
    std::function<std::unique_ptr<Window>(FormRuntime&)> create;
};

template <class W>
WindowClass windowClass()
{
    return {W::staticMetaObject, [](FormRuntime& runtime) { return std::make_unique<W>(runtime); }};
}

// The program's windows in order; the first is the start-up window.
using WindowList = std::vector<WindowClass>;

// The thin layer between the program and Qt: it owns the one set of windows,
// makes each on first show, and calls the program's handlers one at a time.
class FormRuntime {
public:
    // With real timers.
    FormRuntime();
    // With the given source of ticks, a virtual clock in tests.
    explicit FormRuntime(Clock& clock);
    ~FormRuntime();

    FormRuntime(const FormRuntime&) = delete;
    FormRuntime& operator=(const FormRuntime&) = delete;

    // Shows the first window and runs the event loop until the program ends;
    // returns the exit status.
    int Run(WindowList windows);
    // Run without the event loop: takes the window list and shows the first window.
    void start(WindowList windows);

    template <class W>
    W& ShowWindow()
    {
        return static_cast<W&>(showWindow(W::staticMetaObject));
    }
    void HideWindow(Window& window);
    // Stops every timer, closes every window and ends the event loop with
    // status 0; no handler runs after it.
    void EndProgram();
    bool hasEnded() const { return ended_; }

    // The instance of a window class, or null while it has never been shown.
    template <class W>
    W* instance() const
    {
        return static_cast<W*>(find(W::staticMetaObject));
    }

    QString GetText(const TextBox& box) const;
    void SetText(TextBox& box, const QString& text);
    void GiveFocus(TextBox& box);
    void GiveFocus(CommandButton& button);
    void selectText(TextBox& box);
    // The platform's alert sound.
    void alert();
    // Has a screen reader say the text as a notice of the window; nothing shows.
    void announce(Window& window, const QString& text);
    QString GetCaption(const Label& label) const;
    void SetCaption(Label& label, const QString& caption);
    // What a screen reader calls the label instead of its caption; empty, the caption.
    void setAccessibleName(Label& label, const QString& name);
    void SetBackColor(Label& label, const QColor& color);
    Picture GetPicture(const Image& image) const;
    void SetPicture(Image& image, const Picture& picture);
    void ClearPicture(Image& image);
    void SetEnabled(Timer& timer, bool enabled);

    using Handler = std::function<void()>;
    void onClick(CommandButton& button, Handler handler);
    void onClick(TextBox& box, Handler handler);
    void onTick(Timer& timer, Handler handler);

    Clock& clock() const { return clock_; }

private:
    Window& showWindow(const QMetaObject& type);
    Window* find(const QMetaObject& type) const;
    Handler guarded(Handler handler) const;

    std::unique_ptr<Clock> ownClock_;
    Clock& clock_;
    AccessibilityFilter accessibilityFilter_;
    QTranslator qtTexts_;
    WindowList classes_;
    std::vector<std::unique_ptr<Window>> windows_;
    bool ended_ = false;
    KeyRepeat keyRepeat_;
};
