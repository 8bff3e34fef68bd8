// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RewardStrip.h"

RewardStrip::RewardStrip(FormRuntime& runtime, Image& display, std::array<const Image*, frameCount> frames)
    : runtime_(runtime), display_(display), frames_(frames)
{
}

void RewardStrip::step()
{
    if (frameIndex_ < 0 || frameIndex_ >= frameCount)
        return;
    runtime_.SetPicture(display_, runtime_.GetPicture(*frames_[frameIndex_]));
    frameIndex_ = frameIndex_ == frameCount - 1 ? 0 : frameIndex_ + 1;
}
