// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include <QColor>

namespace {

const QString correctCaption = QString::fromUtf8("\u03A3 \u03A9 \u03A3 \u03A4 \u039F ");
const QString wrongCaption = QString::fromUtf8("\u039B \u0391 \u0398 \u039F \u03A3 ");

QColor background(const Label* label)
{
    return label->palette().color(QPalette::Window);
}

// The verdict area as a new attempt leaves it: neutral banner, no
// pictures, both animations off.
void expectNeutralVerdict(const Form1& f)
{
    EXPECT_EQ(f.l1->text(), "");
    EXPECT_EQ(background(f.l1), QColor(0xFF, 0xFF, 0x80));
    EXPECT_TRUE(f.Image3->picture().isNull());
    EXPECT_TRUE(f.Image4->picture().isNull());
    EXPECT_FALSE(f.Timer1->isEnabled());
    EXPECT_FALSE(f.Timer3->isEnabled());
}

using ExerciseWindow = Program;

TEST_F(ExerciseWindow, FirstViewIsEmptyAndNeutral)
{
    Form1& f = form1();
    EXPECT_EQ(f.A->text(), "");
    EXPECT_EQ(f.B->text(), "");
    EXPECT_EQ(f.C->text(), "10");
    EXPECT_EQ(f.Text2->text(), "");
    EXPECT_EQ(f.Text3->text(), "");
    expectNeutralVerdict(f);
    EXPECT_TRUE(f.Timer2->isEnabled());
}

TEST_F(ExerciseWindow, APupilsRound)
{
    Form1& f = form1();
    click(f.Command2);
    EXPECT_EQ(f.A->text(), "8");
    EXPECT_EQ(f.focusWidget(), f.B);

    type(f.B, "2");
    check();
    EXPECT_EQ(f.l1->text(), correctCaption);
    EXPECT_EQ(background(f.l1), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(f.Text2->text(), "1");
    EXPECT_TRUE(f.Timer1->isEnabled());
    EXPECT_TRUE(f.Timer3->isEnabled());
    // The pictures change only at the ticks.
    EXPECT_TRUE(f.Image3->picture().isNull());
    EXPECT_TRUE(f.Image4->picture().isNull());

    advance(500);
    check(); // the same answer again counts again and restarts nothing
    EXPECT_EQ(f.Text2->text(), "2");
    advance(300);
    EXPECT_TRUE(samePicture(f.Image3->picture(), f.Image1->picture()));
    EXPECT_EQ(f.strip().FrameIndex(), 4);

    f.B->clear();
    type(f.B, "3");
    check();
    EXPECT_EQ(f.l1->text(), wrongCaption);
    EXPECT_EQ(background(f.l1), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(f.Text3->text(), "1");
    EXPECT_EQ(f.Text2->text(), "2");
    EXPECT_TRUE(samePicture(f.Image3->picture(), f.Image1->picture()));
    EXPECT_TRUE(f.Image4->picture().isNull());
    EXPECT_FALSE(f.Timer1->isEnabled());
    EXPECT_FALSE(f.Timer3->isEnabled());
    advance(5000);
    EXPECT_TRUE(samePicture(f.Image3->picture(), f.Image1->picture()));
    EXPECT_TRUE(f.Image4->picture().isNull());
}

TEST_F(ExerciseWindow, NewAttemptAfterACorrectCheckReturnsToNeutral)
{
    Form1& f = form1();
    answer("2");
    check();
    advance(2000);
    click(f.Command2);
    EXPECT_EQ(f.A->text(), "5");
    EXPECT_EQ(f.B->text(), "");
    expectNeutralVerdict(f);
    EXPECT_EQ(f.Text2->text(), "1");
    EXPECT_EQ(f.Text3->text(), "");
}

TEST_F(ExerciseWindow, NewAttemptsFollowTheTableAndWrapAround)
{
    const char* expected[] = {"8", "5", "3", "9", "1", "4", "0", "6", "2", "7", "10", "4", "8"};
    for (const char* first : expected) {
        click(form1().Command2);
        EXPECT_EQ(form1().A->text(), first);
    }
}

TEST_F(ExerciseWindow, TheCheckJudgesTheBoxesAsTheyStand)
{
    struct Case {
        const char* a;
        const char* b;
        const char* c;
        bool correct;
    } cases[] = {
        {"3", "4", "7", true}, // the target is read from C
        {"3", "7", "7", false},
        {"6", "4", "10", true}, // an overwritten first addend counts
        {" 7", "+3 ", "010", true},
    };
    for (const Case& k : cases) {
        form1().A->setText(k.a);
        form1().B->setText(k.b);
        form1().C->setText(k.c);
        check();
        EXPECT_EQ(form1().l1->text(), k.correct ? correctCaption : wrongCaption) << k.a << "+" << k.b << "=" << k.c;
    }
}

// No box cuts a long text: the whole of it is read.
TEST_F(ExerciseWindow, LongAnswersAreReadWhole)
{
    Form1& f = form1();
    answer("");
    f.B->insert(QString(99999, '0') + "2");
    EXPECT_EQ(f.B->text().size(), 100000);
    check();
    EXPECT_EQ(f.Text2->text(), "1");

    f.B->setText("2" + QString(99999, 'x'));
    check();
    EXPECT_EQ(f.Text2->text(), "1");
    EXPECT_EQ(f.Text3->text(), "");
}

TEST_F(ExerciseWindow, ClickingInTheAnswerEmptiesItAndNothingElse)
{
    Form1& f = form1();
    answer("3");
    check();
    type(f.B, "5");
    click(f.B);
    EXPECT_EQ(f.B->text(), "");
    EXPECT_EQ(f.l1->text(), wrongCaption);
    EXPECT_EQ(f.Text3->text(), "1");
    EXPECT_TRUE(samePicture(f.Image3->picture(), f.Image1->picture()));
}

TEST_F(ExerciseWindow, TypingIntoATallyBoxDoesNotChangeTheTally)
{
    Form1& f = form1();
    answer("2");
    check();
    f.Text2->setText("99");
    check();
    EXPECT_EQ(f.Text2->text(), "2");
}

// A check that cannot be judged changes nothing and leads the pupil to the
// box at fault with its text selected, or, without a first addend, to a new
// attempt.
TEST_F(ExerciseWindow, ChecksThatCannotBeJudged)
{
    Form1& f = form1();
    for (const RefusedCheck& k : refusedChecks) {
        SCOPED_TRACE(k.name);
        f.A->setText(k.a);
        f.B->setText(k.b);
        f.C->setText(k.c);
        f.Command3->setFocus();
        check();
        EXPECT_EQ(f.l1->text(), "");
        EXPECT_EQ(background(f.l1), QColor(0xFF, 0xFF, 0x80));
        EXPECT_EQ(f.Text2->text(), "");
        EXPECT_EQ(f.Text3->text(), "");
        EXPECT_EQ(f.drill().CorrectCount(), 0);
        EXPECT_EQ(f.drill().WrongCount(), 0);
        EXPECT_FALSE(f.Timer1->isEnabled());
        EXPECT_FALSE(f.Timer3->isEnabled());
        EXPECT_EQ(f.A->text(), k.a);
        EXPECT_EQ(f.B->text(), k.b);
        EXPECT_EQ(f.C->text(), k.c);
        auto* lead = f.findChild<QWidget*>(k.leadsTo);
        EXPECT_EQ(f.focusWidget(), lead);
        if (auto* box = qobject_cast<TextBox*>(lead)) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
}

// Tallies stop at 32767; the rest of the check still takes effect.
TEST_F(ExerciseWindow, FullTallies)
{
    Form1& f = form1();
    answer("2");
    for (int i = 0; i < 32767; ++i)
        f.Command1_Click();
    ASSERT_EQ(f.drill().CorrectCount(), 32767);
    click(f.Command2); // stops everything
    type(f.B, "5");
    check();
    EXPECT_EQ(f.Text2->text(), "32767");
    EXPECT_EQ(f.drill().CorrectCount(), 32767);
    EXPECT_EQ(f.l1->text(), correctCaption);
    EXPECT_TRUE(f.Timer1->isEnabled());
    EXPECT_TRUE(f.Timer3->isEnabled());

    f.B->setText("4");
    for (int i = 0; i < 32767; ++i)
        f.Command1_Click();
    f.Text3->setText("");
    check();
    EXPECT_EQ(f.drill().WrongCount(), 32767);
    EXPECT_EQ(f.Text3->text(), "32767");
    EXPECT_EQ(f.l1->text(), wrongCaption);
    EXPECT_FALSE(f.Timer3->isEnabled());
    EXPECT_TRUE(samePicture(f.Image3->picture(), f.Image1->picture()));
}

// The hidden sources hold what the description gave them, whatever happens.
TEST_F(ExerciseWindow, SourcesNeverChange)
{
    Form1& f = form1();
    const Picture puppies[] = {f.Image1->picture(), f.Image2->picture()};
    const Image* frames[] = {f.Image5, f.Image6, f.Image7, f.Image8, f.Image9, f.Image10, f.Image11};
    std::vector<qint64> frameKeys;
    for (const Image* frame : frames)
        frameKeys.push_back(frame->picture().cacheKey());

    Form2& title = toTitle();
    const Picture discs[] = {title.a->picture(), title.b->picture()};
    toExercise();
    for (int round = 0; round < 20; ++round) {
        answer(round % 3 ? "2" : "7");
        check();
        advance(1370);
        if (round % 5 == 0) {
            toTitle();
            advance(2100);
            toExercise();
        }
    }
    EXPECT_EQ(f.Label6->text(), "Kordanex");
    EXPECT_EQ(f.Label7->text(), "Quelna 2008");
    EXPECT_EQ(f.Image1->picture().cacheKey(), puppies[0].cacheKey());
    EXPECT_EQ(f.Image2->picture().cacheKey(), puppies[1].cacheKey());
    for (std::size_t i = 0; i < frameKeys.size(); ++i)
        EXPECT_EQ(frames[i]->picture().cacheKey(), frameKeys[i]) << "frame " << i;
    EXPECT_EQ(title.a->picture().cacheKey(), discs[0].cacheKey());
    EXPECT_EQ(title.b->picture().cacheKey(), discs[1].cacheKey());
    EXPECT_EQ(title.Text2->text(), "\" Morvanta! \"");
    EXPECT_EQ(title.Text3->text(), "www.example.org");
}

} // namespace
