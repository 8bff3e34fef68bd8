#pragma once

#include "Form1.h"
#include "Form2.h"
#include "FormRuntime.h"

// The program's windows; the exercise window comes first and opens at start-up.
inline WindowList programWindows()
{
    return {windowClass<Form1>(), windowClass<Form2>()};
}
