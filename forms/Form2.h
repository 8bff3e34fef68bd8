#pragma once

#include "Alternator.h"
#include "Form.h"

// The title window: the program's title with alternating pictures and
// slogan, the way back to the exercise and the way out.
class Form2 final : public Form {
    Q_OBJECT
public:
    explicit Form2(FormRuntime& runtime);

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    const Alternator& pictures() const { return pictures_; }
    const Alternator& texts() const { return texts_; }

    // The controls, named as the description names them.
    Timer* const Timer2;
    TextBox* const Text4;
    TextBox* const Text3;
    TextBox* const Text2;
    Timer* const Timer1;
    CommandButton* const Command2;
    CommandButton* const Command1;
    Line* const Line4;
    Line* const Line3;
    Line* const Line2;
    Line* const Line1;
    Image* const c;
    Image* const b;
    Image* const a;
    Label* const Label1;

private:
    void bindEvents();

    Alternator pictures_;
    Alternator texts_;
};
