// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../ActiveWindow.h"
#include "Program.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

// The whole program on a virtual clock: the exercise window is up, as at
// start-up, and time moves only when a test advances it.
class Program : public ::testing::Test {
protected:
    Program() { runtime.start(programWindows()); }

    Form1& form1() { return *runtime.instance<Form1>(); }
    Form2& form2() { return *runtime.instance<Form2>(); }

    void advance(int milliseconds) { clock.advance(std::chrono::milliseconds(milliseconds)); }
    // Advances the clock to the moment `at` milliseconds after `start`, for
    // walking a timeline.
    void advanceTo(std::chrono::milliseconds start, int at)
    {
        clock.advance(start + std::chrono::milliseconds(at) - clock.now());
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Types text into the box character by character, as a pupil does;
    // keyClicks would assert on Greek letters.
    static void type(QWidget* box, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // A new attempt, then the answer typed into B.
    void answer(const QString& second)
    {
        click(form1().Command2);
        type(form1().B, second);
    }

    void check() { click(form1().Command1); }

    // A new attempt answered and checked, rightly or wrongly.
    void correctAnswer() { checkedAnswer(10); }
    void wrongAnswer() { checkedAnswer(11); }

    void checkedAnswer(int sum)
    {
        click(form1().Command2);
        type(form1().B, QString::number(sum - form1().A->text().toInt()));
        check();
    }

    Form2& toTitle()
    {
        click(form1().Command3);
        return form2();
    }

    void toExercise() { click(form2().Command1); }

    VirtualClock clock;
    FormRuntime runtime{clock};
};

// The checks the exercise window cannot judge: what the three boxes hold,
// the control the pupil is led to, and what a screen reader then says.
struct RefusedCheck {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* leadsTo;
    const char* words;
};

inline constexpr RefusedCheck refusedChecks[] = {
    {"before the first new attempt", "", "", "10", "Command2", "Πάτησε πρώτα ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ."},
    {"answer typed before the first new attempt", "", "2", "10", "Command2", "Πάτησε πρώτα ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ."},
    {"answer emptied", "8", "", "10", "B", "Γράψε την απάντησή σου στο δεύτερο κουτί."},
    {"answer not a number", "8", "δύο", "10", "B", "Γράψε την απάντησή σου στο δεύτερο κουτί."},
    {"first addend not a number", "x", "2", "10", "A", "Γράψε έναν αριθμό στο πρώτο κουτί."},
    {"sum out of range", "32767", "1", "10", "B", "Ο αριθμός είναι πολύ μεγάλος. Γράψε άλλον στο δεύτερο κουτί."},
    {"target not a number", "8", "2", "δέκα", "C", "Γράψε το άθροισμα στο τρίτο κουτί."},
};

inline bool samePicture(const Picture& shown, const Picture& source)
{
    return !shown.isNull() && shown.cacheKey() == source.cacheKey();
}
