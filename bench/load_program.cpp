#include "CorrectAnswer.h"
#include "FormRuntime.h"
#include "Load.h"
#include "WindowList.h"

#include <QApplication>
#include <QTimer>

// The program as app/main.cpp starts it, answered rightly so that the strip,
// the puppies and the credits all run while the load is measured.
int main(int, char* argv[])
{
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    QApplication::setApplicationName(QStringLiteral("talvoren"));

    FormRuntime runtime;
    QTimer::singleShot(0, [&runtime] {
        answerCorrectly(runtime, *runtime.Instance<Form1>());
        measureLoad([&runtime] { runtime.EndProgram(); });
    });
    runtime.Run(programWindows());
}
