// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowDescription.h"

// The exercise window.
extern const WindowDescription form1Description;
// The title window.
extern const WindowDescription form2Description;
