// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alternator.h"

void Alternator::step()
{
    if (state_ == 0) {
        take_(true);
        state_ = 1;
    } else {
        take_(false);
        state_ = 0;
    }
}

void Alternator::take(FormRuntime& runtime, Image& display, const Image& source)
{
    runtime.SetPicture(display, runtime.GetPicture(source));
}

void Alternator::take(FormRuntime& runtime, Label& display, const Label& source)
{
    runtime.SetCaption(display, runtime.GetCaption(source));
}

void Alternator::take(FormRuntime& runtime, TextBox& display, const TextBox& source)
{
    runtime.SetText(display, runtime.GetText(source));
}
