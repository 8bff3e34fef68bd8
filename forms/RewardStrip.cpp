#include "RewardStrip.h"

RewardStrip::RewardStrip(FormRuntime& runtime, Image& display, std::array<const Image*, FrameCount> frames)
    : runtime_(runtime), display_(display), frames_(frames)
{
}

void RewardStrip::Step()
{
    if (frameIndex_ < 0 || frameIndex_ >= FrameCount)
        return;
    runtime_.SetPicture(display_, runtime_.GetPicture(*frames_[frameIndex_]));
    frameIndex_ = frameIndex_ == FrameCount - 1 ? 0 : frameIndex_ + 1;
}
