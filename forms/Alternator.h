// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormRuntime.h"

#include <cstdint>
#include <functional>

// A display that takes, at every tick, the content of one of its two hidden
// sources in turn: a picture, a caption or a text. The state says which
// source the next tick takes, and only the tick changes it.
class Alternator {
public:
    template <class Control>
    Alternator(FormRuntime& runtime, Control& display, const Control& first, const Control& second)
        : take_([&runtime, &display, &first, &second](bool fromFirst) {
              take(runtime, display, fromFirst ? first : second);
          })
    {
    }

    void step();
    std::int16_t state() const { return state_; }

private:
    static void take(FormRuntime& runtime, Image& display, const Image& source);
    static void take(FormRuntime& runtime, Label& display, const Label& source);
    static void take(FormRuntime& runtime, TextBox& display, const TextBox& source);

    std::function<void(bool fromFirst)> take_;
    std::int16_t state_ = 0;
};
