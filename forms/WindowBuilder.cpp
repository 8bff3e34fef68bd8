// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowBuilder.h"

#include "Controls.h"
#include "LookAlikeFonts.h"
#include "Pictures.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <map>
#include <vector>

namespace {

int pixels(std::int32_t twips)
{
    return twips / twipsPerPixel;
}

QRect rectOf(const ControlDescription& control)
{
    return {pixels(control.left), pixels(control.top), pixels(control.width), pixels(control.height)};
}

Qt::Alignment horizontal(Alignment alignment)
{
    return alignment == Alignment::AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

void setColor(QWidget& widget, QPalette::ColorRole role, QColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

// A described colour, or the one the widget has by default.
QColor colorOr(std::optional<ColorRef> color, const QWidget& widget, QPalette::ColorRole role)
{
    return color ? toQColor(*color) : widget.palette().color(role);
}

// Controls without a font of their own show in the window's.
void setFont(QWidget& widget, const ControlDescription& control)
{
    if (control.font)
        widget.setFont(toQFont(*control.font));
}

QWidget* makeLabel(QWidget& window, const ControlDescription& control)
{
    auto* label = new Label(&window);
    label->setGeometry(rectOf(control));
    // A label is opaque: without a colour of its own it takes the button face.
    setColor(*label, QPalette::Window, colorOr(control.backColor, *label, QPalette::Button));
    setColor(*label, QPalette::WindowText, colorOr(control.foreColor, *label, QPalette::WindowText));
    setFont(*label, control);
    label->setAlignment(Qt::AlignTop | horizontal(control.alignment));
    label->setText(toQString(control.text));
    return label;
}

// A text box lays its text out as soon as it has it, so its font comes first.
QWidget* makeTextBox(QWidget& window, const ControlDescription& control)
{
    QWidget* box = nullptr;
    if (control.multiLine) {
        auto* lines = new MultiLineTextBox(&window);
        setFont(*lines, control);
        QString text = toQString(control.text);
        lines->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        box = lines;
    } else {
        auto* line = new TextBox(&window);
        setFont(*line, control);
        line->setAlignment(Qt::AlignTop | horizontal(control.alignment));
        line->setText(toQString(control.text));
        line->setCursorPosition(0);
        box = line;
    }
    box->setGeometry(rectOf(control));
    setColor(*box, QPalette::Base, colorOr(control.backColor, *box, QPalette::Base));
    setColor(*box, QPalette::Text, colorOr(control.foreColor, *box, QPalette::Text));
    if (!control.visible)
        box->setFocusPolicy(Qt::NoFocus);
    else if (!control.tabStop)
        box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QWidget* makeButton(QWidget& window, const ControlDescription& control)
{
    auto* button = new CommandButton(&window);
    button->setGeometry(rectOf(control));
    setColor(*button, QPalette::Button, colorOr(control.backColor, *button, QPalette::Button));
    setFont(*button, control);
    button->setText(toQString(control.text));
    return button;
}

QWidget* makeLine(QWidget& window, const ControlDescription& control)
{
    auto* line = new Line(&window);
    line->setSegment(
        {pixels(control.x1), pixels(control.y1)}, {pixels(control.x2), pixels(control.y2)}, control.borderWidth);
    line->setColor(colorOr(control.borderColor, window, QPalette::WindowText));
    return line;
}

QWidget* makeImage(QWidget& window, const ControlDescription& control)
{
    auto* image = new Image(&window);
    image->setGeometry(rectOf(control));
    image->setStretch(control.stretch);
    image->setDescription(toQString(control.accessibleDescription));
    return image;
}

// The pictures a window's images name, each once.
std::vector<PictureAsset> picturesOf(const WindowDescription& description)
{
    std::vector<PictureAsset> assets;
    for (const ControlDescription& control : description.controls) {
        if (control.kind == ControlKind::Image && control.picture != PictureAsset::None &&
            std::find(assets.begin(), assets.end(), control.picture) == assets.end())
            assets.push_back(control.picture);
    }
    return assets;
}

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name);
}

bool liesInFront(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::CommandButton;
}

struct Built {
    const ControlDescription* description;
    QWidget* widget;
};

// Text boxes and buttons lie above labels, images and lines; within each
// group an earlier control lies above a later one.
void stack(const std::vector<Built>& built)
{
    for (bool front : {false, true}) {
        for (auto it = built.rbegin(); it != built.rend(); ++it) {
            if (liesInFront(it->description->kind) == front)
                it->widget->raise();
        }
    }
}

// Tab follows TabIndex over the text boxes and buttons; a box without a tab
// stop keeps its place so that Tab from it goes on to the next one. The first
// control that Tab reaches has the focus when the window first shows.
void orderTabs(std::vector<Built> built)
{
    std::erase_if(built, [](const Built& b) { return !liesInFront(b.description->kind) || !b.description->visible; });
    std::sort(built.begin(), built.end(), [](const Built& x, const Built& y) {
        return x.description->tabIndex < y.description->tabIndex;
    });
    for (std::size_t i = 1; i < built.size(); ++i)
        QWidget::setTabOrder(built[i - 1].widget, built[i].widget);
    const auto first =
        std::find_if(built.begin(), built.end(), [](const Built& b) { return b.widget->focusPolicy() & Qt::TabFocus; });
    if (first != built.end())
        first->widget->setFocus();
}

} // namespace

QString toQString(std::u16string_view text)
{
    return QStringView(text).toString();
}

QColor toQColor(ColorRef color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

QFont toQFont(const FontDescription& font)
{
    QFont qfont = lookAlikeFont(font.name);
    qfont.setPixelSize(qRound(font.size * 96.0 / 72.0));
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    qfont.setItalic(font.italic);
    return qfont;
}

void buildWindow(QWidget& window, const WindowDescription& description, Clock& clock)
{
    window.setObjectName(nameOf(description.name));
    // Qt fills an empty title bar with the program's name; a lone space keeps
    // it looking empty, as designed.
    const QString caption = toQString(description.caption);
    window.setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    window.setAccessibleName(toQString(description.accessibleName));
    setColor(window, QPalette::Window, colorOr(description.backColor, window, QPalette::Window));
    window.setAutoFillBackground(true);
    if (description.font)
        window.setFont(toQFont(*description.font));
    const QRect client(pixels(description.clientLeft),
                       pixels(description.clientTop),
                       pixels(description.clientWidth),
                       pixels(description.clientHeight));
    window.setGeometry(client);
    window.setFixedSize(client.size());

    // The pictures decode on a worker while the controls are built.
    PictureDecoding decoding(picturesOf(description));
    std::vector<Built> built;
    for (const ControlDescription& control : description.controls) {
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::Timer: {
            // A timer is no widget: it only ticks.
            auto* timer = new Timer(&window, clock, std::chrono::milliseconds(control.interval));
            timer->setObjectName(nameOf(control.name));
            timer->setEnabled(control.enabled);
            continue;
        }
        case ControlKind::Label:
            widget = makeLabel(window, control);
            break;
        case ControlKind::TextBox:
            widget = makeTextBox(window, control);
            break;
        case ControlKind::CommandButton:
            widget = makeButton(window, control);
            break;
        case ControlKind::Line:
            widget = makeLine(window, control);
            break;
        case ControlKind::Image:
            widget = makeImage(window, control);
            break;
        }
        widget->setObjectName(nameOf(control.name));
        widget->setVisible(control.visible);
        if (!control.accessibleName.empty())
            widget->setAccessibleName(toQString(control.accessibleName));
        // An image says what it shows only while it shows a picture.
        if (!control.accessibleDescription.empty() && control.kind != ControlKind::Image)
            widget->setAccessibleDescription(toQString(control.accessibleDescription));
        built.push_back({&control, widget});
    }
    // Images that name the same asset share one decoded picture.
    const std::map<PictureAsset, Picture> pictures = decoding.take();
    for (const Built& b : built) {
        if (b.description->kind == ControlKind::Image && b.description->picture != PictureAsset::None)
            static_cast<Image*>(b.widget)->setPicture(pictures.at(b.description->picture));
    }
    stack(built);
    orderTabs(std::move(built));
}
