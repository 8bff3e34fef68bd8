#include "FormRuntime.h"
#include "WindowList.h"

#include <QApplication>
#include <QIcon>

int main(int, char* argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    QApplication::setApplicationName(QStringLiteral("talvoren"));
    // Lets the desktop match the windows with the installed launcher.
    QApplication::setDesktopFileName(QStringLiteral("org.example.Talvoren"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/32x32/org.example.Talvoren.png"));
    icon.addFile(QStringLiteral(":/icons/256x256/org.example.Talvoren.png"));
    QApplication::setWindowIcon(icon);

    FormRuntime runtime;
    runtime.Run(programWindows());
}
