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

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void B_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    const Drill& drill() const { return drill_; }
    const Alternator& puppies() const { return puppies_; }
    const Alternator& credits() const { return credits_; }
    const RewardStrip& strip() const { return strip_; }

    // The controls, named as the description names them.
    Timer* const Timer3;
    Timer* const Timer2;
    TextBox* const Text3;
    TextBox* const Text2;
    Timer* const Timer1;
    CommandButton* const Command3;
    MultiLineTextBox* const Text1;
    CommandButton* const Command2;
    CommandButton* const Command1;
    TextBox* const C;
    TextBox* const B;
    TextBox* const A;
    Image* const Image11;
    Image* const Image10;
    Image* const Image9;
    Image* const Image8;
    Image* const Image7;
    Image* const Image6;
    Image* const Image5;
    Image* const Image4;
    Line* const Line8;
    Line* const Line7;
    Line* const Line6;
    Line* const Line5;
    Line* const Line4;
    Line* const Line3;
    Line* const Line2;
    Line* const Line1;
    Label* const Label7;
    Label* const Label6;
    Label* const Label5;
    Label* const Label4;
    Label* const Label3;
    Image* const Image3;
    Image* const Image2;
    Image* const Image1;
    Label* const l1;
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
