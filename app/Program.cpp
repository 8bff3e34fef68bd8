#include "Program.h"

#include "LookAlikeFonts.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QTimer>

int runProgram(char* programName, const std::function<void(FormRuntime&)>& started)
{
    findLookAlikeFonts();
    // Qt sees only the program's name.
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvoren"));
    // Lets the desktop match the windows with the installed launcher.
    QApplication::setDesktopFileName(QStringLiteral("org.example.Talvoren"));
    setWindowIconAfterFirstPaint();

    FormRuntime runtime;
    if (started)
        QTimer::singleShot(0, [&runtime, &started] { started(runtime); });
    return runtime.Run(programWindows());
}
