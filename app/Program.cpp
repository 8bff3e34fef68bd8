#include "Program.h"

#include "LookAlikeFonts.h"

#include <QApplication>
#include <QIcon>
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
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/32x32/org.example.Talvoren.png"));
    icon.addFile(QStringLiteral(":/icons/256x256/org.example.Talvoren.png"));
    QApplication::setWindowIcon(icon);

    FormRuntime runtime;
    if (started)
        QTimer::singleShot(0, [&runtime, &started] { started(runtime); });
    return runtime.Run(programWindows());
}
