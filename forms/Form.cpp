#include "Form.h"

#include "WindowBuilder.h"

Form::Form(FormRuntime& runtime, const WindowDescription& description)
    : Window(runtime), firstFocus_(buildWindow(*this, description, runtime.clock()))
{
}
