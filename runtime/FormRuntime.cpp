// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormRuntime.h"

#include "Announcer.h"
#include "LookAlikeFonts.h"
#include "Placement.h"
#include "WindowTitle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// glibc hands the memory of a large freed block back to the system only
// above a size that it raises to that of each such block freed, up to
// 32 MB: once a long text has gone from a box, the memory of the large
// blocks freed after it would stay with the program. At a fixed size it
// keeps handing such memory back.
void keepLargeBlocksReturnable()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// The program is Greek only: Qt's own texts, such as the text boxes' edit
// menu, are Greek whatever the desktop's language.
void prepareToolkit(QTranslator& qtTexts)
{
    keepLargeBlocksReturnable();
    installAccessibleRoles();
    if (!qtTexts.load(QStringLiteral(":/translations/qt_el.qm")))
        qFatal("FormRuntime: the Greek texts of Qt are not built in");
    QCoreApplication::installTranslator(&qtTexts);
}

} // namespace

FormRuntime::FormRuntime() : ownClock_(std::make_unique<QtClock>()), clock_(*ownClock_)
{
    prepareToolkit(qtTexts_);
}

FormRuntime::FormRuntime(Clock& clock) : clock_(clock)
{
    prepareToolkit(qtTexts_);
}

FormRuntime::~FormRuntime() = default;

int FormRuntime::Run(WindowList windows)
{
    // Hiding one window to show the other must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    start(std::move(windows));
    return QApplication::exec();
}

void FormRuntime::start(WindowList windows)
{
    // One look on every desktop, light whatever the desktop's theme, so the
    // windows match their design.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Qt would otherwise look up the desktop's font, if only for the empty
    // text that a text box lays out before it takes its window's font.
    QApplication::setFont(defaultFormFont());
    classes_ = std::move(windows);
    if (classes_.empty())
        qFatal("FormRuntime: the window list is empty");
    showWindow(classes_.front().type);
}

Window& FormRuntime::showWindow(const QMetaObject& type)
{
    if (Window* window = find(type)) {
        window->show();
        return *window;
    }
    const auto cls =
        std::find_if(classes_.begin(), classes_.end(), [&type](const WindowClass& c) { return &c.type == &type; });
    if (cls == classes_.end())
        qFatal("FormRuntime: %s is not in the window list", type.className());
    Window& window = *windows_.emplace_back(cls->create(*this));
    window.Form_Load();
    nameBlankTitle(window, QGuiApplication::platformName());
    placeOnScreen(window);
    window.show();
    return window;
}

Window* FormRuntime::find(const QMetaObject& type) const
{
    const auto found = std::find_if(
        windows_.begin(), windows_.end(), [&type](const auto& window) { return window->metaObject() == &type; });
    return found == windows_.end() ? nullptr : found->get();
}

void FormRuntime::HideWindow(Window& window)
{
    window.hide();
}

void FormRuntime::EndProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (const auto& window : windows_) {
        for (Timer* timer : window->findChildren<Timer*>())
            timer->setEnabled(false);
        window->hide();
    }
    QCoreApplication::exit(0);
}

QString FormRuntime::GetText(const TextBox& box) const
{
    return box.text();
}

// A box that is not being edited shows the start of its text: a tally too
// long for its box still shows its first digits.
void FormRuntime::SetText(TextBox& box, const QString& text)
{
    box.setText(text);
    if (!box.hasFocus())
        box.setCursorPosition(0);
}

void FormRuntime::GiveFocus(TextBox& box)
{
    box.setFocus(Qt::OtherFocusReason);
}

void FormRuntime::GiveFocus(CommandButton& button)
{
    button.setFocus(Qt::OtherFocusReason);
}

void FormRuntime::selectText(TextBox& box)
{
    box.selectAll();
}

void FormRuntime::alert()
{
    QApplication::beep();
}

void FormRuntime::announce(Window& window, const QString& text)
{
    ::announce(window, text);
}

QString FormRuntime::GetCaption(const Label& label) const
{
    return label.text();
}

void FormRuntime::SetCaption(Label& label, const QString& caption)
{
    label.setText(caption);
}

void FormRuntime::setAccessibleName(Label& label, const QString& name)
{
    label.setAccessibleName(name);
}

void FormRuntime::SetBackColor(Label& label, const QColor& color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, color);
    label.setPalette(palette);
}

Picture FormRuntime::GetPicture(const Image& image) const
{
    return image.picture();
}

void FormRuntime::SetPicture(Image& image, const Picture& picture)
{
    image.setPicture(picture);
}

void FormRuntime::ClearPicture(Image& image)
{
    image.setPicture({});
}

void FormRuntime::SetEnabled(Timer& timer, bool enabled)
{
    timer.setEnabled(enabled);
}

FormRuntime::Handler FormRuntime::guarded(Handler handler) const
{
    return [this, handler = std::move(handler)] {
        if (!ended_)
            handler();
    };
}

// Each handler is bound with its control as the context, so that it goes with
// the control's window.
void FormRuntime::onClick(CommandButton& button, Handler handler)
{
    QObject::connect(&button, &QPushButton::clicked, &button, guarded(std::move(handler)));
}

void FormRuntime::onClick(TextBox& box, Handler handler)
{
    QObject::connect(&box, &TextBox::clicked, &box, guarded(std::move(handler)));
}

void FormRuntime::onTick(Timer& timer, Handler handler)
{
    QObject::connect(&timer, &Timer::timeout, &timer, guarded(std::move(handler)));
}
