// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Alternator.h"
#include "Form.h"

// The title window: the program's title with alternating pictures and
// slogan, the way back to the exercise and the way out.
class Form2 final : public Form {
    Q_OBJECT
public:
    explicit Form2(FormRuntime& runtime);

    // Once, before the window is first shown: the slogan and the first picture.
    void Form_Load() override;
    // The start button «ΑΡΧΗ»: back to the exercise window.
    void Command1_Click();
    // The end button «ΤΕΛΟΣ»: ends the program.
    void Command2_Click();
    // The pictures' 2 s timer: the two disc labels, in turn.
    void Timer1_Timer();
    // The message's 2 s timer: the slogan and the web address, in turn.
    void Timer2_Timer();

    const Alternator& pictures() const { return pictures_; }
    const Alternator& texts() const { return texts_; }

    // The controls, named as the description names them, in its order.
    // The message's timer (2 s).
    Timer* const Timer2;
    // The message, and its hidden texts: the web address, the slogan «" Morvanta! "».
    TextBox* const Text4;
    TextBox* const Text3;
    TextBox* const Text2;
    // The pictures' timer (2 s).
    Timer* const Timer1;
    // The end button «ΤΕΛΟΣ», the start button «ΑΡΧΗ».
    CommandButton* const Command2;
    CommandButton* const Command1;
    // The frame round the picture.
    Line* const Line4;
    Line* const Line3;
    Line* const Line2;
    Line* const Line1;
    // The picture, and its hidden disc labels: the rocket's, the apple orchard's.
    Image* const c;
    Image* const b;
    Image* const a;
    // The title «"Talvoren"».
    Label* const Label1;

private:
    void bindEvents();

    Alternator pictures_;
    Alternator texts_;
};
