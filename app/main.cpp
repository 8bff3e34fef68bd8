#include "FormRuntime.h"
#include "WindowList.h"

#include <QApplication>

int main(int, char* argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    QApplication::setApplicationName(QStringLiteral("talvoren"));

    FormRuntime runtime;
    runtime.Run(programWindows());
}
