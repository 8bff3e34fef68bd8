#include "Program.h"

#include "WindowIcon.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Stands in for Qt's messages while the application connects to the display:
// Qt's notes on a failed connection are dropped and its fatal error, an
// abort with a core file, becomes one line that names the display and exit
// status 1, whatever started the program.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QByteArray x11 = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        if (!x11.isEmpty())
            std::fprintf(stderr, "talvoren: cannot open the display \"%s\"\n", x11.constData());
        else if (!wayland.isEmpty())
            std::fprintf(stderr, "talvoren: cannot open the Wayland display \"%s\"\n", wayland.constData());
        else
            std::fputs("talvoren: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        std::_Exit(1);
    }
    if (!QByteArrayView(context.category).startsWith("qt.qpa"))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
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
