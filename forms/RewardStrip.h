// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormRuntime.h"

#include <array>
#include <cstdint>

// The looping reward animation: one frame per tick, taken from seven hidden
// images. FrameIndex is the frame the next tick shows; stopping and starting
// the strip leave it alone, so a restart goes on where the last run stopped.
class RewardStrip {
public:
    static constexpr std::int16_t frameCount = 7;

    RewardStrip(FormRuntime& runtime, Image& display, std::array<const Image*, frameCount> frames);

    void step();
    std::int16_t FrameIndex() const { return frameIndex_; }

private:
    FormRuntime& runtime_;
    Image& display_;
    std::array<const Image*, frameCount> frames_;
    std::int16_t frameIndex_ = 0;
};
