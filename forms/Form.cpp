#include "Form.h"

#include "WindowBuilder.h"

Form::Form(FormRuntime& runtime, const WindowDescription& description) : Window(runtime)
{
    buildWindow(*this, description, runtime.clock());
}
