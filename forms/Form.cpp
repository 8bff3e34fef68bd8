// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "WindowBuilder.h"

Form::Form(FormRuntime& runtime, const WindowDescription& description) : Window(runtime)
{
    buildWindow(*this, description, runtime.clock());
}
