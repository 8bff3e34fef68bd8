// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Alternator.h"
#include "Drill.h"
#include "Form.h"
#include "RewardStrip.h"

// The exercise window: the pupil asks for a first addend, types the second
// and checks the sum.
class Form1 final : public Form {
    Q_OBJECT
public:
    explicit Form1(FormRuntime& runtime);

    // Once, before the window is first shown: the first addends, the credits.
    void Form_Load() override;
    // The check button «ΕΛΕΓΧΟΣ»: judges the answer, shows the verdict, counts it.
    void Command1_Click();
    // The new-attempt button «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»: the next first addend, the verdict cleared.
    void Command2_Click();
    // The back button «ΕΠΙΣΤΡΟΦΗ»: to the title window.
    void Command3_Click();
    // A click in the answer box empties it.
    void B_Click();
    // The puppies' 800 ms timer: apart and hugging, in turn, after a correct check.
    void Timer1_Timer();
    // The credits' 3 s timer: «Kordanex» and «Quelna 2008», in turn.
    void Timer2_Timer();
    // The reward strip's 180 ms timer: the car flashing its headlights.
    void Timer3_Timer();

    const Drill& drill() const { return drill_; }
    const Alternator& puppies() const { return puppies_; }
    const Alternator& credits() const { return credits_; }
    const RewardStrip& strip() const { return strip_; }

    // The controls, named as the description names them, in its order.
    // Timers: the reward strip's (180 ms), the credits' (3 s).
    Timer* const Timer3;
    Timer* const Timer2;
    // The tallies: wrong answers (red, under «Λ»), correct answers (blue, under «Σ»).
    TextBox* const Text3;
    TextBox* const Text2;
    // The puppies' timer (800 ms).
    Timer* const Timer1;
    // The back button «ΕΠΙΣΤΡΟΦΗ».
    CommandButton* const Command3;
    // The instructions box «Οδηγίες…».
    MultiLineTextBox* const Text1;
    // The new-attempt button «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ», the check button «ΕΛΕΓΧΟΣ».
    CommandButton* const Command2;
    CommandButton* const Command1;
    // The sum: the target «10», the answer (second addend), the first addend.
    TextBox* const C;
    TextBox* const B;
    TextBox* const A;
    // The reward strip's hidden frames, the car's headlights dim and bright.
    Image* const Image11;
    Image* const Image10;
    Image* const Image9;
    Image* const Image8;
    Image* const Image7;
    Image* const Image6;
    Image* const Image5;
    // The reward strip, where the car flashes its headlights.
    Image* const Image4;
    // The frame round the verdict banner.
    Line* const Line8;
    Line* const Line7;
    Line* const Line6;
    Line* const Line5;
    // The frame round the puppies.
    Line* const Line4;
    Line* const Line3;
    Line* const Line2;
    Line* const Line1;
    // The credits: the hidden «Quelna 2008» and «Kordanex», and the line that shows them in turn.
    Label* const Label7;
    Label* const Label6;
    Label* const Label5;
    // The tallies' headings «Λ» (wrong) and «Σ» (correct).
    Label* const Label4;
    Label* const Label3;
    // The puppies, and their hidden pictures: hugging, apart.
    Image* const Image3;
    Image* const Image2;
    Image* const Image1;
    // The verdict banner: «Σ Ω Σ Τ Ο » on green, «Λ Α Θ Ο Σ » on red.
    Label* const l1;
    // The signs «=» and «+» of the sum.
    Label* const Label2;
    Label* const Label1;

private:
    void bindEvents();
    void refuseCheck(DrillFailure failure);

    Drill drill_;
    Alternator puppies_;
    Alternator credits_;
    RewardStrip strip_;
};
