// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Descriptions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The toolkit's floor for the exercise window's start-up: a window of its
// size that draws its texts (captions, boxes, buttons and instructions) at
// their places, in the installed look-alike families and the pixel sizes the
// program draws them in. Each is a plain QFont named after the family, found
// through Qt's ordinary font path and the desktop's font configuration. No
// colours, pictures, lines or timers.

namespace {

QString installedFamily(std::u16string_view design)
{
    if (design == u"Palatino Linotype")
        return QStringLiteral("P052");
    if (design == u"Monotype Corsiva")
        return QStringLiteral("Z003");
    return QStringLiteral("Liberation Sans");
}

QFont fontOf(const FontDescription& font)
{
    QFont qfont(installedFamily(font.name));
    qfont.setPixelSize(qRound(font.size * 96.0 / 72.0));
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    qfont.setItalic(font.italic);
    return qfont;
}

// The text a control shows at the window's first view.
QString firstText(const WindowDescription& window, const ControlDescription& control)
{
    std::u16string_view text = control.text;
    // The credits line starts with the name in Label6.
    if (control.name == "Label5") {
        for (const ControlDescription& other : window.controls) {
            if (other.name == "Label6")
                text = other.text;
        }
    }
    return QStringView(text).toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const WindowDescription& description = form1Description;
    QWidget window;
    window.resize(description.clientWidth / twipsPerPixel, description.clientHeight / twipsPerPixel);
    window.setFont(fontOf(*description.font));
    for (const ControlDescription& control : description.controls) {
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::Label:
            widget = new QLabel(&window);
            break;
        case ControlKind::TextBox:
            widget = control.multiLine ? static_cast<QWidget*>(new QPlainTextEdit(&window)) : new QLineEdit(&window);
            break;
        case ControlKind::CommandButton:
            widget = new QPushButton(&window);
            break;
        default:
            continue;
        }
        // The font first: a text box lays its text out as soon as it has it.
        if (control.font)
            widget->setFont(fontOf(*control.font));
        const QString text = firstText(description, control);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->setText(text);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
            lines->setPlainText(text);
        else
            static_cast<QPushButton*>(widget)->setText(text);
        widget->setGeometry(control.left / twipsPerPixel,
                            control.top / twipsPerPixel,
                            control.width / twipsPerPixel,
                            control.height / twipsPerPixel);
        if (!control.visible)
            widget->hide();
    }
    window.show();
    return QApplication::exec();
}
