#pragma once

#include "WindowDescription.h"

// The exercise window.
extern const WindowDescription form1Description;
// The title window.
extern const WindowDescription form2Description;
