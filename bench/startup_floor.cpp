// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLabel>
#include <QWidget>

// The toolkit's floor for start-up: one window the size of the exercise
// window with one label.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(685, 535);
    QLabel label(QStringLiteral("Talvoren"), &window);
    window.show();
    return QApplication::exec();
}
