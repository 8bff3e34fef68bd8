// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colors.h"
#include "Descriptions.h"

// The title window, control by control, in description order: earlier
// controls lie above later ones of the same group.

// The tables are laid out by hand, a control to a line or two.
// clang-format off
namespace {

using enum ControlKind;
using enum Alignment;
using enum PictureAsset;
using namespace colors;

constexpr FontDescription palatino10BoldItalic{u"Palatino Linotype", 9.75, 700, true};
constexpr FontDescription palatino12BoldItalic{u"Palatino Linotype", 12, 700, true};
constexpr FontDescription palatino14Bold{u"Palatino Linotype", 14.25, 700};
constexpr FontDescription palatino16BoldItalic{u"Palatino Linotype", 15.75, 700, true};

constexpr ControlDescription controls[] = {
    {.name = "Timer2", .kind = Timer, .interval = 2000, .enabled = true},
    {.name = "Text4", .kind = TextBox, .left = 2760, .top = 7200, .width = 4575, .height = 615,
     .backColor = darkBlue, .foreColor = yellow, .font = palatino14Bold, .alignment = AlignCenter, .tabIndex = 5,
     .accessibleName = u"Μήνυμα"},
    {.name = "Text3", .kind = TextBox, .left = 7680, .top = 7560, .width = 2415, .height = 615,
     .alignment = AlignLeft, .text = u"www.example.org", .visible = false, .tabIndex = 4},
    {.name = "Text2", .kind = TextBox, .left = 240, .top = 7440, .width = 1815, .height = 615,
     .alignment = AlignLeft, .text = u"\" Morvanta! \"", .visible = false, .tabIndex = 3},
    {.name = "Timer1", .kind = Timer, .interval = 2000, .enabled = true},
    {.name = "Command2", .kind = CommandButton, .left = 7080, .top = 1680, .width = 1215, .height = 495,
     .backColor = paleYellow, .font = palatino10BoldItalic, .text = u"ΤΕΛΟΣ", .tabIndex = 1},
    {.name = "Command1", .kind = CommandButton, .left = 1920, .top = 1680, .width = 1335, .height = 495,
     .backColor = paleYellow, .font = palatino12BoldItalic, .text = u"ΑΡΧΗ", .tabIndex = 0},
    {.name = "Line4", .kind = Line, .x1 = 2640, .y1 = 6600, .x2 = 7680, .y2 = 6600, .borderColor = darkOrange, .borderWidth = 3},
    {.name = "Line3", .kind = Line, .x1 = 2640, .y1 = 6600, .x2 = 2640, .y2 = 2520, .borderColor = darkOrange, .borderWidth = 3},
    {.name = "Line2", .kind = Line, .x1 = 7680, .y1 = 2520, .x2 = 7680, .y2 = 6600, .borderColor = darkOrange, .borderWidth = 3},
    {.name = "Line1", .kind = Line, .x1 = 2640, .y1 = 2520, .x2 = 7680, .y2 = 2520, .borderColor = darkOrange, .borderWidth = 3},
    {.name = "c", .kind = Image, .left = 2640, .top = 2520, .width = 5055, .height = 4095, .stretch = true,
     .accessibleName = u"Εικόνα του τίτλου",
     .accessibleDescription = u"Ετικέτες δίσκων με μηλιά και ουράνιο τόξο, με πύραυλο και πλανήτη"},
    {.name = "b", .kind = Image, .left = 7920, .top = 3360, .width = 2295, .height = 1935,
     .visible = false, .picture = DiscLabel2, .stretch = true},
    {.name = "a", .kind = Image, .left = 120, .top = 3360, .width = 2535, .height = 1815,
     .visible = false, .picture = DiscLabel1, .stretch = true},
    {.name = "Label1", .kind = Label, .left = 1920, .top = 600, .width = 6495, .height = 495,
     .backColor = lightYellow, .foreColor = darkGreen, .font = palatino16BoldItalic, .alignment = AlignCenter,
     .text = u"\"Talvoren\"", .tabIndex = 2},
};

} // namespace

const WindowDescription form2Description{
    .name = "Form2",
    .caption = u"Form2",
    .backColor = lightGreen,
    .clientLeft = 2400,
    .clientTop = 1785,
    .clientWidth = 10500,
    .clientHeight = 8415,
    .controls = controls,
    .accessibleName = u"Talvoren",
};
// clang-format on
