// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "WindowIcon.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QPluginLoader>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Whether Qt finds a platform plugin for Wayland where it looks for plugins,
// as told by the plugins' own metadata; nothing is loaded. Qt's fatal error
// says only that no plugin could start, whichever was missing.
bool waylandPluginInstalled()
{
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir platforms(path + QStringLiteral("/platforms"));
        for (const QString& file : platforms.entryList(QDir::Files)) {
            const QJsonObject plugin = QPluginLoader(platforms.filePath(file)).metaData();
            const QJsonArray keys = plugin[u"MetaData"][u"Keys"].toArray();
            if (keys.contains(QStringLiteral("wayland")))
                return true;
        }
    }
    return false;
}

// Qt's other messages while it connects, shown once it has.
QStringList heldMessages;

// Stands in for Qt's messages while the application connects to the display:
// Qt's notes on a failed connection are dropped and its fatal error, an
// abort with a core file, becomes one line that names the display and exit
// status 1, whatever started the program. On a Wayland display without an
// X display, Qt fails when it lacks its Wayland plugin, and the line says so.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QByteArray x11 = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        if (!x11.isEmpty())
            std::fprintf(stderr, "talvoren: cannot open the display \"%s\"\n", x11.constData());
        else if (!wayland.isEmpty() && !waylandPluginInstalled())
            std::fputs("talvoren: Qt's Wayland plugin is missing and there is no X display: "
                       "install the package qt6-wayland\n",
                       stderr);
        else if (!wayland.isEmpty())
            std::fprintf(stderr, "talvoren: cannot open the Wayland display \"%s\"\n", wayland.constData());
        else
            std::fputs("talvoren: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        std::_Exit(1);
    }
    if (!QByteArrayView(context.category).startsWith("qt.qpa"))
        heldMessages.append(qFormatLogMessage(type, context, message));
}

} // namespace

int runProgram(char* programName, const std::function<void(FormRuntime&)>& started)
{
    // Qt sees only the program's name.
    int argc = 1;
    char* argv[] = {programName, nullptr};
    qInstallMessageHandler(reportMissingDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QString& message : std::exchange(heldMessages, {}))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    // The name screen readers give the program. Unlike a display name, it
    // leaves the title bars as designed; it is also the class in WM_CLASS.
    QApplication::setApplicationName(QStringLiteral("Talvoren"));
    // Lets the desktop match the windows with the installed launcher.
    QApplication::setDesktopFileName(QStringLiteral("org.example.talvoren"));
    setWindowIconAfterFirstPaint();

    FormRuntime runtime;
    if (started)
        QTimer::singleShot(0, [&runtime, &started] { started(runtime); });
    return runtime.Run(programWindows());
}
