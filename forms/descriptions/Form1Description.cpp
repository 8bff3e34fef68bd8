// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colors.h"
#include "Descriptions.h"

// The exercise window, control by control, in description order: earlier
// controls lie above later ones of the same group.

// The tables are laid out by hand, a control to a line or two.
// clang-format off
namespace {

using enum ControlKind;
using enum Alignment;
using enum PictureAsset;
using namespace colors;

constexpr FontDescription sansSerif8Bold{u"MS Sans Serif", 8.25, 700};
constexpr FontDescription sansSerif10Bold{u"MS Sans Serif", 9.75, 700};
constexpr FontDescription sansSerif14Bold{u"MS Sans Serif", 13.5, 700};
constexpr FontDescription sansSerif18Bold{u"MS Sans Serif", 18, 700};
constexpr FontDescription sansSerif24{u"MS Sans Serif", 24, 400};
constexpr FontDescription palatino24{u"Palatino Linotype", 24, 400};
constexpr FontDescription corsiva18BoldItalic{u"Monotype Corsiva", 18, 700, true};

constexpr std::u16string_view instructions =
    u"Οδηγίες: Κάνουμε κλικ στο κουμπί \"ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ\". Εμφανίζεται ο πρώτος προσθετέος.    \r\n"
    u" Πληκτρολογούμε το δεύτερο προσθετέο που εμείς νομίζουμε ότι μας δίνει το άθροισμα \"10\".\r\n"
    u"Στη συνέχεια κάνουμε  κλικ στο κουμπί \"ΕΛΕΓΧΟΣ\" για να ελέγξουμε το αποτέλεσμα \r\n"
    u"της επιλογής μας.                                                             \r\n"
    u"Σε περίπτωση λάθους κάνουμε κλικ στο λάθος, πληκτρολογούμε νέο αριθμό και ελέγχουμε.    \r\n"
    u"                       Έχουμε τη δυνατότητα να κάνουμε αμέτρητες προσπάθειες.\r\n"
    u"                                                                                                                                             \r\n"
    u"                                                   Καλή διασκέδαση\r\n"
    u"                                                                                                                       \r\n"
    u"                                Kordanex, e-mail: kordanex@example.org\r\n"
    ;

constexpr ControlDescription controls[] = {
    {.name = "Timer3", .kind = Timer, .interval = 180, .enabled = true},
    {.name = "Timer2", .kind = Timer, .interval = 3000, .enabled = true},
    {.name = "Text3", .kind = TextBox, .left = 7800, .top = 720, .width = 615, .height = 480,
     .backColor = lightYellow, .foreColor = red, .alignment = AlignCenter, .tabIndex = 13,
     .accessibleName = u"Λάθος απαντήσεις"},
    {.name = "Text2", .kind = TextBox, .left = 6720, .top = 720, .width = 615, .height = 495,
     .backColor = lightYellow, .foreColor = blue, .alignment = AlignCenter, .tabIndex = 10,
     .accessibleName = u"Σωστές απαντήσεις"},
    {.name = "Timer1", .kind = Timer, .interval = 800, .enabled = false},
    {.name = "Command3", .kind = CommandButton, .left = 6840, .top = 4440, .width = 1695, .height = 555,
     .backColor = lightYellow, .font = sansSerif10Bold, .text = u"ΕΠΙΣΤΡΟΦΗ", .tabIndex = 9},
    {.name = "Text1", .kind = TextBox, .left = 360, .top = 5400, .width = 9495, .height = 2415,
     .backColor = paleYellow, .foreColor = blue, .font = sansSerif8Bold, .alignment = AlignLeft,
     .text = instructions, .multiLine = true, .tabStop = false, .tabIndex = 8,
     .accessibleName = u"Οδηγίες"},
    {.name = "Command2", .kind = CommandButton, .left = 1080, .top = 4440, .width = 1935, .height = 615,
     .backColor = lightYellow, .font = sansSerif8Bold, .text = u"ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ", .tabIndex = 7},
    {.name = "Command1", .kind = CommandButton, .left = 3840, .top = 4440, .width = 1935, .height = 615,
     .backColor = lightYellow, .font = sansSerif8Bold, .text = u"ΕΛΕΓΧΟΣ", .tabIndex = 3},
    {.name = "C", .kind = TextBox, .left = 7080, .top = 3240, .width = 975, .height = 495,
     .backColor = blue, .foreColor = yellow, .font = sansSerif18Bold, .alignment = AlignCenter,
     .text = u"10", .tabIndex = 5,
     .accessibleName = u"Άθροισμα"},
    {.name = "B", .kind = TextBox, .left = 4200, .top = 3240, .width = 975, .height = 495,
     .backColor = blue, .foreColor = yellow, .font = sansSerif18Bold, .alignment = AlignCenter, .tabIndex = 2,
     .accessibleName = u"Δεύτερος προσθετέος: η απάντησή σου"},
    {.name = "A", .kind = TextBox, .left = 1560, .top = 3240, .width = 975, .height = 495,
     .backColor = blue, .foreColor = yellow, .font = sansSerif18Bold, .alignment = AlignCenter, .tabIndex = 0,
     .accessibleName = u"Πρώτος προσθετέος"},
    {.name = "Image11", .kind = Image, .left = 120, .top = 2280, .width = 1695, .height = 375,
     .visible = false, .picture = CarLightsDim, .stretch = true},
    {.name = "Image10", .kind = Image, .left = 120, .top = 2040, .width = 1695, .height = 375,
     .visible = false, .picture = CarLightsDim, .stretch = true},
    {.name = "Image9", .kind = Image, .left = 240, .top = 1920, .width = 1620, .height = 300,
     .visible = false, .picture = CarLightsBright, .stretch = true},
    {.name = "Image8", .kind = Image, .left = 120, .top = 1800, .width = 1620, .height = 420,
     .visible = false, .picture = CarLightsBright, .stretch = true},
    {.name = "Image7", .kind = Image, .left = 360, .top = 1680, .width = 1695, .height = 375,
     .visible = false, .picture = CarLightsDim, .stretch = true},
    {.name = "Image6", .kind = Image, .left = 240, .top = 1560, .width = 1695, .height = 375,
     .visible = false, .picture = CarLightsBright, .stretch = true},
    {.name = "Image5", .kind = Image, .left = 360, .top = 1920, .width = 1695, .height = 375,
     .visible = false, .picture = CarLightsDim, .stretch = true},
    {.name = "Image4", .kind = Image, .left = 2160, .top = 1200, .width = 2535, .height = 735, .stretch = true,
     .accessibleName = u"Επιβράβευση",
     .accessibleDescription = u"Ένα κόκκινο αυτοκίνητο αναβοσβήνει τα φώτα του"},
    {.name = "Line8", .kind = Line, .x1 = 4920, .y1 = 2160, .x2 = 4920, .y2 = 2880, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Line7", .kind = Line, .x1 = 1920, .y1 = 2160, .x2 = 1920, .y2 = 2880, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Line6", .kind = Line, .x1 = 1920, .y1 = 2880, .x2 = 4920, .y2 = 2880, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Line5", .kind = Line, .x1 = 1920, .y1 = 2160, .x2 = 4920, .y2 = 2160, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Line4", .kind = Line, .x1 = 6480, .y1 = 1440, .x2 = 6480, .y2 = 3120, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Line3", .kind = Line, .x1 = 6480, .y1 = 3120, .x2 = 8640, .y2 = 3120, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Line2", .kind = Line, .x1 = 8640, .y1 = 3120, .x2 = 8640, .y2 = 1440, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Line1", .kind = Line, .x1 = 6480, .y1 = 1440, .x2 = 8640, .y2 = 1440, .borderColor = lightBlue, .borderWidth = 2},
    {.name = "Label7", .kind = Label, .left = 6480, .top = 6720, .width = 2295, .height = 495,
     .alignment = AlignCenter, .text = u"Quelna 2008", .visible = false, .tabIndex = 16},
    {.name = "Label6", .kind = Label, .left = 6360, .top = 6480, .width = 2295, .height = 495,
     .alignment = AlignLeft, .text = u"Kordanex", .visible = false, .tabIndex = 15},
    {.name = "Label5", .kind = Label, .left = 960, .top = 480, .width = 2535, .height = 495,
     .backColor = lightYellow, .foreColor = blue, .font = corsiva18BoldItalic, .alignment = AlignCenter, .tabIndex = 14,
     .accessibleDescription = u"Δημιουργός"},
    {.name = "Label4", .kind = Label, .left = 7800, .top = 240, .width = 615, .height = 375,
     .backColor = lightYellow, .foreColor = red, .alignment = AlignCenter, .text = u"Λ", .tabIndex = 12,
     .accessibleDescription = u"Λάθος απαντήσεις"},
    {.name = "Label3", .kind = Label, .left = 6720, .top = 240, .width = 615, .height = 375,
     .backColor = lightYellow, .foreColor = blue, .alignment = AlignCenter, .text = u"Σ", .tabIndex = 11,
     .accessibleDescription = u"Σωστές απαντήσεις"},
    {.name = "Image3", .kind = Image, .left = 6480, .top = 1440, .width = 2175, .height = 1695, .stretch = true,
     .accessibleName = u"Κουτάβια", .accessibleDescription = u"Δύο κουτάβια"},
    {.name = "Image2", .kind = Image, .left = 120, .top = 3720, .width = 1815, .height = 1575,
     .visible = false, .picture = PuppiesHugging, .stretch = true},
    {.name = "Image1", .kind = Image, .left = 120, .top = 3840, .width = 1695, .height = 1335,
     .visible = false, .picture = PuppiesApart, .stretch = true},
    {.name = "l1", .kind = Label, .left = 1920, .top = 2160, .width = 2955, .height = 735,
     .backColor = lightYellow, .font = palatino24, .alignment = AlignCenter, .tabIndex = 6,
     .accessibleDescription = u"Το αποτέλεσμα του ελέγχου"},
    {.name = "Label2", .kind = Label, .left = 5820, .top = 3240, .width = 615, .height = 615,
     .backColor = lightGreen, .font = sansSerif24, .alignment = AlignCenter, .text = u"=", .tabIndex = 4},
    {.name = "Label1", .kind = Label, .left = 3180, .top = 3240, .width = 375, .height = 495,
     .backColor = lightGreen, .font = sansSerif24, .alignment = AlignLeft, .text = u"+", .tabIndex = 1},
};

} // namespace

const WindowDescription form1Description{
    .name = "Form1",
    .backColor = lightGreen,
    .clientLeft = 2805,
    .clientTop = 1155,
    .clientWidth = 10275,
    .clientHeight = 8025,
    .font = sansSerif14Bold,
    .controls = controls,
    .accessibleName = u"Talvoren: ζευγάρια με άθροισμα 10",
};
// clang-format on
