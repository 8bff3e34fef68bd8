#include "Window.h"

#include "FormRuntime.h"

#include <QCloseEvent>

Window::Window(FormRuntime& runtime) : runtime(runtime) {}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    runtime.EndProgram();
}
