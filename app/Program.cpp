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
