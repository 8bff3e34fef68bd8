// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

#include "Colors.h"
#include "Descriptions.h"
#include "Form2.h"
#include "WindowBuilder.h"

namespace {

const QString correctCaption = QStringLiteral("Σ Ω Σ Τ Ο ");
const QString wrongCaption = QStringLiteral("Λ Α Θ Ο Σ ");
// A voice spells the spaced captions letter by letter; screen readers get words.
const QString correctWord = QStringLiteral("Σωστό");
const QString wrongWord = QStringLiteral("Λάθος");
// The banner's background: neutral, correct, wrong.
const QColor neutralColor = toQColor(colors::lightYellow);
const QColor correctColor = toQColor(colors::green);
const QColor wrongColor = toQColor(colors::red);

QString numberText(std::int16_t number)
{
    return QString::fromStdU16String(Drill::NumberToText(number));
}

std::u16string_view view(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

} // namespace

Form1::Form1(FormRuntime& runtime)
    : Form(runtime, form1Description),
      Timer3(control<Timer>("Timer3")),
      Timer2(control<Timer>("Timer2")),
      Text3(control<TextBox>("Text3")),
      Text2(control<TextBox>("Text2")),
      Timer1(control<Timer>("Timer1")),
      Command3(control<CommandButton>("Command3")),
      Text1(control<MultiLineTextBox>("Text1")),
      Command2(control<CommandButton>("Command2")),
      Command1(control<CommandButton>("Command1")),
      C(control<TextBox>("C")),
      B(control<TextBox>("B")),
      A(control<TextBox>("A")),
      Image11(control<Image>("Image11")),
      Image10(control<Image>("Image10")),
      Image9(control<Image>("Image9")),
      Image8(control<Image>("Image8")),
      Image7(control<Image>("Image7")),
      Image6(control<Image>("Image6")),
      Image5(control<Image>("Image5")),
      Image4(control<Image>("Image4")),
      Line8(control<Line>("Line8")),
      Line7(control<Line>("Line7")),
      Line6(control<Line>("Line6")),
      Line5(control<Line>("Line5")),
      Line4(control<Line>("Line4")),
      Line3(control<Line>("Line3")),
      Line2(control<Line>("Line2")),
      Line1(control<Line>("Line1")),
      Label7(control<Label>("Label7")),
      Label6(control<Label>("Label6")),
      Label5(control<Label>("Label5")),
      Label4(control<Label>("Label4")),
      Label3(control<Label>("Label3")),
      Image3(control<Image>("Image3")),
      Image2(control<Image>("Image2")),
      Image1(control<Image>("Image1")),
      l1(control<Label>("l1")),
      Label2(control<Label>("Label2")),
      Label1(control<Label>("Label1")),
      puppies_(runtime, *Image3, *Image1, *Image2),
      credits_(runtime, *Label5, *Label6, *Label7),
      strip_(runtime, *Image4, {Image5, Image6, Image7, Image8, Image9, Image10, Image11})
{
    bindEvents();
}

void Form1::bindEvents()
{
    runtime.onClick(*Command1, [this] { Command1_Click(); });
    runtime.onClick(*Command2, [this] { Command2_Click(); });
    runtime.onClick(*Command3, [this] { Command3_Click(); });
    runtime.onClick(*B, [this] { B_Click(); });
    runtime.onTick(*Timer1, [this] { Timer1_Timer(); });
    runtime.onTick(*Timer2, [this] { Timer2_Timer(); });
    runtime.onTick(*Timer3, [this] { Timer3_Timer(); });
}

void Form1::Form_Load()
{
    drill_.FillFirstAddends();
    runtime.SetCaption(*Label5, runtime.GetCaption(*Label6));
    runtime.SetEnabled(*Timer3, false);
}

// Check.
void Form1::Command1_Click()
{
    const QString first = runtime.GetText(*A);
    const QString second = runtime.GetText(*B);
    const QString target = runtime.GetText(*C);
    const auto verdict = drill_.CheckAnswer(view(first), view(second), view(target));
    if (!verdict.ok()) {
        refuseCheck(verdict.failure());
        return;
    }
    // The banner is named before its caption changes, so that no change of
    // its name spells the letters.
    if (verdict.value() == Verdict::Correct) {
        runtime.SetBackColor(*l1, correctColor);
        runtime.setAccessibleName(*l1, correctWord);
        runtime.SetCaption(*l1, correctCaption);
        runtime.SetEnabled(*Timer1, true);
        // A full tally stays at its limit; the box shows it all the same.
        const auto tally = drill_.RecordCorrect();
        runtime.SetText(*Text2, numberText(tally.ok() ? tally.value() : drill_.CorrectCount()));
        runtime.SetEnabled(*Timer3, true);
        runtime.announce(*this, QStringLiteral("Σωστό! Σωστές: %1.").arg(runtime.GetText(*Text2)));
    } else {
        runtime.SetEnabled(*Timer3, false);
        runtime.ClearPicture(*Image4);
        runtime.SetBackColor(*l1, wrongColor);
        runtime.setAccessibleName(*l1, wrongWord);
        runtime.SetCaption(*l1, wrongCaption);
        runtime.SetPicture(*Image3, runtime.GetPicture(*Image1));
        runtime.SetEnabled(*Timer1, false);
        const auto tally = drill_.RecordWrong();
        runtime.SetText(*Text3, numberText(tally.ok() ? tally.value() : drill_.WrongCount()));
        runtime.announce(*this, QStringLiteral("Λάθος. Λάθη: %1.").arg(runtime.GetText(*Text3)));
    }
}

// A check that cannot be judged changes nothing on the window; the pupil is
// led to the box at fault, its text selected, with the platform's alert
// sound, and told in words what to do. Without a first addend the way on is
// a new attempt, not a number made up in A.
void Form1::refuseCheck(DrillFailure failure)
{
    if (runtime.GetText(*A).isEmpty()) {
        runtime.GiveFocus(*Command2);
        runtime.alert();
        runtime.announce(*this, QStringLiteral("Πάτησε πρώτα ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ."));
        return;
    }
    TextBox* box = B;
    QString instruction = QStringLiteral("Γράψε την απάντησή σου στο δεύτερο κουτί.");
    if (failure == DrillFailure::FirstAddendUnreadable) {
        box = A;
        instruction = QStringLiteral("Γράψε έναν αριθμό στο πρώτο κουτί.");
    } else if (failure == DrillFailure::SumOutOfRange) {
        instruction = QStringLiteral("Ο αριθμός είναι πολύ μεγάλος. Γράψε άλλον στο δεύτερο κουτί.");
    } else if (failure == DrillFailure::TargetUnreadable) {
        box = C;
        instruction = QStringLiteral("Γράψε το άθροισμα στο τρίτο κουτί.");
    }
    runtime.GiveFocus(*box);
    runtime.selectText(*box);
    runtime.alert();
    runtime.announce(*this, instruction);
}

// New attempt.
void Form1::Command2_Click()
{
    runtime.SetText(*A, QString());
    runtime.SetText(*B, QString());
    runtime.SetText(*A, numberText(drill_.NextFirstAddend()));
    runtime.GiveFocus(*B);
    runtime.ClearPicture(*Image3);
    runtime.SetEnabled(*Timer1, false);
    runtime.SetCaption(*l1, QString());
    runtime.setAccessibleName(*l1, QString());
    runtime.SetBackColor(*l1, neutralColor);
    runtime.ClearPicture(*Image4);
    runtime.SetEnabled(*Timer3, false);
    // Focus on B alone would not say the new number, the second time not even B.
    runtime.announce(*this, QStringLiteral("%1 και πόσο κάνουν %2;").arg(runtime.GetText(*A), runtime.GetText(*C)));
}

// To the title window.
void Form1::Command3_Click()
{
    runtime.HideWindow(*this);
    runtime.ShowWindow<Form2>();
}

void Form1::B_Click()
{
    runtime.SetText(*B, QString());
}

void Form1::Timer1_Timer()
{
    puppies_.step();
}

void Form1::Timer2_Timer()
{
    credits_.step();
}

void Form1::Timer3_Timer()
{
    strip_.step();
}
