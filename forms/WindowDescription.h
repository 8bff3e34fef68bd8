// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ColorRef.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The constant description a window is built from. Lengths are in twips
// (1/1440 inch, 15 to a pixel), colours are ColorRef, texts are UTF-16 with
// CR LF line breaks.

enum class ControlKind { Label, TextBox, CommandButton, Timer, Line, Image };

enum class Alignment { AlignLeft, AlignCenter };

enum class PictureAsset {
    None,
    PuppiesApart,
    PuppiesHugging,
    CarLightsDim,
    CarLightsBright,
    DiscLabel1,
    DiscLabel2,
};

struct FontDescription {
    std::u16string_view name{};
    double size = 8.25; // points
    int weight = 400;   // 400 normal, 700 bold
    bool italic = false;
};

// Every property of every kind; each kind reads only its own, and an unset
// one takes its default.
struct ControlDescription {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;

    std::int16_t left = 0, top = 0, width = 0, height = 0;
    std::optional<ColorRef> backColor{};
    std::optional<ColorRef> foreColor{};
    std::optional<FontDescription> font{};
    Alignment alignment = Alignment::AlignLeft;
    std::u16string_view text{}; // a label's or button's caption, a text box's text
    bool multiLine = false;
    bool tabStop = true;
    bool visible = true;
    std::int16_t tabIndex = -1;

    std::int32_t interval = 0; // milliseconds
    bool enabled = true;

    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<ColorRef> borderColor{};
    std::int16_t borderWidth = 1; // pixels

    PictureAsset picture = PictureAsset::None;
    bool stretch = false;

    // For screen readers, where a control's caption or text does not say
    // what it is. An image's description is what it shows, said while it
    // shows any picture.
    std::u16string_view accessibleName{};
    std::u16string_view accessibleDescription{};
};

struct WindowDescription {
    std::string_view name{};
    std::u16string_view caption{};
    std::optional<ColorRef> backColor{};
    std::int32_t clientLeft = 0, clientTop = 0, clientWidth = 0, clientHeight = 0;
    std::optional<FontDescription> font{};
    std::span<const ControlDescription> controls{};
    std::u16string_view accessibleName{};
};

constexpr int twipsPerPixel = 15;
