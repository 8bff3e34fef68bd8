// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

namespace {

using Lifecycle = Program;

TEST_F(Lifecycle, StartUpShowsOnlyTheLoadedExerciseWindow)
{
    EXPECT_TRUE(form1().isVisible());
    EXPECT_EQ(runtime.instance<Form2>(), nullptr);
    // Form_Load has run before the window showed.
    EXPECT_EQ(form1().Label5->text(), "Kordanex");
    EXPECT_EQ(form1().drill().FirstAddends()[0], 8);
    EXPECT_FALSE(form1().Timer3->isEnabled());
}

TEST_F(Lifecycle, FirstTripLoadsTheTitleWindowBeforeShowingIt)
{
    Form2& title = toTitle();
    EXPECT_FALSE(form1().isVisible());
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(title.Text4->text(), "\" Morvanta! \"");
    EXPECT_TRUE(samePicture(title.c->picture(), title.a->picture()));
}

TEST_F(Lifecycle, ManyTripsKeepOneInstanceOfEachWindowAndLoadOnce)
{
    Form1* exercise = &form1();
    Form2* title = &toTitle();
    advance(4000); // the title window now shows b and the web address
    for (int trip = 0; trip < 25; ++trip) {
        toExercise();
        EXPECT_EQ(&form1(), exercise);
        EXPECT_TRUE(exercise->isVisible());
        EXPECT_FALSE(title->isVisible());
        EXPECT_EQ(&toTitle(), title);
    }
    // A second Form_Load would have put the slogan back.
    EXPECT_EQ(title->Text4->text(), title->Text3->text());
    EXPECT_TRUE(samePicture(title->c->picture(), title->b->picture()));
}

TEST_F(Lifecycle, TheExerciseWindowKeepsItsStateWhileHidden)
{
    answer("3");
    check();
    answer("5");
    check();
    type(form1().B, "7");
    toTitle();
    toExercise();
    EXPECT_EQ(form1().A->text(), "5");
    EXPECT_EQ(form1().B->text(), "57");
    EXPECT_EQ(form1().l1->text(), "Σ Ω Σ Τ Ο ");
    EXPECT_EQ(form1().Text2->text(), "1");
    EXPECT_EQ(form1().Text3->text(), "1");
    click(form1().Command2);
    EXPECT_EQ(form1().A->text(), "3"); // the sequence goes on
}

TEST_F(Lifecycle, HiddenWindowsKeepTicking)
{
    answer("2");
    check();
    toTitle();
    advance(6000);
    EXPECT_EQ(form1().Label5->text(), "Quelna 2008");
    EXPECT_NE(form1().strip().FrameIndex(), 0);
    EXPECT_FALSE(form1().Image4->picture().isNull());

    toExercise();
    advance(2000); // the title window's fourth tick, at 8 s, shows the web address
    EXPECT_EQ(form2().Text4->text(), form2().Text3->text());
}

TEST_F(Lifecycle, EndButtonEndsTheProgramAtOnceWithEverythingStopped)
{
    answer("2");
    check();
    Form2& title = toTitle();
    click(title.Command2);

    EXPECT_TRUE(runtime.hasEnded());
    EXPECT_FALSE(form1().isVisible());
    EXPECT_FALSE(title.isVisible());
    EXPECT_EQ(clock.scheduleCount(), 0u);
    const QString credits = form1().Label5->text();
    advance(60000);
    EXPECT_EQ(form1().Label5->text(), credits);
}

TEST_F(Lifecycle, NoHandlerRunsAfterTheEnd)
{
    toTitle();
    runtime.EndProgram();
    const QString first = form1().A->text();
    form1().Command2->click();
    form2().Command1->click();
    EXPECT_EQ(form1().A->text(), first);
    EXPECT_FALSE(form1().isVisible());
}

TEST_F(Lifecycle, ClosingEitherWindowThroughItsFrameEndsTheProgram)
{
    form1().close();
    EXPECT_TRUE(runtime.hasEnded());
    EXPECT_EQ(clock.scheduleCount(), 0u);
}

TEST_F(Lifecycle, ClosingTheTitleWindowWithTheExerciseWindowHiddenEndsTheProgram)
{
    toTitle().close();
    EXPECT_TRUE(runtime.hasEnded());
    EXPECT_FALSE(form1().isVisible());
}

// A window class or a control that is missing stops the program at once, in
// every build, and the message names it.
TEST(FailLoudly, AWindowMissingFromTheListStopsTheProgram)
{
    EXPECT_DEATH(
        {
            VirtualClock clock;
            FormRuntime runtime{clock};
            runtime.start({windowClass<Form1>()});
            QTest::mouseClick(runtime.instance<Form1>()->Command3, Qt::LeftButton);
        },
        "Form2 is not in the window list");
}

class FormLackingAControl : public Form {
public:
    explicit FormLackingAControl(FormRuntime& runtime)
        : Form(runtime, WindowDescription{.name = "Lacking"}), Banner(control<Label>("Banner"))
    {
    }
    void Form_Load() override {}

    Label* const Banner;
};

TEST(FailLoudly, AControlMissingFromTheDescriptionStopsTheProgram)
{
    EXPECT_DEATH(
        {
            VirtualClock clock;
            FormRuntime runtime{clock};
            FormLackingAControl form(runtime);
        },
        "Lacking: the description has no Label named Banner");
}

} // namespace
